// The motor data prompts fed from a pipe, as a script would run the program.

#include "run_binary.hpp"

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using motor460_test::hp_prompt;
using motor460_test::length_prompt;
using motor460_test::menu;
using motor460_test::run_binary;

// Piped answers are not echoed, so the two prompts follow each other with nothing between them.
const std::string prompts = hp_prompt + length_prompt;

TEST(PipedEntry, RunsAnOptionFromTheLinesOfAScript) {
    const auto got = run_binary("1\n25\n300\nq\n");
    EXPECT_NE(got.out.find("Please select function desired." + prompts +
                           "\r\n\nCalculating for a 25 h.p. motor, 300 feet (maximum) from "
                           "starter.\r\n"),
              std::string::npos)
        << testing::PrintToString(got.out);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

// The 25 answers the horsepower prompt and the input ends at the length prompt. Standard output is
// compared whole, so nothing may follow the prompts there; the message goes to standard error.
TEST(PipedEntry, InputEndingAtAPromptEndsWithStatusOne) {
    const auto got = run_binary("1\n25\n");
    EXPECT_EQ(got.out, menu + prompts);
    EXPECT_EQ(got.err, "\r\nInput ended before the motor data was complete.\r\n");
    EXPECT_EQ(got.status, 1);
}

} // namespace
