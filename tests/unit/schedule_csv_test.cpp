// The schedule in-process over a table of CSV shapes: what is written, the
// messages and the status, for the input arriving whole and byte by byte.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/list/program_bases.hpp"
#include "basis/request.hpp"
#include "schedule/csv_writer.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::memory_input;
using motor460::memory_output;

// What one run leaves behind: the status and the text of both output streams. `schedule` fills it
// by position, and the tests compare the three members separately so that a failure says which
// stream went wrong.
struct run {
    int status;
    std::string out;
    std::string err;
};

// On the built-in basis, which the program's other bases' condition columns
// are refused on, as the command line refuses them.
run schedule(std::string_view input, std::size_t block_size = 65536,
             motor460::schedule_columns columns = {}) {
    // The block size sets how the input is cut into reads. At 1, a CR LF, a doubled quote or a
    // multi-byte character is split between reads, so state that the reader fails to carry over
    // shows up as a different result.
    memory_input in(input, block_size);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    const std::vector<motor460::refused_column> refused =
        motor460::basis_request(motor460::program_bases()).refused_columns();
    // This replaces whatever refusals came in with `columns`, so a case chooses the horsepower and
    // length names and nothing else, and cannot by accident run without the refusals.
    columns.refused = refused;
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis, columns);
    return {status, out.text(), err.text()};
}

// Joins texts with a delimiter.
std::string joined(const std::vector<std::string>& parts, char delimiter) {
    // Parts go in as they stand, with no quoting, so a part that contains the delimiter or a quote
    // must arrive already quoted, as `three_quarter_inch` does.
    std::string text;
    for (const std::string& part : parts) {
        // The first part is recognised by its address, not by the text still being empty, because
        // leading parts may be empty themselves. {"", "a"} with a comma gives ",a"; a test on the
        // text alone would give "a" and lose a column.
        if (!text.empty() || &part != parts.data()) {
            text += delimiter;
        }
        text += part;
    }
    return text;
}

// Fifteen columns, in the order they are appended to a record. The rows built below depend on that
// count and order: `unusable` writes 14 delimiters before its reason, `blank_row` adds 15 columns,
// and the sized rows list their cells by position. A new column has to be added to them as well.
std::string result_names(char d) {
    return joined({"fla_a", "conductor", "conduit", "starter", "vd_v", "vd_pct", "future_hp",
                   "future_starter", "future_conductor", "future_conduit", "future_fla_a",
                   "future_vd_v", "future_vd_pct", "basis", "result"},
                  d);
}

// The result columns of a file sized before the basis column was added.
const std::string header_without_basis =
    "fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,future_conductor,"
    "future_conduit,future_fla_a,future_vd_v,future_vd_pct,result";

// 5 hp at 100 ft: 1.52 A/hp gives 7.6 A, 125 % is 9.5 A: 14awg; drop
// 7.6 x 0.1 x 2.7 x 1.732 = 3.554 V, 0.773 %; Nema 0 up to 5 hp; conduit 3/4.
// Future 10 hp: 14 A from the table, 17.5 A: 12awg; 14 x 0.1 x 1.7 x 1.732 =
// 4.122 V, 0.896 %; Nema 1. The conduit's inch mark is a quote, so the field
// is quoted.
const std::string three_quarter_inch = "\"3/4\"\"\"";

// A figure as a list of `d` writes it back: a semicolon or tab list writes
// decimal commas.
std::string fig(std::string figure, char d) {
    // In a comma list the figure stays as it is. Otherwise "3.55" becomes "3,55", which needs no
    // quotes there because the comma is not the delimiter.
    if (d != ',') {
        std::replace(figure.begin(), figure.end(), '.', ',');
    }
    return figure;
}

std::string five_at_100(char d) {
    // The two halves are ordered differently: conductor, conduit, starter for the motor itself,
    // but starter, conductor, conduit for the future one. They are all plain strings, so a swap
    // compiles and shows up only as a failing comparison. Figures without a decimal point, such as
    // "14", need no `fig`.
    return joined({fig("7.6", d), "14awg", three_quarter_inch, "Nema 0", fig("3.55", d),
                   fig("0.773", d), "10", "Nema 1", "12awg", three_quarter_inch, "14",
                   fig("4.12", d), fig("0.896", d), "built-in tables", "ok"},
                  d);
}

