// The formatted writes: conversions in order, percent signs, the g
// conversion's digits, and a long text leaving whole.

#include "console/memory_console.hpp"
#include "text/writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using motor460::memory_console;
using motor460::print;

TEST(Writer, ReportLineKeepsItsPercentTail) {
    memory_console con("");
    // The last percent and point meet a carriage return instead of a conversion letter, so they
    // are written as they stand.
    print(con, "The approximate FLVD will be %.2gV,which is %.2g%.\r\n", 3.45, 0.75);
    EXPECT_EQ(con.out(), "The approximate FLVD will be 3.45V,which is 0.75%.\r\n");
    // Text, numbers and tail must reach the console together, in one write.
    EXPECT_EQ(con.writes(), 1U);
}

TEST(Writer, ConversionsInOrder) {
    memory_console con("");
    const std::uint16_t feet = 300;
    print(con, "\r\n\nCalculating for a %.g h.p. motor, %u feet (maximum) from starter.\r\n",
          static_cast<double>(7.5F), feet);
    print(con, "Use %s conductors, %s\" conduit(s), and a %s starter.\r\n", "14awg", "3/4",
          "Nema 0");
    EXPECT_EQ(con.out(), "\r\n\nCalculating for a 7.5 h.p. motor, 300 feet (maximum) from "
                         "starter.\r\nUse 14awg conductors, 3/4\" conduit(s), and a Nema 0 "
                         "starter.\r\n");
}

TEST(Writer, PercentSignsAndPlainTexts) {
    memory_console con("");
    print(con, "100%% sure\a");
    print(con, "");
    print(con, "end %");     // a percent at the very end is written as it stands
    print(con, "a %z b %s"); // an unknown letter starts the literal tail
    EXPECT_EQ(con.out(), "100% sure\aend %a %z b %s");
}

TEST(Writer, GConversionDigits) {
    memory_console con("");
    // A written precision gives one significant digit more than its number: .2 makes 1.23, .3
    // makes 1.235.
    print(con, "%g|%.g|%.0g|%.2g|%.3g", 1.23456789, 1.23456789, 1.23456789, 1.23456789, 1.23456789);
    // unset and bare-point precision give 7 digits, a written 0 counts as 1.
    EXPECT_EQ(con.out(), "1.234568|1.234568|1.2|1.23|1.235");
}

TEST(Writer, LongTextLeavesWhole) {
    memory_console con("");
    // Far longer than a report line, to show that a string argument is not cut.
    const std::string long_text(3000, 'x');
    print(con, "[%s]", long_text.c_str());
    EXPECT_EQ(con.out(), "[" + long_text + "]");
}

} // namespace
