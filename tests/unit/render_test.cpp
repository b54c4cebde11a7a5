// The "%g" renderings against the rule worked by hand and against the C
// library's own, for floats and doubles of every magnitude.

#include "text/render.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::render_buffer;
using motor460::render_c_g;
using motor460::render_g;

struct rendering {
    float value; // the fields are 32-bit; they are widened to print
    const char* seven;
    const char* three;
};

// Worked by hand from the rendering rule: round to 7 or 3 digits, fixed for
// powers -4 to N-1, else a signed three-digit exponent, trailing zeros dropped.
const rendering table[] = {
    {5.0F, "5", "5"},
    {7.5F, "7.5", "7.5"},
    {10.0F, "10", "10"},
    {25.0F, "25", "25"},
    {50.0F, "50", "50"},
    {100.0F, "100", "100"},
    {125.0F, "125", "125"},
    {200.0F, "200", "200"},
    {400.0F, "400", "400"},
    {500.0F, "500", "500"},
    {600.0F, "600", "600"},
    {7.6F, "7.6", "7.6"},
    {11.4F, "11.4", "11.4"},
    {14.0F, "14", "14"},
    {34.0F, "34", "34"},
    {124.0F, "124", "124"},
    {156.0F, "156", "156"},
    {720.0F, "720", "720"},
    {3.45F, "3.45", "3.45"},
    {13.7F, "13.7", "13.7"},
    {13.79F, "13.79", "13.8"},
    {3.554064F, "3.554064", "3.55"},
    {0.7726226F, "0.7726226", "0.773"},
    {4.12216F, "4.12216", "4.12"},
    {0.8961217F, "0.8961217", "0.896"},
    {0.75F, "0.75", "0.75"},
    {2.98F, "2.98", "2.98"},
    {2.99782F, "2.99782", "3"},
    {0.001728F, "0.001728", "0.00173"},
    {0.000173F, "0.000173", "0.000173"},
    {0.0000173F, "1.73e-005", "1.73e-005"},
    {1.125F, "1.125", "1.12"},
    {2.375F, "2.375", "2.38"},
    {999.5F, "999.5", "1e+003"},
    {1234567.0F, "1234567", "1.23e+006"},
    {12345678.0F, "1.234568e+007", "1.23e+007"},
    {-52420.8F, "-52420.8", "-5.24e+004"},
    {0.0F, "0", "0"},
    {-0.0F, "-0", "-0"},
};

TEST(Render, SystemTable) {
    for (const auto& row : table) {
        render_buffer b{};
        EXPECT_EQ(render_g(row.value, 7, b), row.seven) << "value " << row.value;
        EXPECT_EQ(render_g(row.value, 3, b), row.three) << "value " << row.value;
    }
}

TEST(Render, CarriesAndExponentForms) {
    struct {
        double value;
        int digits;
        const char* text;
    } const cases[] = {
        {9999999.5, 7, "1e+007"},  // carry into a new digit goes to exponent form
        {9999995.0, 7, "9999995"}, // largest power that stays fixed
        {0.0001, 3, "0.0001"},     // power -4 is still fixed
        {0.00009999, 3, "0.0001"}, // rounding carries it back into fixed
        {0.000099949, 3, "9.99e-005"}, {1e100, 7, "1e+100"},
        {-2.5e-300, 3, "-2.5e-300"},   {1.7976931348623157e308, 3, "1.8e+308"},
        {123.0, 1, "1e+002"},          {0.5, 1, "0.5"},
    };
    for (const auto& c : cases) {
        render_buffer b{};
        EXPECT_EQ(render_g(c.value, c.digits, b), c.text) << c.value;
    }
}

// The value a rendering stands for must be the value rounded to its digits
// by the library's exact scientific form, for floats of every magnitude and
// for the exact ties of short binary fractions (1.125, 0.0625, ...).
TEST(Render, FloatsRoundAsTheLibraryRoundsThem) {
    std::vector<float> values;
    for (std::uint32_t bits = 0x00800000U; bits < 0x7F800000U; bits += 4099U) {
        values.push_back(std::bit_cast<float>(bits));
    }
    for (int n = 0; n < 200000; ++n) {
        values.push_back(static_cast<float>(n) / 1024.0F);
        values.push_back(static_cast<float>(n) / 65536.0F);
    }
    for (const float value : values) {
        for (const int digits : {3, 7}) {
            render_buffer b{};
            const std::string_view text = render_g(value, digits, b);
            std::array<char, 64> sci{};
            auto* const end =
                std::to_chars(sci.data(), sci.data() + sci.size(), static_cast<double>(value),
                              std::chars_format::scientific, digits - 1)
                    .ptr;
            double expected = 0;
            std::from_chars(sci.data(), end, expected);
            double shown = -1;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), shown);
            ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
            ASSERT_EQ(shown, expected) << value << " to " << digits << " digits: " << text;
        }
    }
}

