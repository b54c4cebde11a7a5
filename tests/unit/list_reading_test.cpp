// Lists as engineers write them, in-process: headings with units and other
// names, headings that look like a column's, title rows, values in their
// heading's unit, decimal commas both ways and workbooks refused.
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/record.hpp"
#include "feeder/run.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/headings.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::input_column;

// Every column a list may have on the NEC basis, the motor's first.
std::vector<input_column> every_column() {
    std::vector<input_column> all(motor460::motor_columns.begin(), motor460::motor_columns.end());
    const auto nec = motor460::nec_input_columns();
    all.insert(all.end(), nec.begin(), nec.end());
    return all;
}

// The columns a heading names, with the unit it gives.
std::vector<std::string> read_as(std::string_view heading) {
    std::vector<std::string> names;
    for (const input_column& column : every_column()) {
        if (const auto m = motor460::heading_names(heading, column)) {
            names.push_back(std::string(column.name) + (m->unit.empty() ? "" : " in " + m->unit));
        }
    }
    return names;
}

TEST(ListHeadings, NamesUnitsAndOtherHeadings) {
    const struct {
        std::string_view heading;
        std::vector<std::string> columns;
    } cases[] = {
        {"HP", {"hp"}},
        {"Motor HP", {"hp"}},
        {"Size_HP", {"hp"}},
        {"Rating (hp)", {"hp in hp"}},
        {"Length (ft)", {"feet in ft"}},
        {"Run length, ft", {"feet in ft"}},
        {"Circuit  Length [feet]", {"feet in feet"}},
        {"Ambient [\u00b0F]", {"ambient in f"}},
        {"Ambient Temp (deg C)", {"ambient in c"}},
        {"Temperature, \u00b0C", {"ambient in c"}},
        {"Voltage drop limit (%)", {"max_drop in %"}},
        {"Service Factor", {"service_factor"}},
        {"FLA (A)", {"nameplate_a in a"}},
        {"Breaker type", {"breaker_type"}},
        {"OCPD-type", {"breaker_type"}},
        {"Fuse class", {"fuse_type"}},
        {"Design letter", {"design"}},
        {"Conductor material", {"metal"}},
        {"Wire type", {"wire"}},
        {"Conduit type", {"raceway"}},
        {"Terminal temperature (\u00b0C)", {"terminals in c"}},
        {"Power factor", {"pf"}},
        // A unit the column does not know, or a word that is not a heading.
        {"Length (m)", {}},
        {"Ambient (K)", {}},
        {"HP (kW)", {}},
        {"Breaker", {}},
        {"Cable", {}},
        {"Tag", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_as(c.heading), c.columns) << c.heading;
    }
}

// The README and the manual list every column's headings as the program
// reads them, one table row a column.
TEST(ListHeadings, TheDocumentsListThemAsRead) {
    for (const char* document : {"README.md", "docs/manual.md"}) {
        std::ifstream in(std::string(MOTOR460_SOURCE_DIR) + "/" + document);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        for (const input_column& column : every_column()) {
            std::string row =
                "| `" + std::string(column.name) + "` | `" + std::string(column.name) + "`";
            for (const std::string_view also : column.also) {
                row += ", `" + std::string(also) + "`";
            }
            EXPECT_NE(text.find(row + " |\n"), std::string::npos) << document << ": " << row;
        }
    }
}

TEST(ListHeadings, LookAlikesOfAColumn) {
    const struct {
        std::string_view heading;
        std::vector<std::string_view> like;
    } cases[] = {
        {"Breaker", {"breaker_type"}},
        {"Cable", {"metal"}},
        {"Amb. temp", {"ambient"}},
        {"Conduit", {"raceway"}},
        {"Condiut", {"raceway"}},
        {"Insulaton", {"wire"}},
        {"Motor kW", {"hp"}},
        {"Tag", {}},
        {"Location", {}},
        {"Description", {}},
        {"Voltage", {}},
        {"Notes", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> like;
        for (const input_column& column : every_column()) {
            if (motor460::looks_like(c.heading, column)) {
                like.push_back(column.name);
            }
        }
        EXPECT_EQ(like, c.like) << c.heading;
    }
}

struct run {
    int status;
    std::string out;
    std::string err;
};

run sized(std::string_view input, const motor460::list_reading& reading = {},
          std::size_t block = 65536) {
    motor460::nec_basis basis{motor460::nec2023::options{}};
    motor460::memory_input in(input, block);
    motor460::memory_output out;
    motor460::memory_output err;
    motor460::schedule_columns columns;
    columns.reading = reading;
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis, columns);
    return {status, out.text(), err.text()};
}

