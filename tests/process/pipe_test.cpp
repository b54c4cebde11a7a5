// The built program on a pipe, as a script runs it: wrong keys, the end of
// input, a long script, and refused output.

#include "run_binary.hpp"

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using motor460_test::bell;
using motor460_test::hint;
using motor460_test::menu;
using motor460_test::sign_off;

using motor460_test::run_binary;

// The first wrong key gives only the bell, later ones the hint: x rings, then its line end and the
// empty line each print the hint.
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
        // A shorter output would make the size difference below wrap round and substr throw.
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
    // One byte for the first key's bell, then 199999 hints.
    EXPECT_EQ(r.out.size(), menu.size() + 1 + (keys.size() - 1) * hint.size() + sign_off.size());
}

// Every report lost is no success: the first refused write ends the program
// with the system's reason, whatever the input still holds.
TEST(Pipe, RefusedOutputEndsWithStatusTwo) {
    struct {
        motor460_test::stdout_to where;
        const char* posix_reason;
    } const outputs[] = {
        {motor460_test::stdout_to::refusing, "No space left on device"},
        {motor460_test::stdout_to::reader_gone, "Broken pipe"},
    };
    for (const auto& o : outputs) {
        const auto r = run_binary("1\n25\n300\nq\n", {}, o.where);
        EXPECT_EQ(r.status, 2) << o.posix_reason;
        EXPECT_EQ(r.out, "");
#ifdef _WIN32
        // The system's wording is left open here: some reason must follow the prefix, with one
        // line feed, at the very end.
        const std::string prefix = "motor460: standard output: ";
        EXPECT_TRUE(r.err.starts_with(prefix) && r.err.size() > prefix.size() + 1 &&
                    r.err.find('\n') == r.err.size() - 1)
            << r.err;
#else
        EXPECT_EQ(r.err, "motor460: standard output: " + std::string(o.posix_reason) + "\n");
#endif
    }
}

} // namespace
