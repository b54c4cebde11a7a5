#pragma once

// The schedule's streams in memory, for the web page's schedule and working,
// and for tests and fuzzers: input served in blocks of a chosen size, output
// collected, and failures on request.

#include "schedule/streams.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace motor460 {

class memory_input final : public input_source {
public:
    explicit memory_input(std::string_view bytes, std::size_t block_size = 65536,
                          bool fail_at_end = false)
        : bytes_(bytes), block_size_(block_size == 0 ? 1 : block_size), fail_(fail_at_end) {}

    std::ptrdiff_t read_block(std::span<char> buffer) override {
        const std::size_t n = std::min({buffer.size(), block_size_, bytes_.size() - taken_});
        if (n == 0 && fail_) {
            return -1;
        }
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(taken_), n, buffer.begin());
        taken_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }
    [[nodiscard]] std::string_view reason() const override { return "Input/output error"; }

private:
    std::string_view bytes_;
    std::size_t block_size_;
    bool fail_;
    std::size_t taken_ = 0;
};

class memory_output final : public byte_sink {
public:
    // `room`: the bytes it takes before every further write fails.
    explicit memory_output(std::size_t room = std::string::npos) : room_(room) {}

    bool write(std::string_view bytes) override {
        ++writes_;
        if (bytes.size() > room_ - text_.size()) {
            return false;
        }
        text_.append(bytes);
        return true;
    }
    [[nodiscard]] std::string_view reason() const override { return "No space left on device"; }

    [[nodiscard]] const std::string& text() const { return text_; }
    // The text, given away: nothing is left behind.
    std::string take() { return std::move(text_); }
    [[nodiscard]] std::size_t writes() const { return writes_; }

private:
    std::size_t room_;
    std::string text_;
    std::size_t writes_ = 0;
};

} // namespace motor460
