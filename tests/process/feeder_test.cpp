// --feeder through the built program: its statuses and where its texts go.
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor460_test::run_binary;
using motor460_test::stdout_to;

const std::vector<std::string> feeder_args{"--code", "nec2023", "--feeder", "50", "-"};

TEST(FeederCommand, Statuses) {
    // 25 hp and 10 hp: breaker 90 + 14 = 104 A, rounded down to 100 A.
    const auto sized = run_binary("tag,hp,feet\nM-25,25,300\n,10,200\n", feeder_args);
    EXPECT_EQ(sized.status, 0);
    EXPECT_EQ(sized.err, "");
    EXPECT_NE(sized.out.find("\nBreaker: 104 A down to the standard 100 A, never up [240.6(A)]\n"),
              std::string::npos)
        << sized.out;
    EXPECT_EQ(sized.out.find_first_of("\r\a"), std::string::npos);

    const auto bad = run_binary("hp,feet\n25,300\nten,200\n", feeder_args);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "standard input:3: error: horsepower not a number\n"
                       "standard input: the feeder is not sized: 1 motor cannot be used\n");

    // The schedule's column options and header reading, as --schedule's: a
    // nameplate current named by --nameplate-column is read, and refused.
    std::vector<std::string> named = feeder_args;
    named.insert(named.end(),
                 {"--hp-column", "Motor", "--feet-column", "Run", "--nameplate-column", "Plate A"});
    const auto plate = run_binary("Motor,Run,Plate A\n25,300,34\n10,200,x\n", named);
    EXPECT_EQ(plate.status, 1);
    EXPECT_EQ(plate.err, "standard input: hp from 'Motor', feet from 'Run', nameplate_a from "
                         "'Plate A'\n"
                         "standard input:3: error: nameplate current not a positive number\n"
                         "standard input: the feeder is not sized: 1 motor cannot be used\n");
    const auto empty = run_binary("", feeder_args);
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "standard input: the file is empty\n");

    const auto missing =
        run_binary("", {"--code", "nec2023", "--feeder", "50", "/nonexistent/list.csv"});
    EXPECT_EQ(missing.status, 2);
    // The system's reason, whatever its words.
    EXPECT_TRUE(missing.err.starts_with("/nonexistent/list.csv: ")) << missing.err;

    const auto usage = run_binary("", {"--feeder", "50", "-"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err,
              "motor460: option '--feeder' needs --code nec2023\nTry 'motor460 --help'.\n");

    const auto full = run_binary("hp,feet\n25,300\n", feeder_args, stdout_to::refusing);
    EXPECT_EQ(full.status, 2);
    EXPECT_TRUE(full.err.starts_with("standard output: ")) << full.err;
}

} // namespace
