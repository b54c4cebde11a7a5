// The command line and the schedule through the built program: options,
// statuses, messages, real files and a full output device.
#include "run_binary.hpp"

#include "common/stored_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor460_test::run_binary;

const std::string try_help = "Try 'motor460 --help'.\n";

// A message of the form "WHAT: the system's reason". The reasons are the
// system's own texts: exact on POSIX, any text on Windows.
void expect_system_message(const std::string& err, const std::string& what,
                           [[maybe_unused]] const std::string& posix_reason) {
#ifdef _WIN32
    EXPECT_TRUE(err.starts_with(what + ": ") && err.size() > what.size() + 3 &&
                err.ends_with("\n") && err.find('\n') == err.size() - 1)
        << err;
#else
    EXPECT_EQ(err, what + ": " + posix_reason + "\n");
#endif
}

struct usage_case {
    std::vector<std::string> args;
    std::string problem;
};

TEST(CommandLine, UsageErrorsNameTheProblemAndWriteNothingElse) {
    const std::vector<usage_case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-H"}, "unknown option '-H'"},
        {{"--schedule"}, "option '--schedule' needs a file name"},
        {{"--schedule="}, "option '--schedule' needs a file name"},
        {{"list.csv"}, "unexpected argument 'list.csv'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--schedule", "a.csv", "b.csv"}, "unexpected argument 'b.csv'"},
        {{"--help", "--version"}, "only one of --schedule, --help and --version can be given"},
        {{"--schedule", "a.csv", "--schedule", "b.csv"},
         "only one of --schedule, --help and --version can be given"},
    };
    for (const usage_case& c : cases) {
        const auto r = run_binary("1\n5\n100\nq\n", c.args);
        EXPECT_EQ(r.status, 2) << c.problem;
        EXPECT_EQ(r.out, "") << c.problem;
        EXPECT_EQ(r.err, "motor460: " + c.problem + "\n" + try_help) << c.problem;
    }
}

