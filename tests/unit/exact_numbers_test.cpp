// The conversions between decimal text and floating point: the C++ library's
// and the C library's roads agree, and the edges are worked by hand.

#include "text/exact_numbers.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::scientific_buffer;

#if defined(__cpp_lib_to_chars)

// The digits and the power of ten of `value` to `fraction_digits` + 1
// significant digits, as the converter hands them on.
struct decimal {
    std::string digits;
    std::int64_t power;
};

decimal digits_of(double value, int fraction_digits) {
    std::array<char, 64> sci{};
    auto* const end = std::to_chars(sci.data(), sci.data() + sci.size(), value,
                                    std::chars_format::scientific, fraction_digits)
                          .ptr;
    decimal d{};
    const char* q = sci.data();
    for (; *q != 'e'; ++q) {
        if (*q != '.') {
            d.digits += *q;
        }
    }
    std::from_chars(q + (q[1] == '+' ? 2 : 1), end, d.power);
    d.power -= fraction_digits;
    return d;
}

// Floats from the smallest subnormal to the largest finite, a step of a few
// thousand ulps apart, so every binary exponent is met many times.
std::vector<float> floats_of_every_magnitude() {
    std::vector<float> values;
    for (std::uint32_t bits = 1; bits < 0x7F800000U; bits += 7919U) {
        values.push_back(std::bit_cast<float>(bits));
    }
    values.push_back(std::numeric_limits<float>::max());
    values.push_back(std::numeric_limits<float>::min());
    return values;
}

// Both roads round once to the nearest float, so for the shortest texts, the
// long ones and those a hair off the halfway point between two floats they
// must give the same bits.
TEST(ExactNumbers, TextToFloatRoadsAgreeBitForBit) {
    for (const float value : floats_of_every_magnitude()) {
        const double next =
            static_cast<double>(std::nextafter(value, std::numeric_limits<float>::infinity()));
        // Above the largest float the halfway point is an infinity: its own text.
        const double halfway = std::isinf(next) ? static_cast<double>(value)
                                                : (static_cast<double>(value) + next) / 2.0;
        for (const double near : {static_cast<double>(value), halfway}) {
            for (const int fraction_digits : {0, 5, 8, 16, 17}) {
                const decimal d = digits_of(near, fraction_digits);
                const float by_library = motor460::nearest_float_by_from_chars(d.digits, d.power);
                const float by_c = motor460::nearest_float_by_strtof(d.digits, d.power);
                ASSERT_EQ(std::bit_cast<std::uint32_t>(by_library),
                          std::bit_cast<std::uint32_t>(by_c))
                    << d.digits << "e" << d.power;
            }
        }
    }
}

// Both roads round once to the nearest double, for the fixed texts the
// options take: a few digits, then the longest with every point place.
TEST(ExactNumbers, FixedTextToDoubleRoadsAgreeBitForBit) {
    std::vector<std::string> texts{"0.85", "1", "10", ".5", "5.", "0.0000000000000001"};
    std::uint64_t x = 88172645463325252ULL;
    for (int n = 0; n < 20000; ++n) {
        x ^= x << 13U;
        x ^= x >> 7U;
        x ^= x << 17U;
        const std::string digits = std::to_string(x).substr(0, 1 + n % 15);
        const std::size_t point = x % (digits.size() + 1);
        std::string text;
        for (std::size_t k = 0; k <= digits.size(); ++k) {
            if (k == point) {
                text += '.';
            }
            if (k < digits.size()) {
                text += digits[k];
            }
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(motor460::nearest_double_by_from_chars(text)),
                  std::bit_cast<std::uint64_t>(motor460::nearest_double_by_strtod(text)))
            << text;
    }
}

// Both roads give the correctly rounded digits, so the texts are the same
// bytes, for floats and for doubles of every magnitude at every precision
// the rendering asks for.
TEST(ExactNumbers, ScientificRoadsAgreeByteForByte) {
    std::vector<double> values;
    for (const float value : floats_of_every_magnitude()) {
        values.push_back(static_cast<double>(value));
    }
    for (std::uint64_t bits = 1; bits < 0x7FF0000000000000ULL; bits += 0x0000F1234567891ULL) {
        values.push_back(std::bit_cast<double>(bits));
    }
    // Every precision for some values, and for each one of the reports' own (0, 1, 2).
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int step = i % 16 == 0 ? 1 : 7;
        for (auto fraction_digits = static_cast<int>(i % 3); fraction_digits < 30;
             fraction_digits += step) {
            scientific_buffer a{};
            scientific_buffer b{};
            ASSERT_EQ(motor460::scientific_by_to_chars(values[i], fraction_digits, a),
                      motor460::scientific_by_snprintf(values[i], fraction_digits, b))
                << values[i] << " with " << fraction_digits;
        }
    }
}