using rows = std::vector<std::vector<std::string>>;

// A sized list's records from its header on, each field with decimal commas
// read as points where it is a figure.
rows records_of(std::string_view text, std::size_t title_rows = 0) {
    motor460::memory_input in(text);
    motor460::csv_reader reader(in);
    rows all;
    std::size_t row = 0;
    while (reader.next() == motor460::csv_reader::outcome::record) {
        if (row++ < title_rows) {
            continue;
        }
        if (all.empty()) {
            reader.header_found();
        }
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < reader.fields(); ++i) {
            std::string f(reader.field(i));
            const bool figure = !f.empty() && std::all_of(f.begin(), f.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == ',' || c == '-';
            }) && std::count(f.begin(), f.end(), ',') == 1;
            if (figure) {
                std::replace(f.begin(), f.end(), ',', '.');
            }
            fields.push_back(f);
        }
        all.push_back(fields);
    }
    return all;
}

// The result columns of each record: what follows the input's `inputs` fields.
rows results_of(const rows& records, std::size_t inputs) {
    rows out;
    for (const auto& r : records) {
        out.emplace_back(r.begin() + static_cast<std::ptrdiff_t>(std::min(inputs, r.size())),
                         r.end());
    }
    return out;
}

// An engineer's list and its twin in the program's own headings and forms
// give the same figures: the headings with units, the ambient in the
// heading's F, decimal commas in every number column.
TEST(ListReading, AnEngineersListSizesAsItsCanonicalTwin) {
    const std::string engineers = "Pump station motor list;;;;;;;\r\n"
                                  ";;;;;;;\r\n"
                                  "Tag;Motor HP;Length (ft);Ambient (F);FLA (A);Service factor;"
                                  "Power factor;Voltage drop limit (%)\r\n"
                                  "P-1;30;200;113;40,2;1,15;0,9;2,5\r\n"
                                  "P-2;7,5;150;104;;;;\r\n"
                                  "P-3;1,5;80;;2,6;1;0,8;\r\n";
    const std::string twin = "tag,hp,feet,ambient,nameplate_a,service_factor,pf,max_drop\n"
                             "P-1,30,200,113F,40.2,1.15,0.9,2.5\n"
                             "P-2,7.5,150,104F,,,,\n"
                             "P-3,1.5,80,,2.6,1,0.8,\n";
    const run e = sized(engineers);
    const run t = sized(twin);
    ASSERT_EQ(e.status, 0) << e.err;
    ASSERT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(results_of(records_of(e.out, 2), 8), results_of(records_of(t.out), 8));
    // The title comes back as it was, and the figures in decimal commas.
    EXPECT_TRUE(e.out.starts_with("Pump station motor list;;;;;;;\r\n;;;;;;;\r\nTag;")) << e.out;
    EXPECT_FALSE(std::regex_search(e.out, std::regex(";[0-9]+\\.[0-9]+[;\r]"))) << e.out;
    EXPECT_EQ(e.err, "list.csv: hp from 'Motor HP', feet from 'Length (ft)', ambient from "
                     "'Ambient (F)' in F, nameplate_a from 'FLA (A)', pf from 'Power factor', "
                     "max_drop from 'Voltage drop limit (%)'\n");
}

