// The command line's forms, in-process, so the parser is checked on every
// platform it is built for.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "cli/options.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::mode;

// One command line and what the parser must make of it. The views point at string literals, which
// outlive the test, so nothing has to be copied.
struct options_case {
    std::vector<std::string_view> args;
    mode what;
    std::string_view file;
    // Empty for a command line that is accepted; otherwise the whole message, compared word for
    // word.
    std::string_view problem;
};

TEST(Options, Forms) {
    // The rows with two modes expect an empty file even where --schedule had already been given
    // m.csv, so a refused command must not keep a name it read before the error.
    const std::vector<options_case> cases{
        {{}, mode::interactive, "", ""},
        {{"--help"}, mode::help, "", ""},
        {{"-h"}, mode::help, "", ""},
        {{"--schedule", "m.csv", "-h"},
         mode::usage_error,
         "",
         "only one of --schedule, --help and --version can be given"},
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
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        // The first row has no arguments, and front() on an empty vector is undefined, so that row
        // gets a label of its own.
        const std::string_view first = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(cmd.what, c.what) << first;
        EXPECT_EQ(cmd.file, c.file) << first;
        EXPECT_EQ(cmd.problem, c.problem) << first;
    }
}

// There is no field for the mode: the test takes it from `problem`, since each accepted row here
// is a schedule.
struct columns_case {
    std::vector<std::string_view> args;
    // Empty when the option was not given, and also after a refusal. The row that gives
    // --hp-column twice expects "" although "a" was a valid name.
    std::string_view hp_column;
    std::string_view feet_column;
    std::string_view problem;
};

TEST(Options, ScheduleColumns) {
    // In the row with --schedule twice, the first is taken as the name for --hp-column and the
    // second is the option itself, with x as its file. A name of blanks only, " \t", counts as no
    // name, just like the empty one after "=".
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
        {{"--hp-column", "hp"},
         "",
         "",
         "option '--hp-column' goes with --schedule or --feeder only"},
        {{"--help", "--feet-column", "ft"},
         "",
         "",
         "option '--feet-column' goes with --schedule or --feeder only"},
        {{"--hp-columns=x"}, "", "", "unknown option '--hp-columns=x'"},
    };
    for (const columns_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        // Labelling by args[0] needs at least one argument in each row; a row with none would read
        // past the end of the vector.
        EXPECT_EQ(cmd.what, c.problem.empty() ? mode::schedule : mode::usage_error) << c.args[0];
        EXPECT_EQ(cmd.hp_column, c.hp_column) << c.args[0];
        EXPECT_EQ(cmd.feet_column, c.feet_column) << c.args[0];
        EXPECT_EQ(cmd.problem, c.problem) << c.args[0];
    }
}

