// A third basis, listed beside the program's two by one line, reaches every
// front end: --help, --code and its setting, a schedule's column, the
// refusal of its column where it is not chosen, and the page.

#include "bases/flat/flat_basis.hpp"
#include "basis/builtin/builtin_entry.hpp"
#include "basis/nec2023/nec_entry.hpp"
#include "cli/help.hpp"
#include "cli/options.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"
#include "web/basis.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::mode;

// Built once and shared by reference. The order matters: the page test finds the NEC basis at
// index 1 and the flat one at 2, and the help and the refusal of an unknown code name them in this
// order.
const std::array<motor460::basis_entry, 3>& three_bases() {
    static const std::array list{
        motor460::builtin_entry(),
        motor460::nec2023_entry(),
        motor460_test::flat_entry(),
    };
    return list;
}

struct run {
    int status;
    std::string out;
    std::string err;
};

// The schedule the command line `args` asks for, of `input`.
run schedule(const std::vector<std::string_view>& args, std::string_view input) {
    // These are EXPECTs because ASSERT cannot be used in a function that returns a value; a
    // refused command line is therefore reported, but the run still goes on with whatever was
    // parsed.
    const motor460::command cmd = motor460::parse_command(args, three_bases());
    EXPECT_EQ(cmd.problem, "");
    EXPECT_EQ(cmd.what, mode::schedule);
    const std::unique_ptr<motor460::sizing_basis> basis = cmd.basis.make();
    motor460::memory_input in(input);
    motor460::memory_output out;
    motor460::memory_output err;
    // The records come from memory whatever file the arguments name, so "-" only has to parse. The
    // name given here is the one that messages about the input begin with.
    const int status = motor460::run_schedule(in, "list.csv", out, err, *basis, cmd.columns());
    return {status, out.text(), err.text()};
}

// The text with each run of blanks and line ends as one blank, as it reads.
std::string words_of(std::string_view text) {
    std::string words;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank) {
            // Leading blanks are dropped and a trailing run is kept as one blank, so "a\n  b"
            // becomes "a b". Only spaces and line feeds count as blanks; a tab would be kept as it
            // is.
            words += c;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    return words;
}

TEST(ThirdBasis, ListedByTheHelp) {
    const std::string help = motor460::help_text(three_bases());
    // Searched with the blanks folded, so the sentence is found wherever the help breaks its
    // lines.
    EXPECT_NE(words_of(help).find("--code NAME size by the built-in tables (builtin, the "
                                  "default) or by the NEC 2023 tables (nec2023) or by a flat "
                                  "rate (flat), interactively or with --schedule; with nec2023 "
                                  "also:"),
              std::string::npos)
        << help;
    // Searched in the raw text, so the line ends, the indent and the gap before the description
    // are part of what is checked.
    EXPECT_NE(help.find("With --code flat also:\n"
                        "  --amps-per-hp X        the flat rate, amperes per hp (1.5)\n"
                        "  A schedule's columns amps_per_hp set these for each motor"),
              std::string::npos)
        << help;
    // It sizes no feeders: the feeder's usage names the NEC basis alone.
    EXPECT_NE(help.find("motor460 --code nec2023 --feeder FEET FILE"), std::string::npos);
}

TEST(ThirdBasis, ChosenByItsCodeWithItsSettingAndColumn) {
    // 10 hp x 2 A, then the record's own rate, then a blank cell: the option's.
    const run r = schedule({"--code", "FLAT", "--amps-per-hp", "2", "--schedule", "-"},
                           "hp,feet,Amps Per HP\n10,100,\n10,100,3\n4,50,x\n");
    // One unusable record makes the status 1 without stopping the others. The rates give 10 x 2 =
    // 20 and 10 x 3 = 30, while the row with x leaves its result cells empty and carries the
    // error, quoted because it holds a comma. The header is echoed as the input spelled it, though
    // the message uses the column's own name.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "hp,feet,Amps Per HP,flat_a,basis,result\n"
                     "10,100,,20,flat rate,ok\n"
                     "10,100,3,30,flat rate,ok\n"
                     "4,50,x,,,\"error: column 'amps_per_hp' takes a number above 0 and at "
                     "most 10, not 'x'\"\n");
    // With neither the option nor the column, the default rate of 1.5 applies: 10 x 1.5 = 15. The
    // output then has no column for the rate.
    const run plain = schedule({"--code", "flat", "--schedule", "-"}, "hp,feet\n10,100\n");
    EXPECT_EQ(plain.out, "hp,feet,flat_a,basis,result\n10,100,15,flat rate,ok\n");
}

