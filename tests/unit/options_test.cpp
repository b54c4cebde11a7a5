// The command line's forms, in-process, so the parser is checked on every
// platform it is built for.
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using motor460::mode;

struct options_case {
    std::vector<std::string_view> args;
    mode what;
    std::string_view file;
    std::string_view problem;
};

TEST(Options, Forms) {
    const std::vector<options_case> cases{
        {{}, mode::interactive, "", ""},
        {{"--help"}, mode::help, "", ""},
        {{"--version"}, mode::version, "", ""},
        {{"--schedule", "list.csv"}, mode::schedule, "list.csv", ""},
        {{"--schedule", "-"}, mode::schedule, "-", ""},
        {{"--schedule=list.csv"}, mode::schedule, "list.csv", ""},
        {{"--schedule=-"}, mode::schedule, "-", ""},
        // The word after the option is its file, whatever it looks like.
        {{"--schedule", "--help"}, mode::schedule, "--help", ""},
        {{"--schedule", "--"}, mode::schedule, "--", ""},
        {{"--schedules"}, mode::usage_error, "", "unknown option '--schedules'"},
        {{"--Help"}, mode::usage_error, "", "unknown option '--Help'"},
        {{""}, mode::usage_error, "", "unexpected argument ''"},
        {{"--version", "x"}, mode::usage_error, "", "unexpected argument 'x'"},
        {{"--schedule"}, mode::usage_error, "", "option '--schedule' needs a file name"},
        {{"--version", "--version"},
         mode::usage_error,
         "",
         "only one of --schedule, --help and --version can be given"},
    };
    for (const options_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args);
        const std::string_view first = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(cmd.what, c.what) << first;
        EXPECT_EQ(cmd.file, c.file) << first;
        EXPECT_EQ(cmd.problem, c.problem) << first;
    }
}

struct columns_case {
    std::vector<std::string_view> args;
    std::string_view hp_column;
    std::string_view feet_column;
    std::string_view problem;
};

TEST(Options, ScheduleColumns) {
    const std::vector<columns_case> cases{
        {{"--schedule", "a.csv", "--hp-column", "Motor HP", "--feet-column", "Length (ft)"},
         "Motor HP",
         "Length (ft)",
         ""},
        {{"--feet-column=Run", "--schedule=-"}, "", "Run", ""},
        // The word after the option is its name, whatever it looks like.
        {{"--hp-column", "--schedule", "--schedule", "x"}, "--schedule", "", ""},
        {{"--schedule", "x", "--hp-column"}, "", "", "option '--hp-column' needs a column name"},
        {{"--hp-column=", "--schedule=-"}, "", "", "option '--hp-column' needs a column name"},
        {{"--schedule", "x", "--feet-column", " \t"},
         "",
         "",
         "option '--feet-column' needs a column name"},
        {{"--schedule", "x", "--hp-column", "a", "--hp-column=b"},
         "",
         "",
         "option '--hp-column' given twice"},
        {{"--hp-column", "hp"}, "", "", "option '--hp-column' goes with --schedule only"},
        {{"--help", "--feet-column", "ft"},
         "",
         "",
         "option '--feet-column' goes with --schedule only"},
        {{"--hp-columns=x"}, "", "", "unknown option '--hp-columns=x'"},
    };
    for (const columns_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args);
        EXPECT_EQ(cmd.what, c.problem.empty() ? mode::schedule : mode::usage_error) << c.args[0];
        EXPECT_EQ(cmd.hp_column, c.hp_column) << c.args[0];
        EXPECT_EQ(cmd.feet_column, c.feet_column) << c.args[0];
        EXPECT_EQ(cmd.problem, c.problem) << c.args[0];
    }
}

} // namespace