TEST(CommandLine, HelpAndVersion) {
    const auto version = run_binary("", {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "motor460 1.0\n");
    EXPECT_EQ(version.err, "");

    const auto help = run_binary("", {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: motor460 "));
    for (const char* option : {"--schedule FILE", "--hp-column NAME", "--feet-column NAME",
                               "--nameplate-column NAME", "--sf-column NAME"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    EXPECT_TRUE(help.out.ends_with("\n"));

    const auto short_help = run_binary("", {"-h"});
    EXPECT_EQ(short_help.status, 0);
    EXPECT_EQ(short_help.out, help.out);
    EXPECT_EQ(short_help.err, "");
}

TEST(CommandLine, TextsThatCannotBeWrittenAreNoSuccess) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"}}) {
        const auto r = run_binary("", args, motor460_test::stdout_to::refusing);
        EXPECT_EQ(r.status, 2) << args[0];
        expect_system_message(r.err, "standard output", "No space left on device");
    }
}

// A schedule file of the test's own, in the temporary folder.
motor460_test::stored_file schedule_file(const std::string& bytes) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return {testing::TempDir() + "motor460-" + test->name() + ".csv", bytes};
}

const std::string result_names =
    "fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,future_conductor,"
    "future_conduit,future_fla_a,future_vd_v,future_vd_pct,basis,result";

// A spreadsheet's export: mark, CR LF, quoted descriptions, fractional ratings.
// 25 hp at 300 ft: 34 A, 42.5 A needs 8awg (55 A); 34 x 0.3 x 0.7 x 1.732 =
// 12.37 V, 2.69 %; Nema 2. Future 50 hp: 65 A, 81.25 A needs 4awg (95 A), conduit
// 1"; 65 x 0.3 x 0.3 x 1.732 = 10.13 V, 2.2 %; Nema 3.
// 3/4 hp at 50 ft: 1.7 A/hp, 1.275 A (as a float just below, so 1.27); 14awg;
// 1.275 x 0.05 x 2.7 x 1.732 = 0.298 V, 0.0648 %. Future 5 hp: 7.6 A,
// 7.6 x 0.05 x 2.7 x 1.732 = 1.777 V, 0.386 %.
// 1-1/2 hp at 250 ft: 2.55 A; 2.55 x 0.25 x 2.7 x 1.732 = 2.981 V, 0.648 %.
// Future 5 hp: 7.6 x 0.25 x 2.7 x 1.732 = 8.885 V, 1.93 %.
const std::string spreadsheet = "\xEF\xBB\xBFTag,Description,HP,Feet\r\n"
                                "P-101,\"Pump, \"\"main\"\" 2\",25,300\r\n"
                                "F-7,Fan,3/4 hp,50 ft\r\n"
                                "C-3,\"Conveyor\r\nnorth\",1-1/2,250\r\n";
const std::string spreadsheet_sized =
    "\xEF\xBB\xBFTag,Description,HP,Feet," + result_names +
    "\r\n"
    "P-101,\"Pump, \"\"main\"\" 2\",25,300,34,8awg,\"3/4\"\"\",Nema 2,12.4,2.69,50,Nema 3,4awg,"
    "\"1\"\"\",65,10.1,2.2,built-in tables,ok\r\n"
    "F-7,Fan,3/4 hp,50 ft,1.27,14awg,\"3/4\"\"\",Nema 0,0.298,0.0648,5,Nema "
    "0,14awg,\"3/4\"\"\",7.6,"
    "1.78,0.386,built-in tables,ok\r\n"
    "C-3,\"Conveyor\r\nnorth\",1-1/2,250,2.55,14awg,\"3/4\"\"\",Nema 0,2.98,0.648,5,Nema 0,14awg,"
    "\"3/4\"\"\",7.6,8.89,1.93,built-in tables,ok\r\n";

TEST(Schedule, SizesASpreadsheetFile) {
    const auto file = schedule_file(spreadsheet);
    const auto r = run_binary("", {"--schedule", file.name()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, spreadsheet_sized);
    EXPECT_EQ(r.err, "");

    const auto same = run_binary("", {"--schedule=" + file.name()});
    EXPECT_EQ(same.out, spreadsheet_sized);
}

TEST(Schedule, DashIsStandardInput) {
    const auto r = run_binary(spreadsheet, {"--schedule", "-"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, spreadsheet_sized);
    EXPECT_EQ(r.err, "");

    const auto unclosed = run_binary("hp,feet\n5,\"100\n", {"--schedule", "-"});
    EXPECT_EQ(unclosed.status, 2);
    EXPECT_EQ(unclosed.err, "standard input:2: quoted field not closed\n");
}

TEST(Schedule, FilesThatCannotBeReadNameTheFileAndTheReason) {
    const auto missing = run_binary("", {"--schedule", "/nonexistent/list.csv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    expect_system_message(missing.err, "/nonexistent/list.csv", "No such file or directory");

    const auto directory = run_binary("", {"--schedule", "/"});
    EXPECT_EQ(directory.status, 2);
    EXPECT_EQ(directory.out, "");
    expect_system_message(directory.err, "/", "Is a directory");
}

// Names beyond ASCII, in UTF-8 on the command line (on Windows passed in
// UTF-16, as a shell passes them): opened, sized, and named byte for byte in
// the messages.
TEST(Schedule, FilesNamedInAnyLanguage) {
    const std::string cyrillic = "\xD0\xBC\xD0\xBE\xD1\x82\xD0\xBE\xD1\x80"; // мотор
    for (const std::string& base : {cyrillic, std::string("moteur_\xC3\xA9")}) {
        const motor460_test::stored_file file(testing::TempDir() + base + ".csv", spreadsheet);
        const auto sized = run_binary("", {"--schedule", file.name()});
        EXPECT_EQ(sized.status, 0) << base;
        EXPECT_EQ(sized.out, spreadsheet_sized) << base;
        EXPECT_EQ(sized.err, "") << base;

        const motor460_test::stored_file headless(testing::TempDir() + base + "_2.csv", "a,b\n");
        const auto wrong = run_binary("", {"--schedule", headless.name()});
        EXPECT_EQ(wrong.status, 2) << base;
        EXPECT_TRUE(wrong.err.starts_with(headless.name() + ":1: no horsepower column"))
            << wrong.err;

        std::string missing = testing::TempDir();
        missing.append(cyrillic).append("_").append(base).append(".csv");
        const auto absent = run_binary("", {"--schedule", missing});
        EXPECT_EQ(absent.status, 2) << base;
        expect_system_message(absent.err, missing, "No such file or directory");
    }
}

// ASCII text as "Unicode Text" saves it: UTF-16 with a mark, either order.
std::string unicode_text(const std::string& ascii, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii) {
        bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

// The spreadsheet's text without its UTF-8 mark, saved in UTF-16 and with
// CR alone: the same sized file, in UTF-8 with a mark and each input's line
// end.
TEST(Schedule, FilesAsSpreadsheetProgramsSaveThem) {
    const std::string text = spreadsheet.substr(3);
    for (const bool big : {false, true}) {
        const motor460_test::stored_file file(
            testing::TempDir() + (big ? "motor460-utf16be.txt" : "motor460-utf16le.txt"),
            unicode_text(text, big));
        const auto r = run_binary("", {"--schedule", file.name()});
        EXPECT_EQ(r.status, 0) << big;
        EXPECT_EQ(r.out, spreadsheet_sized) << big;
        EXPECT_EQ(r.err, "") << big;
    }
    const auto no_mark = schedule_file(unicode_text(text, false).substr(2));
    const auto refused = run_binary("", {"--schedule", no_mark.name()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              no_mark.name() +
                  ":1: NUL bytes in the first line: this looks like UTF-16 without a byte-order "
                  "mark; save it as CSV UTF-8, or as Unicode Text (UTF-16 with the mark)\n");

    // A quoted CR is data, and the output quotes it again.
    const auto old_mac = schedule_file("hp,feet,note\r5,100,\"a\rb\"\r");
    const auto cr = run_binary("", {"--schedule", old_mac.name()});
    EXPECT_EQ(cr.status, 0);
    EXPECT_EQ(cr.out,
              "hp,feet,note," + result_names +
                  "\r5,100,\"a\rb\",7.6,14awg,\"3/4\"\"\",Nema 0,3.55,0.773,10,Nema 1,12awg,"
                  "\"3/4\"\"\",14,4.12,0.896,built-in tables,ok\r");
    EXPECT_EQ(cr.err, "");
}

TEST(Schedule, EmptyFilesAndHeadersAlone) {
    const auto empty = schedule_file("");
    const auto nothing = run_binary("", {"--schedule", empty.name()});
    EXPECT_EQ(nothing.status, 2);
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.err, empty.name() + ": the file is empty\n");

    const auto header = run_binary("Tag,HP,Feet\r\n", {"--schedule", "-"});
    EXPECT_EQ(header.status, 0);
    EXPECT_EQ(header.out, "Tag,HP,Feet," + result_names + "\r\n");
    EXPECT_EQ(header.err, "standard input: no motor found under the header\n");
}

// One line at the end, after every record has been written.
TEST(Schedule, SummaryOfTheRecordsNotSized) {
    const auto file = schedule_file("tag,hp,feet\nA,5,100\nB,x,100\n\nC,5,100\nD,-1,100\n");
    const auto r = run_binary("", {"--schedule", file.name()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.ends_with("\nD,-1,100,,,,,,,,,,,,,,,error: horsepower negative\n")) << r.out;
    EXPECT_EQ(r.err,
              "motor460: " + file.name() +
                  ": 2 of 4 records not sized; the first, line 3: horsepower not a number\n");
}

TEST(Schedule, FullOutputDeviceIsNoSuccess) {
    const auto file = schedule_file(spreadsheet);
    const auto r = run_binary("", {"--schedule", file.name()}, motor460_test::stdout_to::refusing);
    EXPECT_EQ(r.status, 2);
    expect_system_message(r.err, "standard output", "No space left on device");
}

TEST(Schedule, StatusOneWhenARecordCannotBeUsed) {
    const auto r = run_binary("hp,feet\n5,100\n5,9\n", {"--schedule", "-"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "motor460: standard input: 1 of 2 records not sized; the first, line 3: "
                     "length under 10 feet\n");
    EXPECT_TRUE(r.out.ends_with("\n5,9,,,,,,,,,,,,,,,error: length under 10 feet\n"));
}

TEST(Schedule, ColumnsNamedOnTheCommandLineAndBlankRows) {
    // P-101's figures as in spreadsheet_sized; a blank row of three fields
    // gets fifteen empty results.
    const std::string list = "Tag,Motor HP,Length (ft)\r\n,,\r\nP-101,25,300\r\n,,\r\n";
    const std::vector<std::string> args{"--schedule", "-", "--hp-column", "motor hp",
                                        "--feet-column=Length (ft)"};
    const auto r = run_binary(list, args);
    EXPECT_EQ(r.status, 0);
    const std::string read_from = "standard input: hp from 'Motor HP', feet from 'Length (ft)'\n";
    EXPECT_EQ(r.err, read_from);
    const std::string blank(17, ',');
    const std::string sized = "Tag,Motor HP,Length (ft)," + result_names + "\r\n" + blank +
                              "\r\nP-101,25,300,34,8awg,\"3/4\"\"\",Nema 2,12.4,2.69,50,Nema 3,"
                              "4awg,\"1\"\"\",65,10.1,2.2,built-in tables,ok\r\n" +
                              blank + "\r\n";
    EXPECT_EQ(r.out, sized);

    // The headings themselves are read, a unit after the name too.
    const auto by_headings = run_binary(list, {"--schedule", "-"});
    EXPECT_EQ(by_headings.status, 0);
    EXPECT_EQ(by_headings.out, sized);
    EXPECT_EQ(by_headings.err, read_from);
    const auto quiet = run_binary(list, {"--schedule", "-", "--quiet"});
    EXPECT_EQ(quiet.out, sized);
    EXPECT_EQ(quiet.err, "");
}

// On the built-in basis a heading that looks like a condition of the NEC
// basis is named, with the basis that reads it; a workbook is refused by
// its file's name.
TEST(Schedule, ListsAsEngineersWriteThem) {
    const auto look_alike = run_binary("hp,feet,Breaker\n5,100,MCP\n", {"--schedule", "-"});
    EXPECT_EQ(look_alike.status, 0);
    EXPECT_EQ(look_alike.err, "standard input: column 'Breaker' is not read; for the breaker's "
                              "type name it breaker_type (inverse or instantaneous) and size "
                              "with --code nec2023\n");
    const auto heading = run_binary("hp,feet,Ambient (C)\n5,100,45\n", {"--schedule", "-"});
    EXPECT_EQ(heading.status, 2);
    EXPECT_EQ(heading.err, "standard input:1: column 'Ambient (C)' needs --code nec2023\n");

    const auto workbook = schedule_file(std::string("PK\x03\x04\x14\x00", 6) + "xl/");
    const auto refused = run_binary("", {"--schedule", workbook.name()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, workbook.name() +
                               ": this is a spreadsheet workbook, not a CSV file; save it as CSV "
                               "(UTF-8) and size that file\n");
}

} // namespace
