#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using motor460_test::run_binary;

const std::string menu = "This program calculates the circuit requirements for a 460V, three phase "
                         "motor.\r\n"
                         "1... Calculate for minimum requirements only.\r\n"
                         "2... Calculate for minimum and future upgrade.\r\n"
                         "3... Short form calculation (minimum).\r\n"
                         "4... Short form calculation (includes future).\r\n"
                         "Q... Exit program.\r\n"
                         "Please select function desired.";

const std::string sign_off = "\r\nmotor460 1.0, (c) 2026 the motor460 authors.\r\n"
                             "               Released under the MIT licence.\r\n"
                             "For the latest version, contact:\r\n"
                             "The motor460 maintainers\r\n"
                             "through the project's source repository\r\n"
                             "(its address is in README.md)\r\n";

const std::string hint = "\aSelect 1,2,3, or 4 to run, Q to exit";

TEST(Pipe, WrongKeysThenQuit) {
    const auto r = run_binary("x\n\nq\n");
    EXPECT_EQ(r.out, menu + "\a" + hint + hint + sign_off);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(Pipe, EndOfInputSignsOff) {
    for (const char* input : {"", "x\n", "\r\n\r\n"}) {
        const auto r = run_binary(input);
        EXPECT_EQ(r.status, 0) << input;
        ASSERT_GE(r.out.size(), menu.size() + sign_off.size());
        EXPECT_EQ(r.out.substr(0, menu.size()), menu);
        EXPECT_EQ(r.out.substr(r.out.size() - sign_off.size()), sign_off);
    }
}

TEST(Pipe, LargeScriptOfWrongKeysEnds) {
    // Far more than one pipe buffer: the reader must keep up and end cleanly.
    const std::string keys(200000, '\n');
    const auto r = run_binary(keys);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.size(), menu.size() + 1 + (keys.size() - 1) * hint.size() + sign_off.size());
}

} // namespace
