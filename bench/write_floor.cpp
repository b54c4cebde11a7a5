// Writes standard input to standard output in exactly WRITES writes of about
// equal size: the least that output written at once, text by text, can cost.
//
//   motor460_write_floor WRITES <recorded-output >destination

#include "write_all.hpp"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using motor460::bench::write_all;

// A recorded file is read into a buffer of its size, so that reading costs
// the floor no more than the few reads the program itself makes.
bool read_all(std::vector<char>& into) {
    struct stat info {};
    std::size_t block = 65536;
    if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        block = static_cast<std::size_t>(info.st_size) + 1;
    }
    for (;;) {
        const std::size_t used = into.size();
        into.resize(used + block);
        const ssize_t n = ::read(STDIN_FILENO, into.data() + used, block);
        if (n < 0 && errno == EINTR) {
            into.resize(used);
            continue;
        }
        into.resize(used + static_cast<std::size_t>(n < 0 ? 0 : n));
        if (n <= 0) {
            return n == 0;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::size_t writes = 0;
    const std::string_view arg = argc == 2 ? argv[1] : "";
    const auto parsed = std::from_chars(arg.data(), arg.data() + arg.size(), writes);
    if (arg.empty() || parsed.ec != std::errc{} || parsed.ptr != arg.data() + arg.size() ||
        writes == 0) {
        static constexpr std::string_view usage = "usage: motor460_write_floor WRITES\n";
        static_cast<void>(::write(STDERR_FILENO, usage.data(), usage.size()));
        return 2;
    }
    std::vector<char> bytes;
    if (!read_all(bytes)) {
        return 1;
    }
    const std::span<const char> all(bytes);
    const std::size_t piece = all.size() / writes;
    const std::size_t longer = all.size() % writes; // the first ones take one byte more
    std::size_t at = 0;
    for (std::size_t i = 0; i < writes; ++i) {
        const std::size_t size = piece + (i < longer ? 1 : 0);
        if (!write_all(all.subspan(at, size))) {
            return 1;
        }
        at += size;
    }
    return 0;
}