// A record that cannot be used: fourteen empty columns (no basis either),
// then the reason.
std::string unusable(std::string_view reason) {
    // The caller has already written the delimiter after the last input field, so 14 commas
    // enclose 14 empty cells and the reason lands in the fifteenth, `result`. It is for comma
    // lists only; the semicolon case spells out its own row.
    return std::string(14, ',') + std::string(reason);
}

// 500 hp at 5000 ft: 600 A over the last conductor, 600 x 5 x 0.038 x 1.732 / 3
// = 65.8 V, far over the limit. The tables sized it, so it names them.
const std::string too_large = std::string(13, ',') + "built-in tables,conductor too large";

const std::string header = result_names(',');
// Strings at namespace scope are initialised in the order they are defined here, and `five_at_100`
// reads `three_quarter_inch`, so that constant has to stay above this line.
const std::string five = five_at_100(',');

// One input with what a run over it must give. The members are filled by position in the table, so
// their order is part of every row.
struct shape {
    const char* name;
    std::string input;
    // 0 when no record was unusable, 1 when at least one was but the run reached the end, 2 when
    // the file was refused or the run stopped early. A conductor that is too large is an answer,
    // not an unusable record, and leaves the status at 0.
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
         "Horsepower,LENGTH," + header + "\n5,100," + five + "\n",
         "list.csv: hp from 'Horsepower', feet from 'LENGTH'\n"},
        {"a short record is padded", "tag,hp,feet,note\nM1,5,100\n", 0,
         "tag,hp,feet,note," + header + "\nM1,5,100,," + five + "\n", ""},
        {"padding can leave the length missing", "hp,feet\n5\n", 1,
         "hp,feet," + header + "\n5,," + unusable("error: length missing") + "\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 2: length missing\n"},
        {"empty lines are copied", "hp,feet\n\n5,100\r\n\n", 0,
         "hp,feet," + header + "\n\n5,100," + five + "\n\n", ""},
        {"empty lines in CRLF", "hp,ft\r\n\r\n5,100\r\n", 0,
         "hp,ft," + header + "\r\n\r\n5,100," + five + "\r\n", "list.csv: feet from 'ft'\n"},
        {"result columns of an earlier run are replaced",
         "hp,feet," + header + ",note\n5,100," + std::string(14, ',') + "old,x\n", 0,
         "hp,feet,note," + header + "\n5,100,x," + five + "\n", ""},
        {"a file sized before the basis column is sized again whole",
         "hp,feet," + header_without_basis + ",note\n5,100," + std::string(13, ',') + "old,x\n", 0,
         "hp,feet,note," + header + "\n5,100,x," + five + "\n", ""},
        {"a basis column of the user's alone is refused", "hp,feet,Basis\n5,100,x\n", 2, "",
         "list.csv:1: column 'Basis' would be overwritten by a result column; rename it\n"},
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
         "list.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
         "horsepower or size hp); name it with --hp-column\n"},
        {"two horsepower columns", "hp,Horsepower,feet\n", 2, "",
         "list.csv:1: more than one horsepower column (hp, horsepower, motor hp, hp rating, "
         "rating, motor horsepower or size hp)\n"},
        {"no length column", "hp;len\n", 2, "",
         "list.csv:1: no length column (feet, ft, length, run length, distance, circuit length or "
         "run); name it with --feet-column\n"},
        {"two length columns", "hp,ft,feet\n", 2, "",
         "list.csv:1: more than one length column (feet, ft, length, run length, distance, circuit "
         "length or run)\n"},
        {"a header without a delimiter has one column", "hp feet\n", 2, "",
         "list.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
         "horsepower or size hp); name it with --hp-column\n"},
        // The built-in basis leaves no condition of the NEC basis unread.
        {"a condition column needs the NEC basis", "tag,hp,feet,Raceway\nM1,5,100,pvc\n", 2, "",
         "list.csv:1: column 'Raceway' needs --code nec2023\n"},
        {"under any of its spellings", "hp,feet,note,MAX-DROP\n5,100,,\n", 2, "",
         "list.csv:1: column 'MAX-DROP' needs --code nec2023\n"},
        {"the nameplate is the user's own on the built-in basis",
         "hp,feet,nameplate_a,service_factor\n5,100,7,1.15\n", 0,
         "hp,feet,nameplate_a,service_factor," + header + "\n5,100,7,1.15," + five + "\n", ""},
        {"an empty input", "", 2, "", "list.csv: the file is empty\n"},
    };
    return table;
}

