// The NEC basis' figures as the program writes them.
#include "basis/nec2023/nec.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

namespace nec = motor460::nec2023;
using nec::wire_size;

// conductor_text, size_text and conduit_text return an object read through view(), while the cell
// functions and the names compare directly with text. Both spellings of a conductor must agree, a
// count of one being written without a prefix.
TEST(Nec2023Texts, ConductorsAndConduits) {
    EXPECT_EQ(nec::conductor_text({wire_size::awg14, 1}).view(), "14awg");
    EXPECT_EQ(nec::conductor_text({wire_size::awg1_0, 1}).view(), "1/0awg");
    EXPECT_EQ(nec::conductor_text({wire_size::kcmil250, 1}).view(), "250MCM");
    EXPECT_EQ(nec::conductor_text({wire_size::kcmil350, 2}).view(), "2x350MCM");
    EXPECT_EQ(nec::conductor_text({wire_size::awg4_0, 8}).view(), "8x4/0awg");
    EXPECT_EQ(nec::size_text(wire_size::awg8), "8awg");
    // A schedule's cells, aluminum marked.
    using nec::conductor_metal;
    EXPECT_EQ(nec::conductor_cell({wire_size::awg14, 1}, conductor_metal::copper), "14awg");
    EXPECT_EQ(nec::conductor_cell({wire_size::kcmil350, 2}, conductor_metal::copper), "2x350MCM");
    EXPECT_EQ(nec::conductor_cell({wire_size::awg12, 1}, conductor_metal::aluminum), "12awg Al");
    EXPECT_EQ(nec::conductor_cell({wire_size::kcmil500, 8}, conductor_metal::aluminum),
              "8x500MCM Al");
    // Eight sets above still have a cell, nine do not: the result is empty text rather than a
    // wrong size.
    EXPECT_EQ(nec::conductor_cell({wire_size::awg4_0, 9}, conductor_metal::copper), "");

    // This one object is changed step by step, so the order of the lines below matters. The first
    // expectation also relies on sets starting at 1, as no "1x" is written.
    nec::conduit_fill fill;
    fill.trade_size = "3/4";
    EXPECT_EQ(nec::conduit_text(fill).view(), "3/4\"");
    fill.trade_size = "3";
    fill.sets = 2;
    EXPECT_EQ(nec::conduit_text(fill).view(), "2x3\"");
    fill.trade_size = "2-1/2";
    fill.sets = 3;
    EXPECT_EQ(nec::conduit_text(fill).view(), "3x2-1/2\"");
    // The schedule's cells by the size's place: 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2.
    EXPECT_EQ(nec::conduit_cell(fill), "");
    // Places count from 0, so 6 is 2-1/2, and sets is still 3 from above. Before this line the
    // place was unset and the cell came out empty, although trade_size was filled.
    fill.trade_at = 6;
    EXPECT_EQ(nec::conduit_cell(fill), "3x2-1/2\"");
    // trade_size still says 2-1/2 here, so the expected 1/2 shows that the cell goes by trade_at
    // alone.
    fill.trade_at = 0;
    fill.sets = 1;
    EXPECT_EQ(nec::conduit_cell(fill), "1/2\"");

    EXPECT_EQ(nec::conduit_name(nec::conduit_kind::rmc), "rigid conduit");
    EXPECT_EQ(nec::conduit_name(nec::conduit_kind::emt), "EMT");
    EXPECT_EQ(nec::conduit_name(nec::conduit_kind::pvc), "PVC conduit");
}

