#pragma once

// The menu's input: console lines handed over one character at a time,
// carriage returns dropped, byte 26 ending a line's data.

#include "console/console.hpp"

#include <array>
#include <cstddef>

namespace motor460 {

class line_reader {
public:
    static constexpr int end_of_input = -1;

    explicit line_reader(console& con) : con_(con) {}

    // A character 0 to 255, or end_of_input.
    int next();
    // True once the input has ended for good; every later read is end_of_input.
    [[nodiscard]] bool ended() const { return ended_; }

private:
    console& con_;
    std::array<char, 512> buffer_{};
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool ended_ = false;
};

} // namespace motor460