TEST(ScheduleCsv, Shapes) {
    for (const shape& s : shapes()) {
        // The default block is larger than any input in this table.
        const run whole = schedule(s.input);
        EXPECT_EQ(whole.status, s.status) << s.name;
        EXPECT_EQ(whole.out, s.out) << s.name;
        EXPECT_EQ(whole.err, s.err) << s.name;
        // The second run is compared with the first, not with the table. A wrong expectation then
        // fails once, and a failure here means that the result depends on where the reads were
        // cut.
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
    // Column names chosen by the user, horsepower first and length second. An empty one falls back
    // on the built-in names, so {"rating", {}} chooses the horsepower column and still finds
    // `feet` unaided. `schedule` fills in the refusals.
    motor460::schedule_columns columns;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// 7.5 hp at 100 ft: 1.52 A/hp, 11.4 A, 14.25 A: 14awg; 11.4 x 0.1 x 2.7 x
// 1.732 = 5.331 V, 1.159 %; Nema 1. Future 10 hp as for five_at_100.
std::string seven_and_a_half_at_100(char d) {
    // The percentage is the drop over 460 V: 5.331 / 460 is 1.159 %, which three digits show as
    // 1.16. The future half equals that of 5 hp because 10 is the next step above both ratings.
    return joined({fig("11.4", d), "14awg", three_quarter_inch, "Nema 1", fig("5.33", d),
                   fig("1.16", d), "10", "Nema 1", "12awg", three_quarter_inch, "14",
                   fig("4.12", d), fig("0.896", d), "built-in tables", "ok"},
                  d);
}

// 1.5 hp at 100 ft: 1.7 A/hp, 2.55 A; 2.55 x 0.1 x 2.7 x 1.732 = 1.192 V,
// 0.259 %; Nema 0. Future 5 hp: 7.6 A, 3.554 V, 0.773 %.
std::string one_and_a_half_at_100(char d) {
    // Here the future motor is 5 hp, not 10, so its cells repeat the first half of `five_at_100`:
    // 7.6 A, 3.55 V and 0.773 %, still on 14awg and Nema 0.
    return joined({fig("2.55", d), "14awg", three_quarter_inch, "Nema 0", fig("1.19", d),
                   fig("0.259", d), "5", "Nema 0", "14awg", three_quarter_inch, fig("7.6", d),
                   fig("3.55", d), fig("0.773", d), "built-in tables", "ok"},
                  d);
}

// A blank record of `fields` input fields as written: every field empty.
std::string blank_row(std::size_t fields, char d = ',') {
    // A row of n columns has n - 1 delimiters. For two input fields that is 17 columns and 16
    // commas. The result cell is empty too, which sets a blank row apart from an unusable one.
    return std::string(fields + 15 - 1, d);
}

TEST(ScheduleCsv, SpreadsheetShapes) {
    // Chosen names are matched without regard to case or surrounding spaces, and the notice quotes
    // the name as the file spells it, trimmed: " motor hp " is found for "Motor HP" and reported
    // as 'motor hp'.
    const motor460::schedule_columns motor_hp{"Motor HP", "length (ft)"};
    // Several cases pin down when result columns in the input may be replaced: the complete set,
    // each name once, with or without `basis`. One missing or one twice makes them the user's own,
    // and the run is refused naming the first of them in the file. The case that lacks one cuts
    // ",result" off the end of `header`.
    const std::vector<sheet_case> cases{
        {"the user's column names, in any case and with spaces", motor_hp,
         "Tag, motor hp ,LENGTH (FT)\nM1,5,100\n", 0,
         "Tag, motor hp ,LENGTH (FT)," + header + "\nM1,5,100," + five + "\n",
         "list.csv: hp from 'motor hp', feet from 'LENGTH (FT)'\n"},
        {"a chosen name replaces the built-in ones",
         {"rating", {}},
         "hp,rating,feet\n3,5,100\n",
         0,
         "hp,rating,feet," + header + "\n3,5,100," + five + "\n",
         "list.csv: hp from 'rating'\n"},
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
         "list.csv: hp from 'Motor HP', feet from 'Length (ft)'\n"},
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
        {"an earlier run without inch marks or basis is sized again",
         {},
         "hp,feet," + header_without_basis +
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
         "hp;feet;" + result_names(';') + "\n1.007,5;100;" + std::string(14, ';') +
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
        // Both sizes are written as std::size_t because the elements of a braced list must share
        // one type for the loop to deduce it.
        for (const std::size_t block : {std::size_t{65536}, std::size_t{1}}) {
            const run r = schedule(c.input, block, c.columns);
            EXPECT_EQ(r.status, c.status) << c.name;
            EXPECT_EQ(r.out, c.out) << c.name;
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
}

// A run's output already holds the full set of result columns, so the second run must drop them
// and append the same ones again. Unusable records keep their input cells, fail for the same
// reason and give the same status.
TEST(ScheduleCsv, OwnOutputGivesTheSameOutput) {
    for (const shape& s : shapes()) {
        // With status 2 the output is empty or stops at the bad record, so there is no complete
        // file to feed back.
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
    // The message is the same for each rejected case, however far over the limit the record is.
    const std::string too_long = "list.csv:3: record longer than 1048576 bytes\n";
    struct {
        const char* name;
        std::size_t record_bytes;
        // Empty for a long record that ends with the input. With "\r\n", an accepted record has
        // 1048577 bytes before the LF, so counting the CR would wrongly reject it.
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
        // The six bytes of "5,100," and the note together make up the record: for exactly 1 MiB
        // the note is 1048570 bytes long.
        const std::string note(c.record_bytes - 6, 'n');
        std::string input = before;
        input.append("5,100,").append(note).append(c.line_end);
        // A short record after the long one shows that reading goes on after an accepted record
        // and that nothing more is written after a rejected one. Without a line end it would
        // become part of the long record, so it is left out.
        if (!c.line_end.empty()) {
            input += "5,100,ok\n";
        }
        const run r = schedule(input);
        if (c.read) {
            // The output's line ends are the header's; without a line end the
            // long record is the last.
            std::string out = written;
            // With the results appended, this output record is itself over 1 MiB. The limit
            // applies to what is read, not to what is written.
            out.append("5,100,").append(note).append(",").append(five).append("\n");
            if (!c.line_end.empty()) {
                out.append("5,100,ok,").append(five).append("\n");
            }
            EXPECT_EQ(r.status, 0) << c.name;
            EXPECT_EQ(r.err, "") << c.name;
            // Compared as a bool, because EXPECT_EQ would print both texts, each over a megabyte,
            // on a failure.
            EXPECT_TRUE(r.out == out) << c.name;
        } else {
            EXPECT_EQ(r.status, 2) << c.name;
            EXPECT_EQ(r.err, too_long) << c.name;
            EXPECT_TRUE(r.out == written) << c.name;
        }
    }
}

TEST(ScheduleCsv, FailedReadEndsTheRunNamingTheFile) {
    // The last argument makes the input fail instead of ending normally. What was written before
    // the failure is not checked, only the status and the message.
    memory_input in("hp,feet\n5,100\n", 65536, true);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 2);
    EXPECT_EQ(err.text(), "list.csv: Input/output error\n");
}

TEST(ScheduleCsv, FailedWriteIsNoSuccess) {
    // Each output record takes 99 bytes, so the full output is close to 990,000 bytes, well beyond
    // the largest room tried below.
    std::string input = "hp,feet\n";
    for (int i = 0; i < 10000; ++i) {
        input += "5,100\n";
    }
    // With room for 0 or 100 bytes the first large block already fails. With 200000, whole blocks
    // of 64 KiB fit first, so the failure comes in the middle of the run and must still reach the
    // status.
    for (const std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{200000}}) {
        memory_input in(input);
        memory_output out(room);
        memory_output err;
        motor460::builtin_basis basis;
        EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 2) << room;
        // The message names standard output and not list.csv, since the input was not at fault. It
        // must appear once, even though more records were waiting when the write failed.
        EXPECT_EQ(err.text(), "standard output: No space left on device\n") << room;
    }
}

TEST(ScheduleCsv, OutputLeavesInLargeBlocks) {
    std::string input = "hp,feet\n";
    for (int i = 0; i < 20000; ++i) {
        input += "5,100\n";
    }
    // Reads of 4096 bytes are far smaller than the expected writes, so the size of the one cannot
    // stand in for the size of the other.
    memory_input in(input, 4096);
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    // Asserted before the count of writes, because a run that stopped early would write little and
    // meet the bound without showing anything.
    ASSERT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 0);
    // Blocks of at least 64 KiB, whatever the reads gave.
    EXPECT_LE(out.writes(), out.text().size() / 65536 + 1);
}

} // namespace

