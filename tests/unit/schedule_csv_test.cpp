// The schedule in-process over a table of CSV shapes: what is written, the
// messages and the status, for the input arriving whole and byte by byte.
#include "basis/builtin/builtin_basis.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::memory_input;
using motor460::memory_output;

struct run {
    int status;
    std::string out;
    std::string err;
};

run schedule(std::string_view input, std::size_t block_size = 65536,
             const motor460::schedule_columns& columns = {}) {
    memory_input in(input, block_size);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis, columns);
    return {status, out.text(), err.text()};
}

// Joins texts with a delimiter.
std::string joined(const std::vector<std::string>& parts, char delimiter) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty() || &part != parts.data()) {
            text += delimiter;
        }
        text += part;
    }
    return text;
}

std::string result_names(char d) {
    return joined({"fla_a", "conductor", "conduit", "starter", "vd_v", "vd_pct", "future_hp",
                   "future_starter", "future_conductor", "future_conduit", "future_fla_a",
                   "future_vd_v", "future_vd_pct", "result"},
                  d);
}

// 5 hp at 100 ft: 1.52 A/hp gives 7.6 A, 125 % is 9.5 A: 14awg; drop
// 7.6 x 0.1 x 2.7 x 1.732 = 3.554 V, 0.773 %; Nema 0 up to 5 hp; conduit 3/4.
// Future 10 hp: 14 A from the table, 17.5 A: 12awg; 14 x 0.1 x 1.7 x 1.732 =
// 4.122 V, 0.896 %; Nema 1. The conduit's inch mark is a quote, so the field
// is quoted.
const std::string three_quarter_inch = "\"3/4\"\"\"";
std::string five_at_100(char d) {
    return joined({"7.6", "14awg", three_quarter_inch, "Nema 0", "3.55", "0.773", "10", "Nema 1",
                   "12awg", three_quarter_inch, "14", "4.12", "0.896", "ok"},
                  d);
}

// A record that cannot be used: thirteen empty columns, then the reason.
std::string unusable(std::string_view reason) {
    return std::string(13, ',') + std::string(reason);
}

// 500 hp at 5000 ft: 600 A over the last conductor, 600 x 5 x 0.038 x 1.732 / 3
// = 65.8 V, far over the limit.
const std::string too_large = std::string(13, ',') + "conductor too large";

const std::string header = result_names(',');
const std::string five = five_at_100(',');