#endif

// Worked by hand: FLT_MAX is 3.40282347e38 and the halfway point to the next
// power of two 3.40282357e38; FLT_MIN is 1.17549435e-38.
TEST(ExactNumbers, TextToFloatAtTheEdges) {
    struct edge {
        std::string_view digits;
        std::int64_t power;
        float value;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const edge cases[] = {
        {"125", -2, 1.25F},
        {"", 7, 0.0F},
        {"34028235", 31, std::numeric_limits<float>::max()},
        {"34028236", 31, inf},
        {"1", 39, inf},
        {"1", 1'000'000, inf},
        {"11754944", -45, std::numeric_limits<float>::min()},
        {"11754942", -45, 0.0F}, // a subnormal, stored as zero
        {"1", -45, 0.0F},
        {"1", -1'000'000, 0.0F},
    };
    for (const edge& c : cases) {
        EXPECT_EQ(motor460::nearest_float_by_strtof(c.digits, c.power), c.value)
            << c.digits << "e" << c.power;
        EXPECT_EQ(motor460::nearest_float(c.digits, c.power), c.value)
            << c.digits << "e" << c.power;
    }
}

// Texts of up to seven digits with powers up to ten either way, as ratings
// are typed, take a road of their own: it must give the C library's bits,
// for every text of up to four digits and for longer ones spread over the
// range, those a hair off the halfway point between two floats among them;
// longer texts and larger powers are the library's.
TEST(ExactNumbers, ShortTextsGiveTheLibrarysFloat) {
    std::vector<std::string> digits;
    for (int n = 1; n < 10000; ++n) {
        digits.push_back(std::to_string(n));
    }
    std::uint64_t x = 88172645463325252ULL;
    for (int n = 0; n < 30000; ++n) {
        x ^= x << 13U;
        x ^= x >> 7U;
        x ^= x << 17U;
        digits.push_back(std::to_string(1000000 + x % 9000000));     // seven digits
        digits.push_back(std::to_string(10000 + x % 90000));         // five
        digits.push_back(std::to_string(100000000 + x % 900000000)); // nine: the library's road
    }
    for (const std::string& d : digits) {
        for (std::int64_t power = -12; power <= 12; ++power) {
            ASSERT_EQ(std::bit_cast<std::uint32_t>(motor460::nearest_float(d, power)),
                      std::bit_cast<std::uint32_t>(motor460::nearest_float_by_strtof(d, power)))
                << d << "e" << power;
        }
    }
}

// Each text gives the double that a literal of the same digits names.
TEST(ExactNumbers, FixedText) {
    EXPECT_EQ(motor460::nearest_double("0.85"), 0.85);
    EXPECT_EQ(motor460::nearest_double("0.3"), 0.3);
    EXPECT_EQ(motor460::nearest_double_by_strtod("0.3"), 0.3);
    EXPECT_EQ(motor460::nearest_double_by_strtod("10."), 10.0);
    EXPECT_EQ(motor460::nearest_double_by_strtod(".5"), 0.5);
}

// Worked by hand; 2.5 and 1234.5 are exact ties, which go to the even digit,
// and 0.000125 is a little above its decimal in binary, so it rounds up.
TEST(ExactNumbers, ScientificText) {
    struct text_case {
        double value;
        int fraction_digits;
        std::string_view text;
    };
    const text_case cases[] = {
        {2.5, 0, "2e+00"},        {1234.5, 3, "1.234e+03"}, {0.000125, 1, "1.3e-04"},
        {1e300, 0, "1e+300"},     {34.0, 1, "3.4e+01"},     {9.96, 1, "1.0e+01"},
        {5e-324, 2, "4.94e-324"},
    };
    for (const text_case& c : cases) {
        scientific_buffer a{};
        scientific_buffer b{};
        EXPECT_EQ(motor460::scientific_by_snprintf(c.value, c.fraction_digits, a), c.text);
        EXPECT_EQ(motor460::scientific(c.value, c.fraction_digits, b), c.text);
    }
}

} // namespace
