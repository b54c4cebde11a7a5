// The prompts' "%f" and "%u" conversions, keystroke by keystroke: what each
// input stores and what it leaves pending.

#include "console/memory_console.hpp"
#include "text/convert.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using motor460::convert_float;
using motor460::convert_whole;
using motor460::key_ended;
using motor460::key_source;
using motor460::memory_console;
using motor460::scan_result;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float smallest_normal = std::numeric_limits<float>::min();
constexpr float largest = std::numeric_limits<float>::max();

// Everything the source still gives after a conversion, pending character first.
std::string rest_of(key_source& keys) {
    std::string rest;
    for (int c = keys.take(); c != key_ended; c = keys.take()) {
        rest.push_back(static_cast<char>(c));
    }
    return rest;
}

struct float_case {
    std::string_view input;
    scan_result result;
    float value;           // the stored float, bit for bit; unused when nothing is stored
    bool pending;          // the conversion left a character pending
    std::string_view rest; // what the source gives afterwards
};

using namespace std::string_view_literals;

const float_case float_cases[] = {
    // Plain, signed, partial and malformed numbers, each followed by Enter.
    {"7.5\r", scan_result::stored, 7.5F, true, "\r"},
    {"   +7.5\r", scan_result::stored, 7.5F, true, "\r"},
    {".5\r", scan_result::stored, 0.5F, true, "\r"},
    {"5.\r", scan_result::stored, 5.0F, true, "\r"},
    {"1e2\r", scan_result::stored, 100.0F, true, "\r"},
    {"5e\r", scan_result::stored, 5.0F, true, "\r"},
    {"5e+\r", scan_result::stored, 5.0F, true, "\r"},
    {"5E-x", scan_result::stored, 5.0F, true, "x"},
    {"7.5.3\r", scan_result::stored, 7.5F, true, ".3\r"},
    {"-0\r", scan_result::stored, -0.0F, true, "\r"},
    {"1e-400\r", scan_result::stored, 0.0F, true, "\r"},
    {"x\r", scan_result::no_number, 0.0F, true, "x\r"},
    {"-\r", scan_result::no_number, 0.0F, true, "\r"},
    // Beyond the float range: an infinity, not the end of the program.
    {"1e39\r", scan_result::stored, inf, true, "\r"},
    {"-1e39\r", scan_result::stored, -inf, true, "\r"},
    {"3.4028236e38\r", scan_result::stored, inf, true, "\r"},
    {"3.4028235e38\r", scan_result::stored, largest, true, "\r"},
    {"340282346638528859811704183484516925440\r", scan_result::stored, largest, true, "\r"},
    // Below the smallest normal float: a zero of the same sign.
    {"1e-40\r", scan_result::stored, 0.0F, true, "\r"},
    {"-1e-40\r", scan_result::stored, -0.0F, true, "\r"},
    {"1.1754942e-38\r", scan_result::stored, 0.0F, true, "\r"},
    {"-1e-400\r", scan_result::stored, -0.0F, true, "\r"},
    // Just below the smallest normal, but nearest to it: no underflow.
    {"1.17549435e-38\r", scan_result::stored, smallest_normal, true, "\r"},
    {"1.2e-38\r", scan_result::stored, 1.2e-38F, true, "\r"},
    // Nearest float, ties to even: 2^24 + 1 and 2^24 + 3 lie halfway.
    {"16777217\r", scan_result::stored, 16777216.0F, true, "\r"},
    {"16777219\r", scan_result::stored, 16777220.0F, true, "\r"},
    {"16777217.5\r", scan_result::stored, 16777218.0F, true, "\r"},
    {"0.1\r", scan_result::stored, 0.1F, true, "\r"},
    // Only 18 significant digits count; later ones only shift the point.
    {"16777217.000000000000001\r", scan_result::stored, 16777216.0F, true, "\r"},
    // The 18th digit still decides a tie; the 19th no longer does.
    {"16777217.0000000001\r", scan_result::stored, 16777218.0F, true, "\r"},
    {"16777217.00000000001\r", scan_result::stored, 16777216.0F, true, "\r"},
    {"123456789012345678901234567890\r", scan_result::stored, 1.23456789012345678e29F, true, "\r"},
    {"1234567890123456789.5\r", scan_result::stored, 1.23456789012345678e18F, true, "\r"},
    // Leading zeros are no significant digits.
    {"0000000000000000000000000000012.5\r", scan_result::stored, 12.5F, true, "\r"},
    {"0.000000000000000000000000000000000000012\r", scan_result::stored, 1.2e-38F, true, "\r"},
    {"0.00001e5\r", scan_result::stored, 1.0F, true, "\r"},
    {"100000e-5\r", scan_result::stored, 1.0F, true, "\r"},
    // Exponents of any length.
    {"1e99999999999999999999999999999999\r", scan_result::stored, inf, true, "\r"},
    {"-1e-99999999999999999999999999999999\r", scan_result::stored, -0.0F, true, "\r"},
    {"0e99999999999999999999999999999999\r", scan_result::stored, 0.0F, true, "\r"},
    {"1e000000000000000000000000000000002\r", scan_result::stored, 100.0F, true, "\r"},
    // Signs and points.
    {"+-5\r", scan_result::no_number, 0.0F, true, "-5\r"},
    {".\r", scan_result::no_number, 0.0F, true, "\r"},
    {"+.x", scan_result::no_number, 0.0F, true, "x"},
    {"..5", scan_result::no_number, 0.0F, true, ".5"},
    {"e5\r", scan_result::no_number, 0.0F, true, "e5\r"},
    {"1,5\r", scan_result::stored, 1.0F, true, ",5\r"},
    {"- 5", scan_result::no_number, 0.0F, true, " 5"},
    {"\t\v\f\n 7 ", scan_result::stored, 7.0F, true, " "},
    // Byte 0 cannot be held pending.
    {"\0"
     "5\r"sv,
     scan_result::no_number, 0.0F, false, "5\r"},
    {"12\0"
     "5"sv,
     scan_result::stored, 12.0F, false, "5"},
    {" \0 5"sv, scan_result::no_number, 0.0F, false, " 5"},
    // The end of the input: a number just before it is kept.
    {"", scan_result::ended, 0.0F, false, ""},
    {"  \r\n", scan_result::ended, 0.0F, false, ""},
    {"-", scan_result::ended, 0.0F, false, ""},
    {".", scan_result::ended, 0.0F, false, ""},
    {"5", scan_result::stored, 5.0F, false, ""},
    {"1e", scan_result::stored, 1.0F, false, ""},
    {"1e-", scan_result::stored, 1.0F, false, ""},
};

