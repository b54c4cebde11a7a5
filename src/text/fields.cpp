// The motor's two figures read from a field: units, fractions and a decimal
// comma taken, values refused in the prompts' words.

#include "text/fields.hpp"

#include "text/convert.hpp"
#include "text/field_text.hpp"
#include "text/motor_limits.hpp"

#include <cstddef>
#include <cstdint>

namespace motor460 {

namespace {

// Removes a unit written after the value, in any case, with or without a space.
bool strip_unit(std::string_view& text, std::string_view unit) {
    // Without this test the subtraction below would wrap around for a text shorter than its unit.
    if (text.size() < unit.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - unit.size());
    for (std::size_t i = 0; i < unit.size(); ++i) {
        // Only the text is lowered, so `unit` must be passed in lower case.
        if (ascii_lower(tail[i]) != unit[i]) {
            return false;
        }
    }
    // The second trim drops the space in "5 hp". A text that is only a unit becomes empty here,
    // which the callers have to expect.
    text = trim_blanks(text.substr(0, text.size() - unit.size()));
    return true;
}

// Each number of a fraction is held to seven significant digits: the whole
// value then is exact in a double, and its one rounded division cannot fall
// on the middle between two floats, so rounding that to a float gives the
// float nearest the fraction.
constexpr int most_fraction_digits = 7;

// Digits at the start of `text`, taken off it; false when there are none or
// too many.
bool take_whole(std::string_view& text, std::int64_t& value, bool& too_long) {
    std::size_t i = 0;
    int significant = 0;
    value = 0;
    for (; i < text.size() && ascii_digit(text[i]); ++i) {
        if (value > 0 || text[i] != '0') {
            ++significant;
        }
        if (significant > most_fraction_digits) {
            too_long = true;
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(i);
    return i > 0;
}

refusal unusable(std::string_view words) {
    return {refusal_kind::unusable, words};
}

constexpr std::string_view hp_not_a_number = "horsepower not a number";
constexpr std::string_view hp_too_many_digits = "horsepower fraction has too many digits";

expected<float> read_fraction(std::string_view text, bool negative) {
    bool too_long = false;
    std::int64_t whole = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 0;
    if (!take_whole(text, numerator, too_long)) {
        return unusable(too_long ? hp_too_many_digits : hp_not_a_number);
    }
    if (!text.empty() && text.front() != '/') {
        // A whole number, then a dash or spaces before the fraction.
        whole = numerator;
        if (text.front() == '-') {
            text.remove_prefix(1);
        } else {
            const std::string_view rest = trim_blanks(text);
            if (rest.size() == text.size()) {
                return unusable(hp_not_a_number);
            }
            text = rest;
        }
        if (!take_whole(text, numerator, too_long)) {
            return unusable(too_long ? hp_too_many_digits : hp_not_a_number);
        }
    }
    if (text.empty() || text.front() != '/') {
        return unusable(hp_not_a_number);
    }
    text.remove_prefix(1);
    if (!take_whole(text, denominator, too_long) || !text.empty()) {
        return unusable(too_long ? hp_too_many_digits : hp_not_a_number);
    }
    if (denominator == 0) {
        return unusable("horsepower fraction over zero");
    }
    const double exact = static_cast<double>(whole * denominator + numerator);
    const auto hp = static_cast<float>(exact / static_cast<double>(denominator));
    return negative ? -hp : hp;
}

} // namespace

expected<float> read_horsepower(std::string_view text, bool decimal_comma) {
    text = trim_blanks(text);
    if (text.empty()) {
        return unusable("horsepower missing");
    }
    strip_unit(text, "hp");
    float hp = 0.0F;
    if (text.find('/') != std::string_view::npos) {
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        expected<float> fraction = read_fraction(text, negative);
        if (!fraction) {
            return fraction;
        }
        hp = *fraction;
    } else {
        text_keys keys(text, decimal_comma);
        if (text.empty() || convert_float(keys, hp) != scan_result::stored ||
            keys.used() != text.size()) {
            return unusable(hp_not_a_number);
        }
    }
    switch (check_hp(hp)) {
    case hp_verdict::over:
        return refusal{refusal_kind::above_range, "horsepower over 500"};
    case hp_verdict::negative:
        return refusal{refusal_kind::below_range, "horsepower negative"};
    case hp_verdict::ok:
        break;
    }
    return hp;
}

expected<std::uint16_t> read_length(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty()) {
        return unusable("length missing");
    }
    if (!strip_unit(text, "ft")) {
        strip_unit(text, "'");
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Far beyond the limits, so a long run of digits still compares as over.
    constexpr std::int64_t cap = 1'000'000'000;
    std::int64_t feet = 0;
    std::size_t i = 0;
    for (; i < text.size() && ascii_digit(text[i]); ++i) {
        feet = feet * 10 + (text[i] - '0');
        feet = feet > cap ? cap : feet;
    }
    const bool any_digit = i > 0;
    bool whole = true;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && ascii_digit(text[i]); ++i) {
            whole = whole && text[i] == '0';
        }
    }
    if (!any_digit || i != text.size()) {
        return unusable("length not a number");
    }
    if (!whole) {
        return unusable("length not a whole number of feet");
    }
    switch (check_feet(negative ? -feet : feet)) {
    case feet_verdict::under:
        return refusal{refusal_kind::below_range, "length under 10 feet"};
    case feet_verdict::over:
        return refusal{refusal_kind::above_range, "length over 5000 feet"};
    case feet_verdict::ok:
        break;
    }
    return static_cast<std::uint16_t>(feet);
}

} // namespace motor460
