// --explain through the built program: its statuses, where its texts go,
// and that standard output carries plain LF lines.
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor460_test::run_binary;

TEST(ExplainCommand, WorkingOnStandardOutput) {
    // The rating is a fraction and the length carries its unit; the heading must show both as
    // plain numbers, 1.5 and 250.
    const auto r = run_binary("", {"--explain", "1-1/2", "250ft"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("Working for 1.5 hp at 250 ft ")) << r.out;
    // The interactive reports end their lines in CR LF and ring the bell on an error; neither may
    // reach this output.
    EXPECT_EQ(r.out.find_first_of("\r\a"), std::string::npos);
    // 2.55 A: 1.5 x 0.25 x 2.7 x 1.732 = 2.98 V, the long report's figure.
    EXPECT_NE(r.out.find("\nThe approximate FLVD will be 2.98V,which is 0.648%.\n"),
              std::string::npos)
        << r.out;
    // The closing sentence belongs to the future upgrade, so the working must go on past the
    // minimum circuit.
    EXPECT_TRUE(r.out.ends_with("\nto allow for future upgrade capacity!\n")) << r.out;

    // A run no conductor can carry is worked out too, and says so.
    const auto too_long = run_binary("", {"--explain", "500", "5000"});
    // A conductor that is too large counts as an answer: the message goes to standard output and
    // the status stays 0, unlike a refused rating, which gives 1.
    EXPECT_EQ(too_long.status, 0);
    EXPECT_EQ(too_long.err, "");
    EXPECT_TRUE(too_long.out.ends_with("\nError! Required conductor size too large!\n"))
        << too_long.out;
}

TEST(ExplainCommand, NecBasisWithItsOptionsOnEitherSide) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--code", "nec2023", "--explain", "7", "300"},
          std::vector<std::string>{"--explain", "7", "300", "--code=nec2023", "--pf", "0.85"}}) {
        const auto r = run_binary("", args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.err, "") << args[0];
        // The heading keeps the rating as it was entered, 7 hp, even though the figures come from
        // the 7-1/2 hp row.
        EXPECT_TRUE(r.out.starts_with("Working for 7 hp at 300 ft [NEC 2023]\n")) << r.out;
        // 7 hp has no row of its own and is sized as 7-1/2 hp, 11 A.
        EXPECT_NE(r.out.find("7-1/2 hp row, 11 A [Table 430.250]\n"), std::string::npos) << r.out;
        EXPECT_TRUE(r.out.ends_with("\nto allow for future upgrade capacity!\n")) << r.out;
    }
}

// The expected standard error is compared whole and also labels a failing case, so each text
// should stay distinct enough to find its row.
struct refusal_case {
    std::vector<std::string> args;
    int status;
    std::string err;
};

// Status 1 is for a rating or length that cannot be used, status 2 for a command line that is
// wrong in itself; only the latter adds the pointer to the help.
TEST(ExplainCommand, RefusalsAndUsageErrors) {
    const std::string try_help = "Try 'motor460 --help'.\n";
    const std::vector<refusal_case> cases{
        {{"--explain", "600", "100"}, 1, "error: horsepower over 500\n"},
        // The word after --explain is the rating, even when it looks like an option.
        {{"--explain", "-5", "100"}, 1, "error: horsepower negative\n"},
        {{"--explain", "25", "250.5"}, 1, "error: length not a whole number of feet\n"},
        {{"--explain"}, 2, "motor460: option '--explain' needs HP and FEET\n" + try_help},
        {{"--explain", "25"}, 2, "motor460: option '--explain' needs HP and FEET\n" + try_help},
        {{"--explain", "25", "300", "x"}, 2, "motor460: unexpected argument 'x'\n" + try_help},
        {{"--help", "--explain", "25", "300"},
         2,
         "motor460: option '--explain' goes with no other mode\n" + try_help},
        {{"--explain", "25", "300", "--pf", "0.9"},
         2,
         "motor460: option '--pf' needs --code nec2023\n" + try_help},
        {{"--explain", "25", "300", "--schedule", "-"},
         2,
         "motor460: option '--explain' goes with no other mode\n" + try_help},
    };
    for (const refusal_case& c : cases) {
        // The input is a complete menu session, so a refusal that fell through to the interactive
        // program would print the menu and fail the check for empty output.
        const auto r = run_binary("1\n5\n100\nq\n", c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(ExplainCommand, HelpNamesIt) {
    const auto help = run_binary("", {"--help"});
    EXPECT_NE(help.out.find("motor460 --explain HP FEET"), std::string::npos) << help.out;
}

TEST(ExplainCommand, WorkingThatCannotBeWrittenIsNoSuccess) {
    const auto r = run_binary("", {"--explain", "25", "300"}, motor460_test::stdout_to::refusing);
    EXPECT_EQ(r.status, 2);
    // Only the start is compared, because the reason after it comes from the system and its
    // wording varies.
    EXPECT_TRUE(r.err.starts_with("standard output: ")) << r.err;
}

} // namespace
