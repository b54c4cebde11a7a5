// The in-memory console's captured streams, and its input in blocks.

#include "console/memory_console.hpp"

#include <algorithm>

namespace motor460 {

bool memory_console::captured::write(std::string_view bytes) {
    ++writes;
    // With room for 5, a write of 8 keeps 5 bytes and returns false; npos means no limit.
    const std::size_t taken = std::min(bytes.size(), room);
    text.append(bytes.substr(0, taken));
    if (room != std::string::npos) {
        room -= taken;
    }
    return taken == bytes.size();
}

std::ptrdiff_t memory_console::read_block(std::span<char> buffer) {
    const std::size_t n = std::min({buffer.size(), block_size_, input_.size() - taken_});
    std::copy_n(input_.begin() + static_cast<std::ptrdiff_t>(taken_), n, buffer.begin());
    taken_ += n;
    return static_cast<std::ptrdiff_t>(n);
}

} // namespace motor460
