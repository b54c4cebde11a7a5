/*
 * Carries the console's reads and writes over the process's standard descriptors. Whether input is
 * a terminal is asked once, at construction, and decides the path of both line and key reads: a
 * terminal is read directly, anything else through the one stream_, which has this object as its
 * block source.
 */
#include "dialogue/terminal.hpp"

#include <cerrno>
#include <unistd.h>

namespace motor460 {

namespace {

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop sends the rest.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // lost, as the console rules say; the program goes on
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

ssize_t read_retrying(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

} // namespace

posix_console::posix_console() : input_is_terminal_(::isatty(STDIN_FILENO) == 1), stream_(*this) {}

posix_console::~posix_console() = default;

void posix_console::write(channel where, std::string_view bytes) {
    write_all(where == channel::out ? STDOUT_FILENO : STDERR_FILENO, bytes);
}

std::ptrdiff_t posix_console::read_block(std::span<char> buffer) {
    return read_retrying(STDIN_FILENO, buffer.data(), buffer.size());
}

line_chunk posix_console::read_line(std::span<char> buffer) {
    if (!input_is_terminal_) {
        return stream_.read_line(buffer);
    }
    // The terminal's canonical mode does the line editing; one read is one line.
    const ssize_t n = read_retrying(STDIN_FILENO, buffer.data(), buffer.size());
    // Only a failed read ends the input for good. Zero bytes give an empty chunk with the flag
    // unset, so a later call reads the terminal again.
    if (n < 0) {
        return {0, true};
    }
    return {static_cast<std::size_t>(n), false};
}

void posix_console::keys_begin() {}

int posix_console::read_key() {
    if (!input_is_terminal_) {
        return stream_.read_byte();
    }
    char c = 0;
    const ssize_t n = read_retrying(STDIN_FILENO, &c, 1);
    // Here zero bytes count as the end too, unlike in read_line.
    if (n <= 0) {
        return key_ended;
    }
    return static_cast<unsigned char>(c);
}

void posix_console::keys_end() {}

} // namespace motor460