// How a list is read: its header's row, its decimal mark and no lines on its
// headings, for --schedule and --feeder alike.
TEST(Options, ListReading) {
    // The two optionals separate an option that was not given from one that was, so a default in
    // the parser must not look like the user's choice.
    struct reading_case {
        std::vector<std::string_view> args;
        std::optional<std::size_t> header_row;
        // True for comma, false for point and nullopt when --decimal is absent. A plain bool could
        // not tell "point" from nothing said.
        std::optional<bool> decimal_comma;
        bool quiet;
        std::string_view problem;
    };
    // The row number has to be read to its end and start from 1, so "2x" is refused rather than
    // taken as 2, and "0" is refused as well. "Comma" shows that the case of the word does not
    // matter. --quiet is a bare switch, so even "=yes" is an error.
    const std::vector<reading_case> cases{
        {{"--schedule", "a.csv", "--header-row", "3"}, 3, std::nullopt, false, ""},
        {{"--header-row=12", "--decimal", "Comma", "--schedule=-"}, 12, true, false, ""},
        {{"--schedule", "-", "--decimal=point", "--quiet"}, std::nullopt, false, true, ""},
        {{"--code", "nec2023", "--feeder", "100", "-", "--quiet"},
         std::nullopt,
         std::nullopt,
         true,
         ""},
        {{"--schedule", "-", "--header-row", "0"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--header-row' takes a row number from 1, not '0'"},
        {{"--schedule", "-", "--header-row", "2x"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--header-row' takes a row number from 1, not '2x'"},
        {{"--schedule", "-", "--decimal", "dot"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--decimal' takes point or comma, not 'dot'"},
        {{"--schedule", "-", "--decimal"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--decimal' needs a value"},
        {{"--schedule", "-", "--quiet", "--quiet"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--quiet' given twice"},
        {{"--schedule", "-", "--quiet=yes"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--quiet' takes no value"},
        {{"--explain", "5", "100", "--quiet"},
         std::nullopt,
         std::nullopt,
         false,
         "option '--quiet' goes with --schedule or --feeder only"},
    };
    // The mode is not compared, because the accepted rows mix --schedule and --feeder. Several
    // rows end in --quiet, so the label alone may not tell which one failed.
    for (const reading_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        EXPECT_EQ(cmd.problem, c.problem) << c.args.back();
        // After a refusal the reading is not looked at, so the nullopt and false in the refused
        // rows are fill and state no expectation.
        if (c.problem.empty()) {
            EXPECT_EQ(cmd.reading.header_row, c.header_row) << c.args.back();
            EXPECT_EQ(cmd.reading.decimal_comma, c.decimal_comma) << c.args.back();
            EXPECT_EQ(cmd.reading.quiet, c.quiet) << c.args.back();
        }
    }
}

// The NEC basis' nameplate and service-factor columns, named as hp and feet
// are; only on a basis that reads them.
TEST(Options, BasisColumns) {
    struct basis_columns_case {
        std::vector<std::string_view> args;
        // Empty means that the option was not given. The entry for it is still expected in
        // named_columns, with its option name set and its own name empty.
        std::string_view nameplate;
        std::string_view service_factor;
        std::string_view problem;
    };
    // The row with --sf-column first and --code last shows that the need for the NEC basis is
    // judged once the whole line has been read, not at the moment the option is met.
    const std::vector<basis_columns_case> cases{
        {{"--code", "nec2023", "--schedule", "-", "--nameplate-column", "Motor FLA",
          "--sf-column=SF"},
         "Motor FLA",
         "SF",
         ""},
        {{"--sf-column", "S.F.", "--schedule=-", "--code=nec2023"}, "", "S.F.", ""},
        {{"--schedule", "-", "--nameplate-column", "FLA"},
         "",
         "",
         "option '--nameplate-column' needs --code nec2023"},
        {{"--code", "builtin", "--schedule", "-", "--sf-column=SF"},
         "",
         "",
         "option '--sf-column' needs --code nec2023"},
        {{"--code", "nec2023", "--nameplate-column", "FLA"},
         "",
         "",
         "option '--nameplate-column' goes with --schedule or --feeder only"},
        {{"--code", "nec2023", "--schedule", "-", "--sf-column", "a", "--sf-column", "b"},
         "",
         "",
         "option '--sf-column' given twice"},
        {{"--code", "nec2023", "--schedule", "-", "--nameplate-column="},
         "",
         "",
         "option '--nameplate-column' needs a column name"},
    };
    for (const basis_columns_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        EXPECT_EQ(cmd.problem, c.problem) << c.args[1];
        // Entries 0 and 1 are indexed without a check of the size, so they are read only for
        // accepted rows, all of which choose nec2023.
        if (c.problem.empty()) {
            EXPECT_EQ(cmd.what, mode::schedule);
            // The places are fixed and do not follow the command line: nameplate at 0, service
            // factor at 1. The second row gives --sf-column alone, and its name must still land at
            // 1 while the name at 0 stays empty.
            EXPECT_EQ(cmd.named_columns[0].option, "--nameplate-column");
            EXPECT_EQ(cmd.named_columns[0].name, c.nameplate);
            EXPECT_EQ(cmd.named_columns[1].option, "--sf-column");
            EXPECT_EQ(cmd.named_columns[1].name, c.service_factor);
        }
    }
}

} // namespace

namespace {

// Names the class the command's basis must turn out to be; the test finds the real one by
// dynamic_cast.
enum class code_basis { builtin, nec2023 };
using motor460::nec2023::conduit_kind;
using motor460::nec2023::terminal_rating;

// The four settings are compared for nec2023 rows only. In the builtin rows they are fill, as that
// basis is checked by its class alone.
struct basis_case {
    std::vector<std::string_view> args;
    mode what;
    code_basis code;
    terminal_rating terminals;
    conduit_kind conduit;
    // Compared for exact equality, so the parser's conversion has to give the same double as the
    // compiler gives for the literal, for instance for 0.85 or 0.01.
    double pf;
    double max_drop_pct;
};

TEST(Options, CodeAndItsSettings) {
    // Short names for the defaults. A row with c75, rmc, 0.85 and 3.0 expects settings that the
    // command line left alone or gave at their default value.
    constexpr auto rmc = conduit_kind::rmc;
    constexpr auto c75 = terminal_rating::c75;
    // ".5" checks a number without its leading zero. The --help row checks that the chosen code is
    // kept even when the mode does not size anything.
    const std::vector<basis_case> cases{
        {{"--code", "builtin"}, mode::interactive, code_basis::builtin, c75, rmc, 0.85, 3.0},
        {{"--code=nec2023"}, mode::interactive, code_basis::nec2023, c75, rmc, 0.85, 3.0},
        {{"--code", "nec2023", "--schedule", "m.csv"},
         mode::schedule,
         code_basis::nec2023,
         c75,
         rmc,
         0.85,
         3.0},
        // The settings may come before the code they belong to.
        {{"--terminals", "60", "--conduit=pvc", "--pf", "1", "--max-drop=10", "--code", "nec2023"},
         mode::interactive,
         code_basis::nec2023,
         terminal_rating::c60,
         conduit_kind::pvc,
         1.0,
         10.0},
        {{"--code", "nec2023", "--conduit", "emt", "--pf", ".5", "--max-drop", "0.01",
          "--terminals=75"},
         mode::interactive,
         code_basis::nec2023,
         c75,
         conduit_kind::emt,
         0.5,
         0.01},
        // Words in any case (option names keep theirs: --Help is unknown).
        {{"--code", "NEC2023", "--conduit", "PVC", "--terminals", "60"},
         mode::interactive,
         code_basis::nec2023,
         terminal_rating::c60,
         conduit_kind::pvc,
         0.85,
         3.0},
        {{"--code=Nec2023", "--conduit=Emt"},
         mode::interactive,
         code_basis::nec2023,
         c75,
         conduit_kind::emt,
         0.85,
         3.0},
        {{"--code", "BuiltIn"}, mode::interactive, code_basis::builtin, c75, rmc, 0.85, 3.0},
        {{"--code", "nec2023", "--pf", "0.9", "--max-drop", "2.5"},
         mode::interactive,
         code_basis::nec2023,
         c75,
         rmc,
         0.9,
         2.5},
        {{"--code", "nec2023", "--help"}, mode::help, code_basis::nec2023, c75, rmc, 0.85, 3.0},
    };
    for (const basis_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        const std::string_view first = c.args.front();
        EXPECT_EQ(cmd.what, c.what) << first;
        EXPECT_EQ(cmd.problem, "") << first;
        // `basis` owns the object for this pass of the loop, and `nec` only points into it, so it
        // must not be kept beyond the pass.
        const std::unique_ptr<motor460::sizing_basis> basis = cmd.basis.make();
        // The pointer form of dynamic_cast gives null for another class instead of throwing, which
        // lets one line serve both kinds of row.
        const auto* nec = dynamic_cast<const motor460::nec_basis*>(basis.get());
        if (c.code == code_basis::builtin) {
            EXPECT_NE(dynamic_cast<const motor460::builtin_basis*>(basis.get()), nullptr) << first;
            // `nec` is null for a builtin basis, so the row has to end here, before the settings
            // are read through it.
            continue;
        }
        // An ASSERT, because the lines below dereference the pointer; an EXPECT would go on and
        // read through null.
        ASSERT_NE(nec, nullptr) << first;
        EXPECT_EQ(nec->options().terminals, c.terminals) << first;
        EXPECT_EQ(nec->options().conduit, c.conduit) << first;
        EXPECT_EQ(nec->options().pf, c.pf) << first;
        EXPECT_EQ(nec->options().max_drop_pct, c.max_drop_pct) << first;
    }
}

// `problem` stands second here, ahead of the values. Where it is set, the test does not read the
// fields after it.
struct feeder_case {
    std::vector<std::string_view> args;
    std::string_view problem;
    std::string_view file;
    // The accepted lengths run from 10 to 5000, which fits in 16 bits. Refused rows carry 0, which
    // is no valid length.
    std::uint16_t feet;
    // In percent. An accepted row without --feeder-max-drop expects 2.0, a tighter limit than the
    // 3.0 that is the default for --max-drop.
    double max_drop_pct;
};

TEST(Options, Feeder) {
    // The accepted rows include the lowest length, 10 feet, and the highest drop, 10 percent.
    // Where two modes meet, the message names the one given first: --feeder before --schedule, but
    // --explain before --feeder. A repeated --feeder-max-drop is reported as given twice, although
    // --feeder is missing as well.
    const std::vector<feeder_case> cases{
        {{"--code", "nec2023", "--feeder", "250", "m.csv"}, "", "m.csv", 250, 2.0},
        // FEET as a schedule's length (a space is no thousands separator);
        // the options on either side.
        {{"--feeder", "1 000 ft", "-", "--feeder-max-drop", "1.5", "--code=nec2023", "--pf", "1"},
         "option '--feeder' takes FEET as a schedule's length, whole feet from 10 to 5000, not "
         "'1 000 ft'",
         "",
         0,
         2.0},
        {{"--feeder", "1000ft", "-", "--feeder-max-drop=1.5", "--code=nec2023", "--hp-column",
          "HP"},
         "",
         "-",
         1000,
         1.5},
        {{"--feeder-max-drop", "10", "--code", "nec2023", "--feeder", "10", "x"},
         "",
         "x",
         10,
         10.0},
        {{"--feeder", "250", "m.csv"}, "option '--feeder' needs --code nec2023", "", 0, 2.0},
        {{"--code", "builtin", "--feeder", "250", "m.csv"},
         "option '--feeder' needs --code nec2023",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250", "m.csv", "--schedule", "m.csv"},
         "option '--feeder' goes with no other mode",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--explain", "5", "100", "--feeder", "250", "m.csv"},
         "option '--explain' goes with no other mode",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250"},
         "option '--feeder' needs FEET and FILE",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "5", "m.csv"},
         "option '--feeder' takes FEET as a schedule's length, whole feet from 10 to 5000, not "
         "'5'",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250", ""},
         "option '--feeder' needs a file name",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--schedule", "m.csv", "--feeder-max-drop", "2"},
         "option '--feeder-max-drop' goes with --feeder only",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250", "m.csv", "--feeder-max-drop", "0"},
         "option '--feeder-max-drop' takes a number above 0 and at most 10, not '0'",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250", "m.csv", "--feeder-max-drop=-1"},
         "option '--feeder-max-drop' takes a number above 0 and at most 10, not '-1'",
         "",
         0,
         2.0},
        {{"--feeder-max-drop", "1", "--feeder-max-drop", "1"},
         "option '--feeder-max-drop' given twice",
         "",
         0,
         2.0},
        {{"--code", "nec2023", "--feeder", "250", "m.csv", "--feeder-max-drop"},
         "option '--feeder-max-drop' needs a value",
         "",
         0,
         2.0},
    };
    for (const feeder_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        const std::string_view first = c.args.front();
        EXPECT_EQ(cmd.problem, c.problem) << first;
        if (!c.problem.empty()) {
            EXPECT_EQ(cmd.what, mode::usage_error) << first;
            // A refused command has no file, length or basis to compare, so the row ends once its
            // mode and message are checked.
            continue;
        }
        EXPECT_EQ(cmd.what, mode::feeder) << first;
        EXPECT_EQ(cmd.file, c.file) << first;
        EXPECT_EQ(cmd.feeder.feet, c.feet) << first;
        EXPECT_EQ(cmd.feeder.max_drop_pct, c.max_drop_pct) << first;
        // Choosing nec2023 must also supply what makes a feeder; a null here would mean that the
        // mode was accepted with nothing to size it.
        EXPECT_NE(cmd.basis.make_feeder(), nullptr) << first;
    }
}

// No mode is listed, since each row must end as a usage error.
struct refused_case {
    std::vector<std::string_view> args;
    std::string_view problem;
};

TEST(Options, CodeSettingsRefused) {
    // With several settings on the wrong basis, the first one given is named: --max-drop before
    // --pf. "75.0" is refused although it equals 75, so the terminals are matched as a word and
    // not as a number. In the row with "Pvc" the conduit is accepted and the complaint is about
    // the terminals, which shows that its case is ignored there too.
    const std::vector<refused_case> cases{
        {{"--code", "nec2020"}, "option '--code' takes builtin or nec2023, not 'nec2020'"},
        {{"--code="}, "option '--code' takes builtin or nec2023, not ''"},
        {{"--code"}, "option '--code' needs a value"},
        {{"--code", "nec2023", "--code", "builtin"}, "option '--code' given twice"},
        {{"--codes", "nec2023"}, "unknown option '--codes'"},
        // Every NEC setting needs the NEC basis, also when it is valid.
        {{"--terminals", "75"}, "option '--terminals' needs --code nec2023"},
        {{"--conduit", "rmc", "--code", "builtin"}, "option '--conduit' needs --code nec2023"},
        {{"--schedule", "m.csv", "--pf", "0.85"}, "option '--pf' needs --code nec2023"},
        {{"--max-drop", "3", "--pf", "1"}, "option '--max-drop' needs --code nec2023"},
        {{"--code", "nec2023", "--terminals", "90"},
         "option '--terminals' takes 60 or 75, not '90'"},
        {{"--code", "nec2023", "--terminals", "75.0"},
         "option '--terminals' takes 60 or 75, not '75.0'"},
        {{"--code", "nec2023", "--conduit", "ent"},
         "option '--conduit' takes rmc, emt, pvc, imc or pvc80, not 'ent'"},
        {{"--code", "nec2023", "--conduit", "RMC/"},
         "option '--conduit' takes rmc, emt, pvc, imc or pvc80, not 'RMC/'"},
        {{"--code", "nec2023", "--conduit", "Pvc", "--terminals", "90"},
         "option '--terminals' takes 60 or 75, not '90'"},
        {{"--code", "nec2023", "--terminals"}, "option '--terminals' needs a value"},
        {{"--code", "nec2023", "--pf", "1", "--pf=1"}, "option '--pf' given twice"},
    };
    for (const refused_case& c : cases) {
        const motor460::command cmd = motor460::parse_command(c.args, motor460::program_bases());
        // Labelled by the message, because many rows start with the same --code and the first
        // argument would not tell them apart.
        EXPECT_EQ(cmd.what, mode::usage_error) << c.problem;
        EXPECT_EQ(cmd.problem, c.problem);
    }
}

// The edges of the two number ranges, and the texts a library conversion
// would take as numbers.
TEST(Options, NumberSettingsInAndOutOfRange) {
    // `taken` is the whole expectation; the test builds the message for a refused value from the
    // option and the value.
    struct number_case {
        std::string_view option;
        std::string_view value;
        bool taken;
    };
    // Both ends of the power factor are allowed, 0.5 and 1.0, with 0.4999 and 1.0001 just outside.
    // The drop excludes 0 but includes 10. "9e-1" is 0.9 and "0x1p-1" is 0.5, both within range,
    // so they are refused for their form alone. A percent sign after the drop is allowed.
    const std::vector<number_case> cases{
        {"--pf", "0.5", true},          {"--pf", "1.0", true},       {"--pf", "1.", true},
        {"--pf", "0.4999", false},      {"--pf", "1.0001", false},   {"--pf", "0", false},
        {"--pf", "-0.9", false},        {"--pf", "+0.9", false},     {"--pf", "9e-1", false},
        {"--pf", "0x1p-1", false},      {"--pf", "nan", false},      {"--pf", "inf", false},
        {"--pf", "0.8.5", false},       {"--pf", ".", false},        {"--pf", "", false},
        {"--pf", " 0.9", false},        {"--pf", "0,9", false},      {"--max-drop", "10", true},
        {"--max-drop", "0.001", true},  {"--max-drop", "0", false},  {"--max-drop", "0.0", false},
        {"--max-drop", "10.01", false}, {"--max-drop", "3 %", true}, {"--max-drop", "-3", false},
    };
    for (const number_case& c : cases) {
        // nec2023 is given in each command, so a refusal can only come from the value and not from
        // a missing --code.
        const std::vector<std::string_view> args{"--code", "nec2023", c.option, c.value};
        const motor460::command cmd = motor460::parse_command(args, motor460::program_bases());
        // The wording depends on the option alone, so a malformed number and one out of range must
        // give the same message.
        const std::string takes =
            c.option == "--pf" ? "a number from 0.5 to 1" : "a number above 0 and at most 10";
        // No mode option is given, so an accepted value leaves the command interactive.
        EXPECT_EQ(cmd.what, c.taken ? mode::interactive : mode::usage_error)
            << c.option << " " << c.value;
        // The value is quoted exactly as typed: the empty one appears as '' and " 0.9" keeps its
        // leading space.
        EXPECT_EQ(cmd.problem, c.taken ? std::string()
                                       : "option '" + std::string(c.option) + "' takes " + takes +
                                             ", not '" + std::string(c.value) + "'");
    }
}

} // namespace