TEST(FloatConversion, FollowsTheTable) {
    for (const float_case& c : float_cases) {
        SCOPED_TRACE(testing::Message()
                     << "input \"" << testing::PrintToString(std::string(c.input)) << "\"");
        memory_console con(c.input);
        key_source keys(con);
        constexpr float untouched = 12345.0F;
        float target = untouched;
        EXPECT_EQ(convert_float(keys, target), c.result);
        const float expected = c.result == scan_result::stored ? c.value : untouched;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(target), std::bit_cast<std::uint32_t>(expected))
            << "stored " << target << ", expected " << expected;
        EXPECT_EQ(keys.has_pending(), c.pending);
        EXPECT_EQ(rest_of(keys), c.rest);
    }
}

TEST(FloatConversion, PendingCharacterComesFirst) {
    memory_console con("5\r6");
    key_source keys(con);
    float target = 0.0F;

    keys.put_back('\r'); // left by an earlier number: white space, passed over
    EXPECT_EQ(convert_float(keys, target), scan_result::stored);
    EXPECT_EQ(target, 5.0F);
    EXPECT_EQ(keys.take(), '\r');

    // A pending character that is no number stops the conversion before any
    // new input is taken.
    keys.put_back('x');
    target = 1.0F;
    EXPECT_EQ(convert_float(keys, target), scan_result::no_number);
    EXPECT_EQ(target, 1.0F);
    EXPECT_EQ(keys.take(), 'x');
    EXPECT_EQ(keys.take(), '6');
}

TEST(FloatConversion, EndMetAfterANumberEndsTheNextConversion) {
    memory_console con("25");
    key_source keys(con);
    float first = 0.0F;
    float second = 7.0F;
    EXPECT_EQ(convert_float(keys, first), scan_result::stored);
    EXPECT_EQ(first, 25.0F);
    EXPECT_EQ(convert_float(keys, second), scan_result::ended);
    EXPECT_EQ(second, 7.0F);
    EXPECT_EQ(convert_float(keys, second), scan_result::ended);
}

struct whole_case {
    std::string_view input;
    scan_result result;
    std::uint16_t stored;
    std::int64_t typed;
    bool pending;
    std::string_view rest;
};