TEST(ThirdBasis, ItsColumnIsRefusedWhereItIsNotChosen) {
    for (const std::string_view code : {"builtin", "nec2023"}) {
        const run r =
            schedule({"--code", code, "--schedule", "-"}, "hp,feet,amps_per_hp\n10,100,2\n");
        EXPECT_EQ(r.status, 2) << code;
        EXPECT_EQ(r.out, "") << code;
        EXPECT_EQ(r.err, "list.csv:1: column 'amps_per_hp' needs --code flat\n") << code;
    }
    // And the NEC basis' conditions on it.
    const run r = schedule({"--code", "flat", "--schedule", "-"}, "hp,feet,raceway\n10,100,pvc\n");
    EXPECT_EQ(r.err, "list.csv:1: column 'raceway' needs --code nec2023\n");
}

TEST(ThirdBasis, EachSettingGoesWithItsOwnBasis) {
    struct refused {
        std::vector<std::string_view> args;
        std::string_view problem;
    };
    // The first row gives no --code, so the default built-in basis is the one that refuses the
    // setting. The others cover a setting of another basis, a value past the upper bound of 10, an
    // unknown code, and feeders asked of a basis that sizes none.
    const refused cases[] = {
        {{"--amps-per-hp", "2"}, "option '--amps-per-hp' needs --code flat"},
        {{"--code", "nec2023", "--amps-per-hp", "2"}, "option '--amps-per-hp' needs --code flat"},
        // Every setting given is checked, not only the first.
        {{"--code", "nec2023", "--pf", "0.9", "--amps-per-hp", "2"},
         "option '--amps-per-hp' needs --code flat"},
        {{"--code", "flat", "--amps-per-hp", "2", "--pf", "0.9"},
         "option '--pf' needs --code nec2023"},
        {{"--code", "flat", "--amps-per-hp", "11"},
         "option '--amps-per-hp' takes a number above 0 and at most 10, not '11'"},
        {{"--code", "x"}, "option '--code' takes builtin, nec2023 or flat, not 'x'"},
        {{"--code", "flat", "--feeder", "100", "list.csv"},
         "option '--feeder' needs --code nec2023"},
    };
    for (const refused& c : cases) {
        // Only the problem text is compared. The last argument labels a failure, and it is the
        // same for some rows.
        EXPECT_EQ(motor460::parse_command(c.args, three_bases()).problem, c.problem)
            << c.args.back();
    }
}

TEST(ThirdBasis, OnThePage) {
    const std::vector<motor460::page_code> codes = motor460::page_codes(three_bases());
    // An ASSERT, since the lines below index up to 2 and would read past the end of a shorter
    // list.
    ASSERT_EQ(codes.size(), 3U);
    EXPECT_EQ(codes[2].code, "flat");
    EXPECT_EQ(codes[2].label, "A flat rate per horsepower");
    EXPECT_FALSE(codes[2].sizes_feeders);
    EXPECT_TRUE(codes[1].sizes_feeders);
    const std::vector<motor460::page_setting> settings = motor460::page_settings(three_bases());
    // Calling back() on an empty list is undefined, so this has to stop the test first. The flat
    // entry is listed last, which puts its setting at the end.
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(settings.back().code, "flat");
    EXPECT_EQ(settings.back().option, "--amps-per-hp");
    // On the command line --pf with the flat code is a problem; here a choice belonging to another
    // basis must not keep the flat one from being made.
    const motor460::page_basis chosen = motor460::read_basis(
        three_bases(), std::vector<motor460::page_choice>{
                           {"--code", "flat"}, {"--pf", "9"}, {"--amps-per-hp", "2"}});
    ASSERT_NE(chosen.basis, nullptr) << chosen.problem;
    // Zero is the excluded end of the range. The page's wording leaves out the option's name and
    // the value, unlike the command line's refusal of 11.
    EXPECT_EQ(motor460::page_refusal(three_bases(), "--amps-per-hp", "0"),
              "Enter a number above 0, at most 10.");
}

} // namespace