// C's form differs from the program's own only in the exponent's width; the
// digits of doubles that are not floats round exactly, ties to even. Worked
// from the doubles' exact values: 9.995 is 9.99499999..., 99.95 is
// 99.9500000000000028..., 0.0009995 is 0.00099949999..., 1.125 and 999.5
// are exact ties; 0.00009995 is 0.0000999500000000000035..., which rounds
// up into fixed notation.
TEST(Render, CFormByHand) {
    struct {
        double value;
        int digits;
        const char* text;
    } const cases[] = {
        {9.995, 3, "9.99"},
        {99.95, 3, "100"},
        {0.0009995, 3, "0.000999"},
        {1.005, 3, "1"},
        {2.675, 3, "2.67"},
        {1.125, 3, "1.12"},
        {1.0625, 3, "1.06"},
        {999.5, 3, "1e+03"},
        {0.00009995, 3, "0.0001"},
        {0.0000999, 3, "9.99e-05"},
        {1e-5, 3, "1e-05"},
        {123456.0, 3, "1.23e+05"},
        {-1234.5, 3, "-1.23e+03"},
        {4.5e-300, 3, "4.5e-300"},
        {1e100, 3, "1e+100"},
        {0.1, 17, "0.10000000000000001"},
        {0.0, 3, "0"},
        {-0.0, 3, "-0"},
    };
    for (const auto& c : cases) {
        render_buffer b{};
        EXPECT_EQ(render_c_g(c.value, c.digits, b), c.text) << c.value << " to " << c.digits;
    }
}

// Doubles of every magnitude; the three-digit rounding boundaries from 10^-8
// to 10^3 (the drops' range) and the doubles either side of them; exact
// binary ties; and doubles spread over the drops' range.
std::vector<double> double_sweep() {
    std::vector<double> values;
    constexpr std::uint64_t lowest = 0x0010000000000000U;
    constexpr std::uint64_t highest = 0x7FF0000000000000U;
    for (std::uint64_t bits = lowest; bits < highest; bits += (highest - lowest) / 300007U) {
        values.push_back(std::bit_cast<double>(bits));
    }
    for (int power = -11; power <= 0; ++power) {
        for (int n = 1000; n < 10000; n += 5) {
            const std::string text = std::to_string(n) + "e" + std::to_string(power);
            const double boundary = std::strtod(text.c_str(), nullptr);
            double below = boundary;
            double above = boundary;
            values.push_back(boundary);
            for (int step = 0; step < 2; ++step) {
                below = std::nextafter(below, 0.0);
                above = std::nextafter(above, 1e300);
                values.push_back(below);
                values.push_back(above);
            }
        }
    }
    for (int n = 1; n < 200000; ++n) {
        values.push_back(n / 1024.0);
        values.push_back(n / 65536.0);
    }
    std::uint64_t state = 88172645463325252U;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13U;
        state ^= state >> 7U;
        state ^= state << 17U;
        const double unit = static_cast<double>(state >> 11U) * 0x1p-53;
        values.push_back(std::pow(10.0, -5.0 + 8.0 * unit)); // 1e-5 to 1000
    }
    return values;
}

std::string library_g(double value, int digits) {
    std::array<char, 64> text{};
    const int n = std::snprintf(text.data(), text.size(), "%.*g", digits, value);
    return {text.data(), static_cast<std::size_t>(n)};
}

TEST(Render, CFormIsTheLibrarysG) {
    const auto check = [](double value, int digits) {
        render_buffer b{};
        ASSERT_EQ(render_c_g(value, digits, b), library_g(value, digits))
            << std::bit_cast<std::uint64_t>(value) << " to " << digits;
    };
    const std::vector<double> values = double_sweep();
    for (std::size_t i = 0; i < values.size(); ++i) {
        check(values[i], 3);
        check(-values[i], 3);
        // The other widths on a share of them, the library being slow at 17.
        if (i % 4 == 0) {
            for (const int digits : {1, 2, 6, 15, 17}) {
                check(values[i], digits);
            }
        }
    }
    for (const double odd : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        render_buffer b{};
        EXPECT_EQ(render_c_g(odd, 3, b), library_g(odd, 3));
    }
}

TEST(Render, NonFinite) {
    render_buffer b{};
    EXPECT_EQ(render_g(INFINITY, 7, b), "inf");
    EXPECT_EQ(render_g(-INFINITY, 7, b), "-inf");
    EXPECT_EQ(render_g(std::nan(""), 3, b), "nan");
}

TEST(Render, Unsigned) {
    render_buffer b{};
    EXPECT_EQ(motor460::render_u(0, b), "0");
    EXPECT_EQ(motor460::render_u(10, b), "10");
    EXPECT_EQ(motor460::render_u(300, b), "300");
    EXPECT_EQ(motor460::render_u(5000, b), "5000");
    EXPECT_EQ(motor460::render_u(65535, b), "65535");
}

} // namespace