// Files as users' programs save them: UTF-16 from "Unicode Text", old Mac
// line ends, mixed line ends, files with nothing or only a header. UTF-16
// becomes UTF-8 with a mark; the output's line end is the header's.
namespace users_files {

// Which byte of a UTF-16 unit comes first in the file.
enum class order : std::uint8_t { little, big };

// Units as UTF-16 bytes; units rather than a text, so that a case can hold
// a surrogate without its partner.
std::string utf16(std::u16string_view units, order o) {
    std::string bytes;
    for (const char16_t u : units) {
        const auto low = static_cast<char>(u & 0xFFU);
        const auto high = static_cast<char>(u >> 8U);
        // The mark goes through the same conversion as the text: U+FEFF becomes FF FE in little
        // order and FE FF in big, which is how a reader can tell the two apart. No mark is added
        // here, so a case that wants one has to begin with it.
        bytes += o == order::big ? high : low;
        bytes += o == order::big ? low : high;
    }
    return bytes;
}

std::u16string with(std::u16string_view before, char16_t unit, std::u16string_view after) {
    std::u16string units(before);
    units += unit;
    units += after;
    return units;
}

// These two would form a valid pair, U+1F400, if they stood next to each other in this order. The
// cases use one at a time, so each is unpaired.
constexpr char16_t high_surrogate = 0xD83D;
constexpr char16_t low_surrogate = 0xDC00;
// U+FEFF in UTF-8. Output expected from UTF-16 input starts with it, although the input's own mark
// was in another encoding.
const std::string mark = "\xEF\xBB\xBF";
// In UTF-16 each ASCII character has a zero byte beside it, so a header such as "hp,feet" is full
// of NULs in either order. With no mark to give the order, the file is refused before anything is
// written.
const std::string no_mark = "list.csv:1: NUL bytes in the first line: this looks like UTF-16 "
                            "without a byte-order mark; save it as CSV UTF-8, or as Unicode Text "
                            "(UTF-16 with the mark)\n";
// A notice and not an error: it goes with status 0, and the header is still written with its
// result columns.
const std::string no_motor = "list.csv: no motor found under the header\n";

struct file_case {
    // Owned, unlike the name in `shape`, because the byte order is put in front of it when the
    // table is built.
    std::string name;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// The same text in either byte order gives the same output.
struct utf16_case {
    const char* name;
    // The whole text including its mark, if the case has one.
    std::u16string units;
    std::string after; // bytes after the units
    int status;
    std::string out;
    std::string err;
};

// Builds the table in two parts: the UTF-16 cases, each written out in both byte orders with the
// same expected output, then the cases given directly as bytes. In the surrogate and half-unit
// cases the good records before the fault are still expected in the output, and the line reported
// is that of the bad unit, even inside a quoted field.
std::vector<file_case> files() {
    // U+1F527 is D83D DD27 in UTF-16, F0 9F 94 A7 in UTF-8; U+00E9 is C3 A9
    // and U+20AC E2 82 AC.
    const std::vector<utf16_case> utf16_cases{
        {"Unicode Text: tabs and CR LF", u"\uFEFFTag\tHP\tFeet\r\nM1\t5\t100\r\n", "", 0,
         mark + "Tag\tHP\tFeet\t" + result_names('\t') + "\r\nM1\t5\t100\t" + five_at_100('\t') +
             "\r\n",
         ""},
        {"a surrogate pair in a tag", u"\uFEFFtag,hp,feet\n\U0001F527 caf\u00E9 \u20AC,5,100\n", "",
         0,
         mark + "tag,hp,feet," + header + "\n\xF0\x9F\x94\xA7 caf\xC3\xA9 \xE2\x82\xAC,5,100," +
             five + "\n",
         ""},
        {"a low surrogate alone",
         with(u"\uFEFFtag,hp,feet\nA,5,100\nB", low_surrogate, u",5,100\n"), "", 2,
         mark + "tag,hp,feet," + header + "\nA,5,100," + five + "\n",
         "list.csv:3: unpaired surrogate in the UTF-16 text\n"},
        {"a high surrogate before a letter, on a quoted field's second line",
         with(u"\uFEFFtag,hp,feet\n\"A\n", high_surrogate, u"x\",5,100\n"), "", 2,
         mark + "tag,hp,feet," + header + "\n",
         "list.csv:3: unpaired surrogate in the UTF-16 text\n"},
        {"a high surrogate at the end", with(u"\uFEFFhp,feet\r\n5,100\r\n", high_surrogate, u""),
         "", 2, mark + "hp,feet," + header + "\r\n5,100," + five + "\r\n",
         "list.csv:3: unpaired surrogate in the UTF-16 text\n"},
        {"half a unit at the end", u"\uFEFFhp,feet\n5,100\n", "5", 2,
         mark + "hp,feet," + header + "\n5,100," + five + "\n",
         "list.csv:3: the UTF-16 text ends in half a character\n"},
        {"no mark", u"hp,feet\r\n5,100\r\n", "", 2, "", no_mark},
        {"a mark and nothing else", u"\uFEFF", "", 2, "", "list.csv: the file is empty\n"},
        {"a header alone, without its line end", u"\uFEFFhp\tfeet", "", 0,
         mark + "hp\tfeet\t" + result_names('\t') + "\n", no_motor},
    };
    std::vector<file_case> table;
    for (const utf16_case& c : utf16_cases) {
        for (const order o : {order::little, order::big}) {
            // `after` is joined on after the conversion, so the single "5" stays one byte in
            // either order and leaves half a unit at the end.
            table.push_back({std::string(o == order::big ? "UTF-16 BE, " : "UTF-16 LE, ") + c.name,
                             utf16(c.units, o) + c.after, c.status, c.out, c.err});
        }
    }
    const std::vector<file_case> bytes{
        {"CR alone", "tag,hp,feet\rM1,5,100\r", 0,
         "tag,hp,feet," + header + "\rM1,5,100," + five + "\r", ""},
        // Line 2 is empty, the quoted CR ends line 3, the bad length is on 5.
        {"CR alone: empty lines, a quoted CR and the line of an error",
         "hp,feet,note\r\r5,100,\"a\rb\"\r5,x,\r", 1,
         "hp,feet,note," + header + "\r\r5,100,\"a\rb\"," + five + "\r5,x,," +
             unusable("error: length not a number") + "\r",
         "motor460: list.csv: 1 of 2 records not sized; the first, line 5: length not a number\n"},
        {"CR alone at the end of the input", "hp,feet\n5,100\r", 0,
         "hp,feet," + header + "\n5,100," + five + "\n", ""},
        {"mixed line ends: the header's for every record", "hp,feet\r\n5,100\n5,100\r\r5,9\r\n", 1,
         "hp,feet," + header + "\r\n5,100," + five + "\r\n5,100," + five + "\r\n\r\n5,9," +
             unusable("error: length under 10 feet") + "\r\n",
         "motor460: list.csv: 1 of 3 records not sized; the first, line 5: length under 10 "
         "feet\n"},
        {"mixed line ends after an LF header", "hp,feet\n5,100\r\n5,100\r", 0,
         "hp,feet," + header + "\n5,100," + five + "\n5,100," + five + "\n", ""},
        {"NUL bytes after the first line are data", std::string("hp,feet\n5,100\0\n", 15), 1,
         "hp,feet," + header + "\n5," + std::string("100\0", 4) + "," +
             unusable("error: length not a number") + "\n",
         "motor460: list.csv: 1 of 1 record not sized; the first, line 2: length not a number\n"},
        {"after a UTF-8 mark NUL bytes in the first line are data",
         mark + "hp,feet,n" + '\0' + "\n5,100,\n", 0,
         mark + "hp,feet,n" + '\0' + "," + header + "\n5,100,," + five + "\n", ""},
        {"a UTF-8 mark and nothing else", mark, 2, "", "list.csv: the file is empty\n"},
        // Unquoted, the output would start with a mark and read back otherwise.
        {"a quoted first name that begins like a mark stays quoted",
         "\"\xFE\xFFtag\",hp,feet\n,5,100\n", 0,
         "\"\xFE\xFFtag\",hp,feet," + header + "\n,5,100," + five + "\n", ""},
        {"after the input's own mark it needs no quotes",
         mark + "\"\xFF\xFEtag\",hp,feet\n,5,100\n", 0,
         mark + "\xFF\xFEtag,hp,feet," + header + "\n,5,100," + five + "\n", ""},
        {"half a mark is data", "\xEF\xBB", 2, "",
         "list.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
         "horsepower or size hp); name it with --hp-column\n"},
        {"a header alone", "tag,hp,feet\r\n", 0, "tag,hp,feet," + header + "\r\n", no_motor},
        {"a header and blank lines", "hp,feet\n\n,\n", 0,
         "hp,feet," + header + "\n\n" + blank_row(2) + "\n", no_motor},
    };
    table.insert(table.end(), bytes.begin(), bytes.end());
    return table;
}

} // namespace users_files

TEST(ScheduleCsv, UsersFiles) {
    for (const users_files::file_case& s : users_files::files()) {
        // Reads of 3 bytes end in the middle of two-byte units and four-byte pairs, at a place
        // that shifts from one read to the next; reads of 1 split everything.
        for (const std::size_t block : {std::size_t{65536}, std::size_t{1}, std::size_t{3}}) {
            const run r = schedule(s.input, block);
            EXPECT_EQ(r.status, s.status) << s.name << ", reads of " << block;
            EXPECT_EQ(r.out, s.out) << s.name << ", reads of " << block;
            EXPECT_EQ(r.err, s.err) << s.name << ", reads of " << block;
        }
        // The output, UTF-8 whatever the input was, reads back as itself.
        if (s.status != 2) {
            // Only the output is compared. It holds what the first run settled on, its mark and
            // the header's line end, so a second run has nothing left to change.
            EXPECT_EQ(schedule(s.out).out, s.out) << s.name << ", run again";
        }
    }
}

// Many blocks of UTF-16, in either order and in reads of any size, give what
// the same text in UTF-8 with a mark gives.
TEST(ScheduleCsv, LongUtf16IsReadAsItsUtf8) {
    // The two texts are built side by side and must stay equal character for character, since the
    // UTF-8 run supplies the expected result for the UTF-16 ones.
    std::string utf8 = users_files::mark + "tag,hp,feet\r\n";
    std::u16string utf16 = u"\uFEFFtag,hp,feet\r\n";
    for (int i = 0; i < 20000; ++i) {
        utf8 += "\xF0\x9F\x94\xA7 caf\xC3\xA9,5,100\r\n";
        utf16 += u"\U0001F527 caf\u00E9,5,100\r\n";
    }
    utf8 += "\xF0\x9F\x94\xA7,5,9\r\n";
    utf16 += u"\U0001F527,5,9\r\n";
    const run expected = schedule(utf8);
    // Checked first, because comparing the other runs with a wrong reference would prove nothing.
    ASSERT_EQ(expected.status, 1);
    ASSERT_EQ(expected.err, "motor460: list.csv: 1 of 20001 records not sized; the first, line "
                            "20002: length under 10 feet\n");
    for (const auto o : {users_files::order::little, users_files::order::big}) {
        const std::string input = users_files::utf16(utf16, o);
        // The bound is 524288 bytes. A repeated record has 15 units, or 30 bytes, so the input
        // comes to 600044 bytes; a shorter text would no longer cross the boundaries this test is
        // about.
        ASSERT_GT(input.size(), std::size_t{4} << 17U); // several of the reader's blocks
        // 4093 and 7 are odd, so reads keep ending between the two bytes of a unit.
        for (const std::size_t block : {std::size_t{65536}, std::size_t{4093}, std::size_t{7}}) {
            const run r = schedule(input, block);
            EXPECT_EQ(r.status, expected.status) << block;
            EXPECT_TRUE(r.out == expected.out) << block;
            EXPECT_EQ(r.err, expected.err) << block;
        }
    }
}

// What the page is given to word its own summary with.
TEST(ScheduleCsv, TallyOfTheRecords) {
    memory_input in("tag,hp,feet\nA,5,100\n\nB,5,x\nC,600,100\n,,\n");
    memory_output out;
    memory_output err;
    motor460::builtin_basis basis;
    motor460::schedule_tally tally;
    EXPECT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis, {}, tally), 1);
    EXPECT_EQ(tally.motors, 3U);
    EXPECT_EQ(tally.not_sized, 2U);
    EXPECT_EQ(tally.first_line, 4U);
    // The reason is B's, not the later one of C, and comes without the "error: " that the result
    // column puts before it.
    EXPECT_EQ(tally.first_reason, "length not a number");
    // The same sentence the run writes to its error stream, but without the leading "motor460: ".
    EXPECT_EQ(motor460::not_sized_summary("list.csv", tally),
              "list.csv: 2 of 3 records not sized; the first, line 4: length not a number");
}