struct shape {
    const char* name;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

const std::vector<shape>& shapes() {
    static const std::vector<shape> table{
        {"plain", "tag,hp,feet\nM1,5,100\n", 0,
         "tag,hp,feet," + header + "\nM1,5,100," + five + "\n", ""},
        {"last record without its line end", "hp,feet\n5,100", 0,
         "hp,feet," + header + "\n5,100," + five + "\n", ""},
        {"CRLF and a byte-order mark", "\xEF\xBB\xBFtag,hp,feet\r\nM1,5,100\r\n", 0,
         "\xEF\xBB\xBFtag,hp,feet," + header + "\r\nM1,5,100," + five + "\r\n", ""},
        {"the mark is not part of the first name", "\xEF\xBB\xBFhp,feet\n5,100\n", 0,
         "\xEF\xBB\xBFhp,feet," + header + "\n5,100," + five + "\n", ""},
        {"quoted delimiter, quote and line end kept", "tag,hp,feet\n\"a,b \"\"c\"\"\r\nd\",5,100\n",
         0, "tag,hp,feet," + header + "\n\"a,b \"\"c\"\"\r\nd\",5,100," + five + "\n", ""},
        {"quotes that are not needed are dropped",
         "\"tag\",\"hp\",\"feet\"\n\"M1\",\" 5 \",\"100\"\n", 0,
         "tag,hp,feet," + header + "\nM1, 5 ,100," + five + "\n", ""},
        {"a quote inside an unquoted field is data", "tag,hp,feet\n5'6\",5,100\n", 0,
         "tag,hp,feet," + header + "\n\"5'6\"\"\",5,100," + five + "\n", ""},
        {"semicolons", "tag;hp;feet\nM,1;5;100\n", 0,
         "tag;hp;feet;" + result_names(';') + "\nM,1;5;100;" + five_at_100(';') + "\n", ""},
        {"tabs", "tag\thp\tfeet\nM 1\t5\t100\n", 0,
         "tag\thp\tfeet\t" + result_names('\t') + "\nM 1\t5\t100\t" + five_at_100('\t') + "\n", ""},
        {"the first delimiter of the header counts", "x;y,z;hp;feet\n1;2,3;5;100\n", 0,
         "x;\"y,z\";hp;feet;" + result_names(';') + "\n1;2,3;5;100;" + five_at_100(';') + "\n", ""},
        {"a quoted comma is no delimiter", "\"a,b\";hp;feet\nx;5;100\n", 0,
         "\"a,b\";hp;feet;" + result_names(';') + "\nx;5;100;" + five_at_100(';') + "\n", ""},
        {"names without regard to case and spaces", " Tag , HP , Feet \nM1,5,100\n", 0,
         " Tag , HP , Feet ," + header + "\nM1,5,100," + five + "\n", ""},
        {"other names of the columns", "Horsepower,LENGTH\n5,100\n", 0,
         "Horsepower,LENGTH," + header + "\n5,100," + five + "\n", ""},
        {"a short record is padded", "tag,hp,feet,note\nM1,5,100\n", 0,
         "tag,hp,feet,note," + header + "\nM1,5,100,," + five + "\n", ""},
        {"padding can leave the length missing", "hp,feet\n5\n", 1,
         "hp,feet," + header + "\n5,," + unusable("error: length missing") + "\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 2: length missing\n"},
        {"empty lines are copied", "hp,feet\n\n5,100\r\n\n", 0,
         "hp,feet," + header + "\n\n5,100," + five + "\n\n", ""},
        {"empty lines in CRLF", "hp,ft\r\n\r\n5,100\r\n", 0,
         "hp,ft," + header + "\r\n\r\n5,100," + five + "\r\n", ""},
        {"result columns of an earlier run are replaced",
         "hp,feet," + header + ",note\n5,100," + std::string(13, ',') + "old,x\n", 0,
         "hp,feet,note," + header + "\n5,100,x," + five + "\n", ""},
        {"some result columns are the user's own", "hp,feet,result,Fla_A\n5,100,old,1\n", 2, "",
         "list.csv:1: column 'result' would be overwritten by a result column; rename it\n"},
        {"an unusable record gives status 1 and the rest goes on",
         "hp,feet\n600,100\n5,250.5\n5,100\n", 1,
         "hp,feet," + header + "\n600,100," + unusable("error: horsepower over 500") +
             "\n5,250.5," + unusable("error: length not a whole number of feet") + "\n5,100," +
             five + "\n",
         "motor460: list.csv: 2 of 3 records not sized; the first, line 2: horsepower over 500\n"},
        {"a too-large record leaves nothing behind", "hp,feet\n500,5000\n5,100\n", 0,
         "hp,feet," + header + "\n500,5000," + too_large + "\n5,100," + five + "\n", ""},
        {"a long record ends the run", "hp,feet\n5,100\n5,100,x\n5,100\n", 2,
         "hp,feet," + header + "\n5,100," + five + "\n",
         "list.csv:3: 3 fields, the header has 2\n"},
        {"an unclosed quote ends the run", "hp,feet\n5,100\n\n5,\"100\n", 2,
         "hp,feet," + header + "\n5,100," + five + "\n\n", "list.csv:4: quoted field not closed\n"},
        {"the line of the quote, not of the record", "tag,hp,feet\n\"a\nb\",5,\"1\n", 2,
         "tag,hp,feet," + header + "\n", "list.csv:3: quoted field not closed\n"},
        {"no horsepower column", "tag,power,feet\nM1,5,100\n", 2, "",
         "list.csv:1: no horsepower column (hp or horsepower); name it with --hp-column\n"},
        {"two horsepower columns", "hp,Horsepower,feet\n", 2, "",
         "list.csv:1: more than one horsepower column (hp or horsepower)\n"},
        {"no length column", "hp;len\n", 2, "",
         "list.csv:1: no length column (feet, ft or length); name it with --feet-column\n"},
        {"two length columns", "hp,ft,feet\n", 2, "",
         "list.csv:1: more than one length column (feet, ft or length)\n"},
        {"a header without a delimiter has one column", "hp feet\n", 2, "",
         "list.csv:1: no horsepower column (hp or horsepower); name it with --hp-column\n"},
        {"an empty input", "", 2, "", "list.csv: the file is empty\n"},
    };
    return table;
}

TEST(ScheduleCsv, Shapes) {
    for (const shape& s : shapes()) {
        const run whole = schedule(s.input);
        EXPECT_EQ(whole.status, s.status) << s.name;
        EXPECT_EQ(whole.out, s.out) << s.name;
        EXPECT_EQ(whole.err, s.err) << s.name;
        const run bytewise = schedule(s.input, 1);
        EXPECT_EQ(bytewise.status, whole.status) << s.name;
        EXPECT_EQ(bytewise.out, whole.out) << s.name;
        EXPECT_EQ(bytewise.err, whole.err) << s.name;
    }
}

// What spreadsheets save: blank rows, their own column names, decimal commas,
// and columns of the user's that share a result column's name. A comma that
// is not the delimiter needs no quotes.
struct sheet_case {
    const char* name;
    motor460::schedule_columns columns;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// 7.5 hp at 100 ft: 1.52 A/hp, 11.4 A, 14.25 A: 14awg; 11.4 x 0.1 x 2.7 x
// 1.732 = 5.331 V, 1.159 %; Nema 1. Future 10 hp as for five_at_100.
std::string seven_and_a_half_at_100(char d) {
    return joined({"11.4", "14awg", three_quarter_inch, "Nema 1", "5.33", "1.16", "10", "Nema 1",
                   "12awg", three_quarter_inch, "14", "4.12", "0.896", "ok"},
                  d);
}

// 1.5 hp at 100 ft: 1.7 A/hp, 2.55 A; 2.55 x 0.1 x 2.7 x 1.732 = 1.192 V,
// 0.259 %; Nema 0. Future 5 hp: 7.6 A, 3.554 V, 0.773 %.
std::string one_and_a_half_at_100(char d) {
    return joined({"2.55", "14awg", three_quarter_inch, "Nema 0", "1.19", "0.259", "5", "Nema 0",
                   "14awg", three_quarter_inch, "7.6", "3.55", "0.773", "ok"},
                  d);
}

// A blank record of `fields` input fields as written: every field empty.
std::string blank_row(std::size_t fields, char d = ',') {
    return std::string(fields + 14 - 1, d);
}

TEST(ScheduleCsv, SpreadsheetShapes) {
    const motor460::schedule_columns motor_hp{"Motor HP", "length (ft)"};
    const std::vector<sheet_case> cases{
        {"the user's column names, in any case and with spaces", motor_hp,
         "Tag, motor hp ,LENGTH (FT)\nM1,5,100\n", 0,
         "Tag, motor hp ,LENGTH (FT)," + header + "\nM1,5,100," + five + "\n", ""},
        {"a chosen name replaces the built-in ones",
         {"rating", {}},
         "hp,rating,feet\n3,5,100\n",
         0,
         "hp,rating,feet," + header + "\n3,5,100," + five + "\n",
         ""},
        {"a chosen name no column has", motor_hp, "hp,length (ft)\n5,100\n", 2, "",
         "list.csv:1: no horsepower column 'Motor HP' (--hp-column)\n"},
        {"a chosen name two columns have",
         {{}, "Run"},
         "hp,run,RUN\n5,100,100\n",
         2,
         "",
         "list.csv:1: more than one length column 'Run' (--feet-column)\n"},
        {"blank rows are copied with empty results and no error", motor_hp,
         "Tag,Motor HP,Length (ft)\n,,\nM1,5,100\n\"\",,\n\n", 0,
         "Tag,Motor HP,Length (ft)," + header + "\n" + blank_row(3) + "\nM1,5,100," + five + "\n" +
             blank_row(3) + "\n\n",
         ""},
        {"a blank row shorter than the header is padded",
         {},
         "tag;hp;feet\n;\n",
         0,
         "tag;hp;feet;" + result_names(';') + "\n" + blank_row(3, ';') + "\n",
         "list.csv: no motor found under the header\n"},
        {"a row of spaces is no blank row",
         {},
         "hp,feet\n , \n",
         1,
         "hp,feet," + header + "\n , ," + unusable("error: horsepower missing") + "\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 2: horsepower missing\n"},
        {"blank rows leave the status of the others",
         {},
         "hp,feet\n,\n600,100\n,\n",
         1,
         "hp,feet," + header + "\n" + blank_row(2) + "\n600,100," +
             unusable("error: horsepower over 500") + "\n" + blank_row(2) + "\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 3: horsepower over 500\n"},
        {"a user's starter column is refused, not overwritten",
         {},
         "hp,feet,Starter\n5,100,FVNR\n",
         2,
         "",
         "list.csv:1: column 'Starter' would be overwritten by a result column; rename it\n"},
        {"the first such column is named",
         {},
         "conduit,hp,feet,result\n",
         2,
         "",
         "list.csv:1: column 'conduit' would be overwritten by a result column; rename it\n"},
        {"every result column but one",
         {},
         "hp,feet," + header.substr(0, header.size() - std::string_view(",result").size()) + "\n",
         2,
         "",
         "list.csv:1: column 'fla_a' would be overwritten by a result column; rename it\n"},
        {"a result column twice",
         {},
         "hp,feet," + header + ",vd_v\n",
         2,
         "",
         "list.csv:1: column 'fla_a' would be overwritten by a result column; rename it\n"},
        {"an earlier run without inch marks is sized again",
         {},
         "hp,feet," + header +
             "\n5,100,7.6,14awg,3/4,Nema 0,3.55,0.773,10,Nema 1,12awg,3/4,14,4.12,"
             "0.896,ok\n",
         0,
         "hp,feet," + header + "\n5,100," + five + "\n",
         ""},
        {"decimal commas between semicolons",
         {},
         "hp;feet\n7,5;100\n1,5 hp;100\n",
         0,
         "hp;feet;" + result_names(';') + "\n7,5;100;" + seven_and_a_half_at_100(';') +
             "\n1,5 hp;100;" + one_and_a_half_at_100(';') + "\n",
         ""},
        {"decimal commas between tabs",
         {},
         "hp\tfeet\n7,5\t100\n",
         0,
         "hp\tfeet\t" + result_names('\t') + "\n7,5\t100\t" + seven_and_a_half_at_100('\t') + "\n",
         ""},
        {"points still serve between semicolons",
         {},
         "hp;feet\n7.5;100\n",
         0,
         "hp;feet;" + result_names(';') + "\n7.5;100;" + seven_and_a_half_at_100(';') + "\n",
         ""},
        {"a comma and a point is no number",
         {},
         "hp;feet\n1.007,5;100\n",
         1,
         "hp;feet;" + result_names(';') + "\n1.007,5;100;" + std::string(13, ';') +
             "error: horsepower not a number\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 2: horsepower not a "
         "number\n"},
        {"in a comma file a comma is a delimiter",
         {},
         "hp,feet\n7,5,100\n",
         2,
         "hp,feet," + header + "\n",
         "list.csv:2: 3 fields, the header has 2\n"},
    };
    for (const sheet_case& c : cases) {
        for (const std::size_t block : {std::size_t{65536}, std::size_t{1}}) {
            const run r = schedule(c.input, block, c.columns);
            EXPECT_EQ(r.status, c.status) << c.name;
            EXPECT_EQ(r.out, c.out) << c.name;
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
}

TEST(ScheduleCsv, OwnOutputGivesTheSameOutput) {
    for (const shape& s : shapes()) {
        if (s.status == 2) {
            continue;
        }
        const run first = schedule(s.input);
        const run again = schedule(first.out);
        EXPECT_EQ(again.status, first.status) << s.name;
        EXPECT_EQ(again.out, first.out) << s.name;
    }
}

// A record holds at most 1 MiB, 1048576 bytes of fields and delimiters, its
// line end not counted. Over it, the run ends at that record, the records
// before it written.
TEST(ScheduleCsv, RecordsUpToOneMebibyte) {
    const std::string before = "hp,feet,note\n5,100,ok\n";
    const std::string written = "hp,feet,note," + header + "\n5,100,ok," + five + "\n";
    // "5,100," is 6 bytes.
    const std::size_t fits = std::size_t{1} << 20U;
    const std::string too_long = "list.csv:3: record longer than 1048576 bytes\n";
    struct {
        const char* name;
        std::size_t record_bytes;
        std::string line_end;
        bool read;
    } const cases[] = {
        {"exactly 1 MiB", fits, "\n", true},
        {"exactly 1 MiB before CR LF", fits, "\r\n", true},
        {"exactly 1 MiB at the end of the input", fits, "", true},
        {"one byte over", fits + 1, "\n", false},
        {"one byte over before CR LF", fits + 1, "\r\n", false},
        {"one byte over at the end of the input", fits + 1, "", false},
        {"a block over at the end of the input", fits + 65536, "", false},
    };
    for (const auto& c : cases) {
        const std::string note(c.record_bytes - 6, 'n');
        std::string input = before;
        input.append("5,100,").append(note).append(c.line_end);
        if (!c.line_end.empty()) {
            input += "5,100,ok\n";
        }
        const run r = schedule(input);
        if (c.read) {
            // The output's line ends are the header's; without a line end the
            // long record is the last.
            std::string out = written;
            out.append("5,100,").append(note).append(",").append(five).append("\n");
            if (!c.line_end.empty()) {
                out.append("5,100,ok,").append(five).append("\n");
            }
            EXPECT_EQ(r.status, 0) << c.name;
            EXPECT_EQ(r.err, "") << c.name;
            EXPECT_TRUE(r.out == out) << c.name;
        } else {
            EXPECT_EQ(r.status, 2) << c.name;
            EXPECT_EQ(r.err, too_long) << c.name;
            EXPECT_TRUE(r.out == written) << c.name;
        }
    }
}

TEST(ScheduleCsv, FailedReadEndsTheRunNamingTheFile) {
    memory_input in("hp,feet\n5,100\n", 65536, true);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 2);
    EXPECT_EQ(err.text(), "list.csv: Input/output error\n");
}

TEST(ScheduleCsv, FailedWriteIsNoSuccess) {
    std::string input = "hp,feet\n";
    for (int i = 0; i < 10000; ++i) {
        input += "5,100\n";
    }
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{200000}}) {
        memory_input in(input);
        memory_output out(room);
        memory_output err;
        motor460::builtin_basis basis;
        EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 2) << room;
        EXPECT_EQ(err.text(), "standard output: No space left on device\n") << room;
    }
}

TEST(ScheduleCsv, OutputLeavesInLargeBlocks) {
    std::string input = "hp,feet\n";
    for (int i = 0; i < 20000; ++i) {
        input += "5,100\n";
    }
    memory_input in(input, 4096);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    ASSERT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 0);
    // Blocks of at least 64 KiB, whatever the reads gave.
    EXPECT_LE(out.writes(), out.text().size() / 65536 + 1);
}

} // namespace