const whole_case whole_cases[] = {
    // Plain, signed, padded, wrapping and malformed lengths, each followed by Enter.
    {"300\r", scan_result::stored, 300, 300, true, "\r"},
    {"+300\r", scan_result::stored, 300, 300, true, "\r"},
    {"0300\r", scan_result::stored, 300, 300, true, "\r"},
    {"70000\r", scan_result::stored, 4464, 70000, true, "\r"},
    {"65536\r", scan_result::stored, 0, 65536, true, "\r"},
    {"-1\r", scan_result::stored, 65535, -1, true, "\r"},
    {"-65000\r", scan_result::stored, 536, -65000, true, "\r"},
    {"4294967295\r", scan_result::stored, 65535, 4294967295, true, "\r"},
    {"12abc", scan_result::stored, 12, 12, true, "abc"},
    {"abc", scan_result::no_number, 0, 0, true, "abc"},
    // Beyond 32 bits: saturated, the digit that overflowed taken, the rest unread.
    {"4294967296\r", scan_result::stored, 65535, 2147483647, false, "\r"},
    {"99999999999\r", scan_result::stored, 65535, 2147483647, false, "9\r"},
    {"-4294967296\r", scan_result::stored, 0, -2147483648, false, "\r"},
    {"-99999999999\r", scan_result::stored, 0, -2147483648, false, "9\r"},
    {"42949672950\r", scan_result::stored, 65535, 2147483647, false, "\r"},
    {"-4294967295\r", scan_result::stored, 1, -4294967295, true, "\r"},
    // Leading zeros never overflow.
    {"000000000000000000000000000300\r", scan_result::stored, 300, 300, true, "\r"},
    {"0\r", scan_result::stored, 0, 0, true, "\r"},
    {"-0\r", scan_result::stored, 0, 0, true, "\r"},
    {"5001 ", scan_result::stored, 5001, 5001, true, " "},
    // Signs and white space.
    {" \t\v\f\r\n10\r", scan_result::stored, 10, 10, true, "\r"},
    {"-\r", scan_result::no_number, 0, 0, true, "\r"},
    {"+-5", scan_result::no_number, 0, 0, true, "-5"},
    {"- 5", scan_result::no_number, 0, 0, true, " 5"},
    {"3.5\r", scan_result::stored, 3, 3, true, ".5\r"},
    {".5\r", scan_result::no_number, 0, 0, true, ".5\r"},
    // Byte 0 cannot be held pending.
    {"\0"
     "5"sv,
     scan_result::no_number, 0, 0, false, "5"},
    {"12\0"
     "5"sv,
     scan_result::stored, 12, 12, false, "5"},
    // The end of the input: a number just before it is kept.
    {"", scan_result::ended, 0, 0, false, ""},
    {" \r\n", scan_result::ended, 0, 0, false, ""},
    {"-", scan_result::ended, 0, 0, false, ""},
    {"300", scan_result::stored, 300, 300, false, ""},
    {"99999999999", scan_result::stored, 65535, 2147483647, false, "9"},
};

TEST(WholeConversion, FollowsTheTable) {
    for (const whole_case& c : whole_cases) {
        SCOPED_TRACE(testing::Message()
                     << "input \"" << testing::PrintToString(std::string(c.input)) << "\"");
        memory_console con(c.input);
        key_source keys(con);
        constexpr std::uint16_t untouched = 4321;
        constexpr std::int64_t untouched_typed = -77;
        std::uint16_t target = untouched;
        std::int64_t typed = untouched_typed;
        EXPECT_EQ(convert_whole(keys, target, typed), c.result);
        if (c.result == scan_result::stored) {
            EXPECT_EQ(target, c.stored);
            EXPECT_EQ(typed, c.typed);
        } else {
            EXPECT_EQ(target, untouched);
            EXPECT_EQ(typed, untouched_typed);
        }
        EXPECT_EQ(keys.has_pending(), c.pending);
        EXPECT_EQ(rest_of(keys), c.rest);
    }
}

TEST(WholeConversion, UnreadDigitsBeginTheNextConversion) {
    memory_console con("99999999999\r");
    key_source keys(con);
    std::uint16_t target = 0;
    std::int64_t typed = 0;
    ASSERT_EQ(convert_whole(keys, target, typed), scan_result::stored);
    EXPECT_EQ(target, 65535);
    ASSERT_EQ(convert_whole(keys, target, typed), scan_result::stored);
    EXPECT_EQ(target, 9);
    EXPECT_EQ(typed, 9);
    EXPECT_EQ(convert_whole(keys, target, typed), scan_result::ended);
}

} // namespace
