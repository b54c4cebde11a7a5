#pragma once

// Input that is not a terminal: raw blocks, and the one stream that the line
// reads and keystrokes share.

#include "console/console.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace motor460 {

// Raw blocks of input: bytes read (> 0), 0 at the end of the data, < 0 on error.
class block_source {
public:
    block_source() = default;
    block_source(const block_source&) = delete;
    block_source& operator=(const block_source&) = delete;
    block_source(block_source&&) = delete;
    block_source& operator=(block_source&&) = delete;
    virtual ~block_source() = default;
    virtual std::ptrdiff_t read_block(std::span<char> buffer) = 0;
};

// Input that is not a terminal: the line reader and the keystroke source take
// from one byte stream in arrival order. A line read takes what a console line
// would have given: up to and including the next line feed, or a full buffer.
class shared_stream {
public:
    explicit shared_stream(block_source& source) : source_(source) {}

    line_chunk read_line(std::span<char> buffer);
    int read_byte();

private:
    bool fill();

    block_source& source_;
    std::array<char, 65536> block_{};
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool ended_ = false;
};

} // namespace motor460
