#pragma once

// Every byte to standard output, or false: the floors' one way of writing.

#include <cerrno>
#include <cstddef>
#include <span>
#include <unistd.h>

namespace motor460::bench {

inline bool write_all(std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace motor460::bench
