#pragma once

// The number conversions' character source: keystrokes from the console with
// one pending character, which lives as long as the program.

#include "console/console.hpp"

namespace motor460 {

class key_source {
public:
    static constexpr int none = -2;

    explicit key_source(console& con) : con_(con) {}

    // A character 0 to 255, or key_ended when the input is over for good.
    int take() {
        if (pending_ != none) {
            const int c = pending_;
            pending_ = none;
            return c;
        }
        return con_.read_key();
    }

    // Byte 0 and the end of input cannot be held pending.
    void put_back(int c) { pending_ = (c > 0) ? c : none; }

    [[nodiscard]] bool has_pending() const { return pending_ != none; }

private:
    console& con_;
    int pending_ = none;
};

} // namespace motor460