std::string fixture(std::string_view name) {
    std::ifstream in(std::string(MOTOR460_SOURCE_DIR) + "/tests/lists/" + std::string(name),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pump station's 41 motors as its engineer keeps them (a title, `;` and
// decimal commas, units in the headings, their own words in the cells) and
// as the program's own headings and words write them: every figure alike,
// the schedule's and the feeder's, each motor on its own conditions.
TEST(ListReading, APumpStationListAndItsCanonicalTwin) {
    const std::string engineers = fixture("pump_station.csv");
    const std::string twin = fixture("pump_station_canonical.csv");
    const run e = sized(engineers);
    const run t = sized(twin);
    EXPECT_EQ(e.status, t.status) << e.err;
    constexpr std::size_t inputs = 17;
    const rows sized_e = results_of(records_of(e.out, 3), inputs);
    const rows sized_t = results_of(records_of(t.out), inputs);
    ASSERT_EQ(sized_e.size(), 43U);
    EXPECT_EQ(sized_e, sized_t);
    EXPECT_TRUE(e.out.starts_with("Pump station PS-3 motor list;;;;;;;;;;;;;;;;\r\nRev "
                                  "B;;;;;;;;;;;;;;;;\r\n;;;;;;;;;;;;;;;;\r\nTag;"));
    EXPECT_EQ(e.err,
              "list.csv: hp from 'Motor HP', feet from 'Length (ft)', ambient from "
              "'Ambient (\u00b0C)' in C, metal from 'Conductor material', wire from "
              "'Insulation', raceway from 'Conduit type', terminals from 'Termination "
              "rating', design from 'Motor design', nameplate_a from 'FLA (A)', pf from 'Power "
              "factor', max_drop from 'Voltage drop limit (%)'\n");
    // P-141, 30 hp at 45 C on copper THHN: 40 A, 125 % is 50 A; 8 AWG's 55 A
    // x 0.87 = 47.85 A is short of it, 6 AWG's 75 A x 0.87 = 65.25 A and its
    // 65 A at 75 C terminals carry it.
    EXPECT_EQ(sized_e.back().at(1), "6awg");

    const auto feeder = [](const std::string& list) {
        motor460::memory_input in(list);
        motor460::memory_output out;
        motor460::memory_output err;
        motor460::nec_feeder sizer(motor460::nec2023::options{});
        motor460::feeder_request request;
        request.feet = 200;
        const int status = motor460::run_feeder(in, "list.csv", out, err, sizer, request);
        return run{status, out.text(), err.text()};
    };
    const run fe = feeder(engineers);
    const run ft = feeder(twin);
    EXPECT_EQ(fe.status, ft.status);
    EXPECT_FALSE(fe.out.empty());
    // The same working but for the lines, which the title moves by three.
    const auto lines_left_out = [](const std::string& working) {
        return std::regex_replace(working, std::regex(R"( \(line [0-9]+\))"), "");
    };
    EXPECT_EQ(lines_left_out(fe.out), lines_left_out(ft.out));
    EXPECT_NE(fe.out.find("P-101 (line 5): "), std::string::npos) << fe.out;
}

TEST(ListReading, TitleRowsAndTheHeaderRow) {
    const struct {
        const char* name;
        std::string input;
        motor460::list_reading reading;
        int status;
        std::string out_starts; // or the whole error
        std::string err;
    } cases[] = {
        {"a title of its own delimiters stays as it was",
         "Plant 3, Area 2\r\n\r\n\"Rev \"\"B\"\"\";;\r\nhp;feet\r\n5;100\r\n",
         {},
         0,
         "Plant 3, Area 2\r\n\r\n\"Rev \"\"B\"\"\";;\r\nhp;feet;fla_a;",
         ""},
        {"the header named outright",
         "hp,feet\n10,100\nhp,feet\n5,100\n",
         {3, std::nullopt, false},
         0,
         "hp,feet\n10,100\nhp,feet,fla_a,",
         ""},
        {"a header row past the end",
         "hp,feet\n5,100\n",
         {3, std::nullopt, false},
         2,
         "",
         "list.csv: the file has no row 3\n"},
        {"a header row without a horsepower column",
         "x\nhp,feet\n",
         {1, std::nullopt, false},
         2,
         "",
         "list.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
         "horsepower or size hp); name it with --hp-column\n"},
        {"no header among the first 20 rows",
         std::string(20, '\n') + "hp,feet\n5,100\n",
         {},
         2,
         "",
         "list.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
         "horsepower or size hp); name it with --hp-column\n"},
        {"the header in the 20th row",
         std::string(19, '\n') + "hp,feet\n5,100\n",
         {},
         0,
         std::string(19, '\n') + "hp,feet,fla_a,",
         ""},
    };
    for (const auto& c : cases) {
        for (const std::size_t block : {std::size_t{65536}, std::size_t{1}}) {
            const run r = sized(c.input, c.reading, block);
            EXPECT_EQ(r.status, c.status) << c.name;
            EXPECT_TRUE(r.out.starts_with(c.out_starts)) << c.name << "\n" << r.out;
            EXPECT_EQ(r.out.empty(), c.out_starts.empty()) << c.name;
            EXPECT_EQ(r.err, c.err) << c.name;
        }
    }
}

TEST(ListReading, ValuesInTheirHeadingsUnit) {
    // A bare value is in the heading's F, as the twin's 113F; a value with
    // a unit of its own is read in it, one in the other scale refused.
    const run f = sized("hp,feet,Ambient (F)\n30,200,113\n30,200,45 C\n30,200,113 \u00b0F\n");
    const run c = sized("hp,feet,ambient\n30,200,113F\n");
    ASSERT_EQ(c.status, 0) << c.err;
    const rows twin = results_of(records_of(c.out), 3);
    const rows read = results_of(records_of(f.out), 3);
    ASSERT_EQ(read.size(), 4U);
    EXPECT_EQ(read[1], twin[1]);
    EXPECT_EQ(read[3], twin[1]);
    EXPECT_EQ(read[2].back(), "error: '45 C' in column 'Ambient (F)', which is in F");
    EXPECT_EQ(f.status, 1);
}

TEST(ListReading, DecimalStyleBothWays) {
    const struct {
        const char* name;
        std::string input;
        motor460::list_reading reading;
        std::string record; // the sized record's first fields
    } cases[] = {
        // 7.5 hp at 10 ft on the NEC basis: 11 A, 14 AWG in 1/2", Nema 1,
        // 0.509 V and 0.111 %, as the NEC schedule's tests work them.
        {"commas between semicolons", "hp;feet\n7,5;10\n", {}, "7,5;10;11;14awg;"},
        {"points between commas", "hp,feet\n7.5,10\n", {}, "7.5,10,11,14awg,"},
        {"commas outright in a comma list",
         "hp,feet\n\"7,5\",10\n",
         {std::nullopt, true, false},
         "\"7,5\",10,11,14awg,\"1/2\"\"\",Nema 1,\"0,509\",\"0,111\""},
        {"a length with a decimal comma", "hp;feet\n7,5;10,0\n", {}, "7,5;10,0;11;14awg;"},
        {"points outright in a semicolon list",
         "hp;feet\n7.5;10\n",
         {std::nullopt, false, false},
         "7.5;10;11;14awg;\"1/2\"\"\";Nema 1;0.509;0.111"},
    };
    for (const auto& c : cases) {
        const run r = sized(c.input, c.reading);
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        const std::size_t second = r.out.find('\n') + 1;
        EXPECT_EQ(r.out.substr(second, c.record.size()), c.record) << c.name;
    }
}

TEST(ListReading, WorkbooksAreRefusedPlainly) {
    // The second zip's bytes read as CSV open a quote they never close.
    const std::string zip("PK\x03\x04\x14\x00\x06\x00", 8);
    for (const std::string& input :
         {zip + "[Content_Types].xml", zip + ";\"xl/workbook.xml",
          std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "Root Entry"}) {
        const run r = sized(input, {}, 1);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "list.csv: this is a spreadsheet workbook, not a CSV file; save it as "
                         "CSV (UTF-8) and size that file\n");
    }
}

TEST(ListReading, HeadingsThatLookLikeAColumn) {
    const run r = sized("Tag;HP;Feet;Breaker;Cable;Amb. temp;Location;Condiut\nT1;5;100;;;;;\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "list.csv: column 'Breaker' is not read; for the breaker's type name it "
              "breaker_type (inverse or instantaneous)\n"
              "list.csv: column 'Cable' is not read; for the conductor's metal name it metal (cu "
              "or al)\n"
              "list.csv: column 'Amb. temp' is not read; for the ambient temperature name it "
              "ambient (whole degrees from -40 to 85, C by default or with C or F (-40F to "
              "185F))\n"
              "list.csv: column 'Condiut' is not read; for the raceway name it raceway (rmc, emt, "
              "pvc, imc or pvc80)\n");
    // A heading like a column that is read loses nothing; --quiet says nothing.
    EXPECT_EQ(sized("hp;feet;ambient;Amb. temp\n5;100;;\n").err, "");
    EXPECT_EQ(sized("Motor HP;feet;Cable\n5;100;\n", {std::nullopt, std::nullopt, true}).err, "");
}

} // namespace