// The basis cell is written from what was kept of it while it repeats; it
// must still come out as any other field would.
TEST(ScheduleCsv, RepeatedFieldIsWrittenAsAnyField) {
    // Hides the `shape` of the table above within this test.
    struct shape {
        char delimiter;
        std::string_view expected;
    };
    const std::vector<shape> shapes{
        {',', "m,\"NEC 2023: a, b\"\r\nm,\"NEC 2023: a, b\"\r\nm,\"say \"\"x\"\"\"\r\n"
              "m,built-in tables\r\nm,\r\nm,\"NEC 2023: a, b\"\r\n"},
        {';', "m;NEC 2023: a, b\r\nm;NEC 2023: a, b\r\nm;\"say \"\"x\"\"\"\r\n"
              "m;built-in tables\r\nm;\r\nm;NEC 2023: a, b\r\n"},
    };
    for (const shape& s : shapes) {
        memory_output out;
        motor460::csv_writer writer(out, s.delimiter, "\r\n");
        // The order matters: a repeat, a change to a cell with quotes, a plain one, an empty one
        // that must not reuse the last text, and finally the first cell again after others have
        // taken its place. The first cell has a comma, so it is quoted in one list and not in the
        // other.
        for (const std::string_view cell : {"NEC 2023: a, b", "NEC 2023: a, b", "say \"x\"",
                                            "built-in tables", "", "NEC 2023: a, b"}) {
            // An ordinary field goes first so that `repeated_field` has to write the delimiter
            // before its cell as well, even when the cell is empty.
            writer.field("m");
            writer.repeated_field(cell);
            writer.end_record();
        }
        // The writer may still hold the records, so they have to be flushed before the text is
        // looked at.
        ASSERT_TRUE(writer.flush());
        EXPECT_EQ(out.text(), s.expected) << s.delimiter;
    }
}
