// The "%f" and "%u" conversions over arbitrary bytes, each conversion checked
// against a scanner of its own: what it stores, where it stops, what it
// leaves pending.
//
// The first byte chooses which conversion runs when (bit i for the i-th
// conversion: set for "%u"); the rest is the keystroke input. An entry
// without a number drops its stray character, as the prompts do, so every
// conversion moves on and the input always runs out.
#include "console/memory_console.hpp"
#include "fuzz_support.hpp"
#include "text/convert.hpp"
#include "text/key_source.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using motor460::fuzz::check;

constexpr int end_of_input = -1;

// The input as the reference sees it: a cursor and a pending flag. The one
// character put back is always the one taken last, so putting it back steps
// back; byte 0 and the end cannot be held and are lost instead.
class reference_input {
public:
    explicit reference_input(std::string_view bytes) : bytes_(bytes) {}

    int take() {
        pending_ = false;
        if (at_ == bytes_.size()) {
            return end_of_input;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    void put_back(int c) {
        if (c > 0) {
            --at_;
            pending_ = true;
        }
    }
    [[nodiscard]] bool pending() const { return pending_; }
    // What the next take gives.
    [[nodiscard]] int next() const {
        return at_ == bytes_.size() ? end_of_input : static_cast<unsigned char>(bytes_[at_]);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool pending_ = false;
};

bool space(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool digit(int c) {
    return c >= '0' && c <= '9';
}

int skip_space(reference_input& in) {
    int c = in.take();
    while (space(c)) {
        c = in.take();
    }
    return c;
}

struct float_outcome {
    motor460::scan_result result;
    float value;
};

// "%f" by the rules: the first 18 significant digits keep their places,
// later ones only move the point (integer digits become zeros, fraction
// digits are dropped), and the text so built goes to std::from_chars, which
// rounds exactly. Beyond the float range: an infinity; below the smallest
// normal float: zero; both with the typed sign.
float_outcome reference_float(reference_input& in) {
    int c = skip_space(in);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = in.take();
    }
    std::string whole;
    std::string fraction;
    int significant = 0;
    bool any_digit = false;
    bool point = false;
    // Where the first significant digit stands: whole digits from it on, or
    // zeros between the point and it.
    std::int64_t whole_digits = 0;
    std::int64_t fraction_zeros = 0;
    for (;; c = in.take()) {
        if (digit(c)) {
            any_digit = true;
            if (significant == 0 && c == '0') {
                if (point) {
                    fraction.push_back('0');
                    ++fraction_zeros;
                }
                continue;
            }
            const bool kept = significant < 18;
            ++significant;
            if (!point) {
                whole.push_back(kept ? static_cast<char>(c) : '0');
                ++whole_digits;
            } else if (kept) {
                fraction.push_back(static_cast<char>(c));
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) {
        in.put_back(c);
        return {c == end_of_input ? motor460::scan_result::ended : motor460::scan_result::no_number,
                0.0F};
    }
    std::int64_t exponent = 0;
    if (c == 'e' || c == 'E') {
        c = in.take();
        bool exponent_negative = false;
        if (c == '+' || c == '-') {
            exponent_negative = c == '-';
            c = in.take();
        }
        for (; digit(c); c = in.take()) {
            exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 10'000'000);
        }
        exponent = exponent_negative ? -exponent : exponent;
    }
    in.put_back(c);

    const auto sign = [&](float v) { return negative ? -v : v; };
    if (significant == 0) {
        return {motor460::scan_result::stored, sign(0.0F)};
    }
    // Power of ten of the first significant digit.
    const std::int64_t leading =
        (whole_digits > 0 ? whole_digits - 1 : -fraction_zeros - 1) + exponent;
    std::string text = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) +
                       "e" + std::to_string(exponent);
    float value = 0.0F;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    check(parsed.ptr == text.data() + text.size());
    if (parsed.ec == std::errc::result_out_of_range) {
        value = leading > 0 ? std::numeric_limits<float>::infinity() : 0.0F;
    } else {
        check(parsed.ec == std::errc{});
    }
    if (std::fabs(value) < std::numeric_limits<float>::min()) {
        value = 0.0F;
    }
    return {motor460::scan_result::stored, sign(value)};
}

struct whole_outcome {
    motor460::scan_result result;
    std::uint16_t value;
    std::int64_t typed;
};

// "%u" by the rules, the low 16 bits worked out on their own from the digits
// (modulo 65536 as they come), not from the typed value.
whole_outcome reference_whole(reference_input& in) {
    int c = skip_space(in);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = in.take();
    }
    if (!digit(c)) {
        in.put_back(c);
        return {c == end_of_input ? motor460::scan_result::ended : motor460::scan_result::no_number,
                0, 0};
    }
    std::uint64_t value = 0;
    std::uint32_t low = 0;
    for (; digit(c); c = in.take()) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        low = (low * 10 + static_cast<std::uint32_t>(c - '0')) % 65536;
        if (value > 4294967295U) {
            // Saturated: this digit is taken, the ones behind it wait.
            return negative ? whole_outcome{motor460::scan_result::stored, 0, -2147483648LL}
                            : whole_outcome{motor460::scan_result::stored, 65535, 2147483647};
        }
    }
    in.put_back(c);
    const auto stored = static_cast<std::uint16_t>(negative ? (65536 - low) % 65536 : low);
    const auto typed = static_cast<std::int64_t>(value);
    return {motor460::scan_result::stored, stored, negative ? -typed : typed};
}

bool same_float(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The prompts' way with an entry that had no number: drop what stopped it.
void drop_stray(motor460::key_source& keys, reference_input& in) {
    if (keys.has_pending()) {
        static_cast<void>(keys.take());
    }
    if (in.pending()) {
        static_cast<void>(in.take());
    }
}

// Both stopped at the same place: the same character comes next. A byte 0
// is not looked at, since looking would lose it.
void check_next(motor460::key_source& keys, reference_input& in) {
    check(keys.has_pending() == in.pending());
    if (in.next() == 0) {
        return;
    }
    const int c = keys.take();
    check(c == in.take());
    keys.put_back(c);
    in.put_back(c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 65536) {
        return 0;
    }
    const unsigned schedule = data[0];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    // Small blocks so the input arrives in many reads, as keystrokes do.
    motor460::memory_console con(input, 7);
    motor460::key_source keys(con);
    reference_input in(input);

    for (unsigned turn = 0;; ++turn) {
        motor460::scan_result result{};
        if (((schedule >> (turn % 8)) & 1U) == 0) {
            float value = 12345.0F;
            result = motor460::convert_float(keys, value);
            const float_outcome want = reference_float(in);
            check(result == want.result);
            check(
                same_float(value, result == motor460::scan_result::stored ? want.value : 12345.0F));
            check(!std::isnan(value));
        } else {
            std::uint16_t value = 4321;
            std::int64_t typed = -7;
            result = motor460::convert_whole(keys, value, typed);
            const whole_outcome want = reference_whole(in);
            check(result == want.result);
            if (result == motor460::scan_result::stored) {
                check(value == want.value);
                check(typed == want.typed);
            } else {
                check(value == 4321 && typed == -7);
            }
        }
        check_next(keys, in);
        if (result == motor460::scan_result::ended) {
            check(in.next() == end_of_input);
            return 0;
        }
        if (result == motor460::scan_result::no_number) {
            drop_stray(keys, in);
        }
    }
}
