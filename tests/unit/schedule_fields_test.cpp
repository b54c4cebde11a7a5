// The horsepower and length fields of a schedule: the forms accepted, the
// values they give and the reasons for refusing the rest.
#include "basis/builtin/builtin_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/motor_entry.hpp"
#include "dialogue/session.hpp"
#include "text/fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

using motor460::read_horsepower;
using motor460::read_length;

struct hp_case {
    std::string_view text;
    float hp;
    std::string_view error;
};

constexpr std::string_view not_a_number = "error: horsepower not a number";

// A refusal as a schedule's result cell writes it; empty for a value read.
template <typename T> std::string error_of(const motor460::expected<T>& read) {
    return read ? std::string() : "error: " + std::string(read.error().words());
}

void expect_reads(std::span<const hp_case> cases, bool decimal_comma) {
    for (const hp_case& c : cases) {
        const motor460::expected<float> read = read_horsepower(c.text, decimal_comma);
        EXPECT_EQ(error_of(read), c.error) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(*read, c.hp) << c.text;
        }
    }
}

TEST(ScheduleFields, Horsepower) {
    const hp_case cases[] = {
        {"5", 5.0F, ""},
        {" 7.5 ", 7.5F, ""},
        {"+5", 5.0F, ""},
        {".5", 0.5F, ""},
        {"1e2", 100.0F, ""},
        {"0", 0.0F, ""},
        {"3/4", 0.75F, ""},
        {"1-1/2", 1.5F, ""},
        {"1 1/2", 1.5F, ""},
        {"7  1/2", 7.5F, ""},
        {"1 3/2", 2.5F, ""},
        // The floats nearest a third and two thirds: 0x3EAAAAAB, 0x3F2AAAAB.
        {"1/3", 0.3333333432674407958984375F, ""},
        {"2/3", 0.666666686534881591796875F, ""},
        {"0001/0003", 0.3333333432674407958984375F, ""},
        // 19999999/9999999 is 2 + 1.0e-7, under half the float step at 2
        // (2^-23, 1.19e-7): 2 itself. The odd 19999999 has no float of its
        // own, so a division in floats would land on the next float up.
        {"2 1/9999999", 2.0F, ""},
        {"10hp", 10.0F, ""},
        {"10 HP", 10.0F, ""},
        {"3/4 Hp", 0.75F, ""},
        {"1-1/2hp", 1.5F, ""},
        {"500", 500.0F, ""},
        // 500.00001 lies within half a float step (2^-15) of 500.
        {"500.00001", 500.0F, ""},
        {"1000/2", 500.0F, ""},
        {"500.0001", 0.0F, "error: horsepower over 500"},
        {"501", 0.0F, "error: horsepower over 500"},
        {"1e9", 0.0F, "error: horsepower over 500"},
        {"1001/2", 0.0F, "error: horsepower over 500"},
        {"-1", 0.0F, "error: horsepower negative"},
        {"-1/2", 0.0F, "error: horsepower negative"},
        {"", 0.0F, "error: horsepower missing"},
        {"   ", 0.0F, "error: horsepower missing"},
        {"hp", 0.0F, not_a_number},
        {"abc", 0.0F, not_a_number},
        {"5x", 0.0F, not_a_number},
        {"1,5", 0.0F, not_a_number},
        {"5 hp hp", 0.0F, not_a_number},
        {"1-", 0.0F, not_a_number},
        {"1/", 0.0F, not_a_number},
        {"/2", 0.0F, not_a_number},
        {"1/2/3", 0.0F, not_a_number},
        {"1.5/2", 0.0F, not_a_number},
        {"1--1/2", 0.0F, not_a_number},
        {"1/0", 0.0F, "error: horsepower fraction over zero"},
        {"1/12345678", 0.0F, "error: horsepower fraction has too many digits"},
        {"12345678 1/2", 0.0F, "error: horsepower fraction has too many digits"},
    };
    expect_reads(cases, false);
}

// What the prompt stores for a typed rating.
float prompt_stores(std::string_view typed) {
    const std::string answers = std::string(typed) + "\n100\n";
    motor460::memory_console con(answers);
    motor460::builtin_basis basis;
    motor460::session s(con, basis);
    return motor460::get_motor(s)->hp;
}

TEST(ScheduleFields, DecimalsGiveTheFloatThePromptStores) {
    for (const std::string_view typed :
         {"0.1", "7.5", "12.34", "0.333333343", "0.1000000000000000055511151231257827",
          "7.49999999999999999999", "123.456789012345678901", "1.00000005960464477539",
          "1.000000059604644775390625000001", "499.99999999", "0.0000000000000000000000000000001",
          "5e-50", "2.5E2"}) {
        const motor460::expected<float> read = read_horsepower(typed);
        ASSERT_TRUE(read) << typed;
        EXPECT_EQ(*read, prompt_stores(typed)) << typed;
    }
}

struct feet_case {
    std::string_view text;
    std::uint16_t feet;
    std::string_view error;
};

TEST(ScheduleFields, Length) {
    constexpr std::string_view not_feet = "error: length not a number";
    const feet_case cases[] = {
        {"100", 100, ""},
        {" 100 ", 100, ""},
        {"+100", 100, ""},
        {"10", 10, ""},
        {"5000", 5000, ""},
        {"250.0", 250, ""},
        {"250.", 250, ""},
        {"0250.000", 250, ""},
        {"100ft", 100, ""},
        {"100 FT", 100, ""},
        {"100'", 100, ""},
        {"100 '", 100, ""},
        {"250.5", 0, "error: length not a whole number of feet"},
        {"250.05 ft", 0, "error: length not a whole number of feet"},
        {"9", 0, "error: length under 10 feet"},
        {"-100", 0, "error: length under 10 feet"},
        {"0", 0, "error: length under 10 feet"},
        {"5001", 0, "error: length over 5000 feet"},
        // Far beyond 16 bits: compared as written, not as what 16 bits keep.
        {"65636", 0, "error: length over 5000 feet"},
        {"99999999999999999999", 0, "error: length over 5000 feet"},
        {"", 0, "error: length missing"},
        {"ft", 0, not_feet},
        {"abc", 0, not_feet},
        {"1e2", 0, not_feet},
        {".5", 0, not_feet},
        {"100 ft'", 0, not_feet},
        {"1 00", 0, not_feet},
        {"0x64", 0, not_feet},
    };
    for (const feet_case& c : cases) {
        const motor460::expected<std::uint16_t> read = read_length(c.text);
        EXPECT_EQ(error_of(read), c.error) << c.text;
        if (c.error.empty()) {
            EXPECT_EQ(*read, c.feet) << c.text;
        }
    }
}

// Where the comma is no delimiter it is the horsepower's decimal point; the
// point still is.
TEST(ScheduleFields, DecimalComma) {
    const hp_case hp_cases[] = {
        {"7,5", 7.5F, ""},
        {"1,5 hp", 1.5F, ""},
        {",5", 0.5F, ""},
        {"7.5", 7.5F, ""},
        {"2,5e2", 250.0F, ""},
        {"500,5", 0.0F, "error: horsepower over 500"},
        {"1,5,0", 0.0F, not_a_number},
        {"1.000,5", 0.0F, not_a_number},
        {"1,1/2", 0.0F, not_a_number},
        {",", 0.0F, not_a_number},
    };
    expect_reads(hp_cases, true);
    // Lengths are whole feet: a comma there is a thousands separator at
    // best, and 1,000 is refused rather than read as 1 or 1000.
    EXPECT_EQ(error_of(read_length("1,000")), "error: length not a number");
}

} // namespace
