// One byte stream's line reads and keystrokes, refilled a block at a time.

#include "console/shared_stream.hpp"

namespace motor460 {

bool shared_stream::fill() {
    if (pos_ < count_) {
        return true;
    }
    if (ended_) {
        return false;
    }
    const std::ptrdiff_t got = source_.read_block(block_);
    if (got <= 0) {
        // The end of the data and a read error both end the input for good.
        ended_ = true;
        return false;
    }
    pos_ = 0;
    count_ = static_cast<std::size_t>(got);
    return true;
}

line_chunk shared_stream::read_line(std::span<char> buffer) {
    std::size_t size = 0;
    while (size < buffer.size() && fill()) {
        const char c = block_[pos_++];
        buffer[size++] = c;
        if (c == '\n') {
            break;
        }
    }
    return {size, size == 0};
}

int shared_stream::read_byte() {
    if (!fill()) {
        return key_ended;
    }
    return static_cast<unsigned char>(block_[pos_++]);
}

} // namespace motor460
