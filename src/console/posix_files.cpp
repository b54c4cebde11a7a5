// Files and standard streams as raw bytes on POSIX, and errno's text.

#include "console/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace motor460 {

void describe_error(reason_buffer& reason, unsigned long error) {
    const std::string_view text = std::strerror(static_cast<int>(error));
    // Cuts the text to 255 bytes at most, leaving one for the null.
    const std::size_t n = std::min(text.size(), reason.size() - 1);
    std::copy_n(text.begin(), n, reason.begin());
    reason[n] = '\0';
}

namespace {

int fd_of(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

byte_input::byte_input(std::string_view path) {
    if (path == "-") {
        // owned_ stays false, so the destructor leaves standard input open.
        handle_ = STDIN_FILENO;
        ok_ = true;
        return;
    }
    // open() needs a null-terminated name, which a string_view does not promise.
    const std::string name(path);
    int fd = -1;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        describe_error(reason_, static_cast<unsigned long>(errno));
        return;
    }
    handle_ = fd;
    owned_ = true;
    ok_ = true;
}

byte_input::~byte_input() {
    if (owned_) {
        ::close(fd_of(handle_));
    }
}

std::ptrdiff_t byte_input::read_block(std::span<char> buffer) {
    for (;;) {
        const ssize_t n = ::read(fd_of(handle_), buffer.data(), buffer.size());
        if (n >= 0) {
            return n;
        }
        if (errno != EINTR) {
            describe_error(reason_, static_cast<unsigned long>(errno));
            return -1;
        }
    }
}

byte_output::byte_output(channel which)
    : handle_(which == channel::out ? STDOUT_FILENO : STDERR_FILENO) {}

bool byte_output::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_of(handle_), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            describe_error(reason_, static_cast<unsigned long>(errno));
            return false;
        }
        // A short write is no failure: after 3 of 10 bytes, the loop goes on with the other 7.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace motor460
