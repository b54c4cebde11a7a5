#pragma once

// The prompts' number conversions, "%f" and "%u", from keystrokes or from a
// text taken as keystrokes.

#include "console/console.hpp"
#include "text/key_source.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460 {

// What a number conversion found.
enum class scan_result {
    stored,    // a number was stored in the target
    no_number, // nothing stored; the character it stopped at is pending
    ended,     // the input ended for good before any number was found
};

// "%f": white space, a sign, digits with one point, an exponent. The value of
// the first 18 significant digits is rounded to the nearest float; a result
// beyond the float range is stored as an infinity, one below the smallest
// normal float as a zero of its sign.
scan_result convert_float(key_source& keys, float& target);

// The characters of a text, taken as the prompts take keystrokes, so a text
// converts to the float the prompt would store for it. With `comma_is_point`
// a comma reads as the decimal point, as in 7,5.
class text_keys {
public:
    explicit text_keys(std::string_view text, bool comma_is_point = false)
        : text_(text), comma_is_point_(comma_is_point) {}

    int take() {
        if (pos_ >= text_.size()) {
            ++pos_; // so that putting the end back leaves the position as it was
            return key_ended;
        }
        const char c = text_[pos_++];
        return comma_is_point_ && c == ',' ? '.' : static_cast<unsigned char>(c);
    }
    void put_back(int /*c*/) { --pos_; }

    // The characters converted so far.
    [[nodiscard]] std::size_t used() const { return pos_ < text_.size() ? pos_ : text_.size(); }

private:
    std::string_view text_;
    bool comma_is_point_;
    std::size_t pos_ = 0;
};

scan_result convert_float(text_keys& keys, float& target);

// "%u": white space, a sign, digits. `typed` receives the value as typed, with
// its sign, or +2147483647 / -2147483648 when it grew beyond 32 bits; the
// target receives its low 16 bits. Both are untouched when nothing is stored.
scan_result convert_whole(key_source& keys, std::uint16_t& target, std::int64_t& typed);

} // namespace motor460