TEST(Nec2023Texts, ExactDecimalsWithoutTrailingZeros) {
    struct row {
        nec::decimal value;
        std::string_view text;
    };
    // Each value is an integer and its count of decimal places: {1265, 3} is 1.265. {1400, 2}
    // loses its point along with its zeros, while {140, 0} keeps its zero because that one stands
    // before the point.
    const row rows[] = {
        {{391, 1}, "39.1"}, {{1265, 3}, "1.265"}, {{678500, 3}, "678.5"}, {{1400, 2}, "14"},
        {{0, 3}, "0"},      {{5, 3}, "0.005"},    {{105, 2}, "1.05"},     {{140, 0}, "140"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(nec::decimal_text(r.value).view(), r.text);
    }
}

TEST(Nec2023Texts, DropHasThreeSignificantDigits) {
    struct row {
        double volts;
        std::string_view text;
    };
    // 2.99570 rounds to 3.00 and is written as 3. 1234.5 has as many digits before the point as to
    // force exponent form under %.3g, and 0.0000123 is below the 0.0001 where that form also
    // starts; 123.45 just stays plain.
    const row rows[] = {
        {12.318097, "12.3"}, {0.648278, "0.648"}, {13.7802, "13.8"},    {2.99570, "3"},
        {0.0, "0"},          {123.45, "123"},     {1234.5, "1.23e+03"}, {0.0000123, "1.23e-05"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(nec::drop_text(r.volts).view(), r.text);
    }
}

// Beside its limit a drop takes the figures that show it under: where
// three round it to the limit's own, as many more as part them.
TEST(Nec2023Texts, DropUnderItsLimitIsShownUnder) {
    struct row {
        double value;
        double limit;
        std::string_view text;
    };
    const row rows[] = {
        {9.96723, 12.3181, "9.97"},              // far under: three
        {13.7549, 13.8, "13.75"},                // 13.8 in three; 13.75 under 13.80
        {13.798876, 13.8, "13.799"},             // 13.80 in four too; 13.799 under 13.800
        {2.9997557, 3.0, "2.9998"},              // 3.000 in four
        {2.9957, 3.0, "2.996"},                  // 3.00, then 2.996 under 3.000
        {12.3180975, 12.31809758, "12.3180975"}, // agree to eight figures
        {13.8, 13.8, "13.8"},                    // at the limit it is not under: three
        {14.2, 13.8, "14.2"},                    // nor over it
    };
    for (const row& r : rows) {
        EXPECT_EQ(nec::drop_text(r.value, r.limit).view(), r.text) << r.value;
    }
}

// "an" where the size is read with a vowel: eight, eleven, eighteen.
TEST(Nec2023Texts, ArticleBeforeASize) {
    struct row {
        std::string_view size;
        std::string_view article;
    };
    const row rows[] = {
        {"8awg", "an"}, {"8x500MCM", "an"}, {"18awg", "an"}, {"11", "an"},      {"11000", "an"},
        {"80", "an"},   {"800", "an"},      {"6awg", "a"},   {"4awg", "a"},     {"1/0awg", "a"},
        {"14awg", "a"}, {"110", "a"},       {"250MCM", "a"}, {"2x350MCM", "a"}, {"1awg", "a"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(nec::article(r.size), r.article) << r.size;
    }
}

// Every drop the engine gives, in volts and in percent, on every raceway and
// termination column and a spread of power factors and limits, written as
// C's %.3g writes it; beside its limit, as C's %.*g in the fewest digits
// from three whose text is not the limit's.
TEST(Nec2023Texts, EngineDropsAreTheLibrarys3g) {
    const auto g = [](double value, int digits) {
        std::array<char, 64> text{};
        const int n = std::snprintf(text.data(), text.size(), "%.*g", digits, value);
        return std::string(text.data(), static_cast<std::size_t>(n));
    };
    const auto check = [&g](double value, double limit) {
        ASSERT_EQ(nec::drop_text(value).view(), g(value, 3)) << value;
        int digits = 3;
        while (digits < 17 && g(value, digits) == g(limit, digits)) {
            ++digits;
        }
        ASSERT_EQ(nec::drop_text(value, limit).view(), g(value, digits)) << value << " " << limit;
    };
    nec::motor_result m;
    for (const auto terminals : {nec::terminal_rating::c60, nec::terminal_rating::c75}) {
        for (const auto conduit :
             {nec::conduit_kind::rmc, nec::conduit_kind::emt, nec::conduit_kind::pvc}) {
            for (const auto [pf, max_drop] : {std::array{0.85, 3.0}, std::array{0.5, 10.0},
                                              std::array{1.0, 0.5}, std::array{0.93, 5.0}}) {
                const nec::options opts{terminals, conduit, pf, max_drop};
                for (int tenths = 0; tenths <= 5000; tenths += 17) {
                    for (int feet = 10; feet <= 5000; feet += 113) {
                        nec::size_motor(static_cast<float>(tenths) / 10.0F,
                                        static_cast<std::uint16_t>(feet), opts, m);
                        for (const nec::circuit_result* c : {&m.minimum, &m.future}) {
                            if (c->result == nec::outcome::ok) {
                                check(c->drop_volts, c->limit_volts);
                                check(c->drop_percent, max_drop);
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace
