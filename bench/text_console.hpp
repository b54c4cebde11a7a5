#pragma once

// A console that serves keystrokes from a text, so that a conversion costs
// what it costs without a pipe or a terminal behind it. Nothing is written
// and no line is read.

#include "console/console.hpp"

#include <cstddef>
#include <string_view>

namespace motor460::bench {

class text_console final : public console {
public:
    void reset(std::string_view text) {
        text_ = text;
        pos_ = 0;
    }

    byte_sink& sink(channel /*where*/) override { return discarded_; }
    line_chunk read_line(std::span<char> /*buffer*/) override { return {0, true}; }
    void keys_begin() override {}
    int read_key() override {
        if (pos_ == text_.size()) {
            return key_ended;
        }
        return static_cast<unsigned char>(text_[pos_++]);
    }
    void keys_end() override {}

private:
    class discard final : public byte_sink {
    public:
        bool write(std::string_view /*bytes*/) override { return true; }
        [[nodiscard]] std::string_view reason() const override { return {}; }
    };

    discard discarded_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace motor460::bench
