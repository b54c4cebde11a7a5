// The floor of the schedule's figures: reads an input file and writes a
// recorded output to standard output, both in the schedule's blocks, and
// computes nothing.
//
//   motor460_schedule_floor INPUT RECORDED-OUTPUT >destination

#include "write_all.hpp"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <span>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t block_size = std::size_t{1} << 17;

using motor460::bench::write_all;

// Every block of the file, handed to `use`; false on a failed read or use.
template <typename Use> bool each_block(const char* path, std::vector<char>& block, Use use) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!use(std::span<const char>(block.data(), static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() != 3) {
        static constexpr std::string_view usage =
            "usage: motor460_schedule_floor INPUT RECORDED-OUTPUT\n";
        static_cast<void>(::write(STDERR_FILENO, usage.data(), usage.size()));
        return 2;
    }
    std::vector<char> block(block_size);
    const bool read = each_block(args[1], block, [](std::span<const char>) { return true; });
    const bool written = each_block(args[2], block, write_all);
    return read && written ? 0 : 1;
}
