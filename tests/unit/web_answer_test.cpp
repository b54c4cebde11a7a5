// The page's answers in-process: a motor's report, figures and refusals, the
// conditions read as the command line reads them, a schedule and a feeder.

#include "basis/builtin/results.hpp"
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "basis/nec2023/settings.hpp"
#include "common/bases.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/memory_streams.hpp"
#include "web/basis.hpp"
#include "web/feeder_answer.hpp"
#include "web/motor_answer.hpp"
#include "web/schedule_answer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using motor460::answer_motor;
using motor460::answer_schedule;
using motor460::sizing_basis;

TEST(WebMotor, RefusalsAreTheProgramsOwnWords) {
    struct refusal_case {
        const char* hp;
        const char* feet;
        const char* hp_refusal;
        const char* feet_refusal;
    };
    const refusal_case cases[] = {
        {"500.5", "100", "Sorry! Cannot be over 500 h.p.", ""},
        {"-3/4", "100", "Sorry! Cannot be negative.", ""},
        {"five", "100", "horsepower not a number", ""},
        {"25", "9", "", "Enter a length of at least 10 feet!"},
        {"25", "5001 ft", "", "Enter a length less than 5000 feet!"},
        {"25", "99.5", "", "length not a whole number of feet"},
        {"1/0", "", "horsepower fraction over zero", "length missing"},
    };
    const std::unique_ptr<sizing_basis> basis = motor460_test::builtin_basis();
    for (const refusal_case& c : cases) {
        const auto answer = answer_motor(c.hp, c.feet, *basis);
        EXPECT_EQ(answer.hp_refusal, c.hp_refusal) << c.hp;
        EXPECT_EQ(answer.feet_refusal, c.feet_refusal) << c.feet;
        EXPECT_TRUE(answer.lines.empty());
        EXPECT_TRUE(answer.figures.empty());
    }
}

// 25 hp takes 34 A; 42.5 A needs 8 AWG; 34 x 0.3 x 0.7 x 1.732 = 12.37 V,
// 2.69 %. The future 50 hp: 65 A, 81.25 A needs 4 AWG in 1" conduit,
// 65 x 0.3 x 0.3 x 1.732 = 10.13 V, 2.2 %.
TEST(WebMotor, ReportIsOption2AfterTheLengthPrompt) {
    const std::vector<std::string> expected{
        "Calculating for a 25 h.p. motor, 300 feet (maximum) from starter.",
        "You will need to use at least 8awg copper conductors for this installation.",
        "You will need to use a Nema 2 combination starter for this motor.",
        "You will need at least 3/4\" rigid conduit.",
        "The approximate FLA will be:34A.",
        "The approximate FLVD will be 12.4V,which is 2.69%.",
        "Using a Nema 3 starter you could install a motor of upto 50 h.p.",
        "This motor would require 4awg copper conductors for this application.",
        "You would need at least 1\" rigid conduit.",
        "The approximate FLA would be:65A.",
        "The approximate FLVD would be 10.1V,which is 2.2%.",
        "You may want to install this over size equipment,",
        "to allow for future upgrade capacity!",
    };
    const auto answer = answer_motor(" 25 hp ", "300 ft", *motor460_test::builtin_basis());
    EXPECT_EQ(answer.lines, expected);
    ASSERT_EQ(answer.figures.size(), motor460::builtin_columns.size());
    EXPECT_EQ(answer.figures[1].first, "conductor");
    EXPECT_EQ(answer.figures[1].second, "8awg");
    EXPECT_EQ(answer.figures[6].second, "50");
    EXPECT_EQ(answer.figures[13].second, "built-in tables");
    EXPECT_EQ(answer.figures[14].second, "ok");
}

// The forms the prompt cannot take reach it as their value: 1-1/2 hp takes
// 1.7 A/hp, 2.55 A, shown to the report's seven digits as 1.5.
TEST(WebMotor, FractionsReachThePromptAsTheirValue) {
    const std::unique_ptr<sizing_basis> basis = motor460_test::builtin_basis();
    const auto answer = answer_motor("1-1/2", "250", *basis);
    ASSERT_GE(answer.lines.size(), 5U);
    EXPECT_EQ(answer.lines[0],
              "Calculating for a 1.5 h.p. motor, 250 feet (maximum) from starter.");
    EXPECT_EQ(answer.lines[4], "The approximate FLA will be:2.55A.");
    EXPECT_EQ(answer.lines, answer_motor("1.5", "250", *basis).lines);
}

// 500 hp at 5000 ft: no conductor keeps the drop under 13.8 V; the stop's
// line follows a blank line, as on the console.
TEST(WebMotor, TooLargeEndsTheReport) {
    const std::vector<std::string> expected{
        "Calculating for a 500 h.p. motor, 5000 feet (maximum) from starter.",
        "",
        "Error! Required conductor size too large!",
    };
    const auto answer = answer_motor("500", "5000", *motor460_test::builtin_basis());
    EXPECT_EQ(answer.lines, expected);
    EXPECT_EQ(answer.figures.back().second, "conductor too large");
}

TEST(WebBasis, ReadAsTheCommandLineReadsIt) {
    using choices = std::vector<motor460::page_choice>;
    // The NEC fields are not read on the built-in basis, refused or not.
    const auto builtin =
        motor460::read_basis(motor460::program_bases(),
                             choices{{"--code", "builtin"}, {"--terminals", "70"}, {"--pf", "9"}});
    EXPECT_NE(dynamic_cast<const motor460::builtin_basis*>(builtin.basis.get()), nullptr);
    EXPECT_EQ(builtin.problem, "");
    const auto none =
        motor460::read_basis(motor460::program_bases(), choices{{"--max-drop", "99"}});
    EXPECT_NE(dynamic_cast<const motor460::builtin_basis*>(none.basis.get()), nullptr);

    // In any order, the blanks a phone's keyboard adds taken off.
    const auto nec = motor460::read_basis(motor460::program_bases(), choices{{"--pf", " 0.9 "},
                                                                             {"--code", "nec2023"},
                                                                             {"--terminals", "60"},
                                                                             {"--conduit", "emt"},
                                                                             {"--max-drop", "5"}});
    ASSERT_NE(nec.basis, nullptr) << nec.problem;
    // The options are the ones a motor is sized on.
    const auto* const sized =
        dynamic_cast<const motor460::nec_sized*>(&nec.basis->size({25.0F, 300}, {}));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->opts.terminals, motor460::nec2023::terminal_rating::c60);
    EXPECT_EQ(sized->opts.conduit, motor460::nec2023::conduit_kind::emt);
    EXPECT_EQ(sized->opts.pf, 0.9);
    EXPECT_EQ(sized->opts.max_drop_pct, 5.0);

    // Refused in the page's words, the range and never an option, and the
    // field named so that the page writes the refusal beside it.
    struct refused {
        const char* option;
        const char* value;
        const char* problem;
    };
    const refused cases[] = {
        {"--pf", "1.5", "Enter a number from 0.5 to 1."},
        {"--pf", "", "Enter a number from 0.5 to 1."},
        {"--pf", "0,9", "Enter a number from 0.5 to 1."},
        {"--max-drop", "0", "Enter a percentage above 0, at most 10."},
        {"--max-drop", "10.5", "Enter a percentage above 0, at most 10."},
        {"--conduit", "steel", "Enter one of the listed raceways."},
        {"--code", "nec", "Choose one of the listed bases."},
    };
    for (const refused& c : cases) {
        const auto basis = motor460::read_basis(
            motor460::program_bases(),
            choices{{"--code", c.option == std::string("--code") ? c.value : "nec2023"},
                    {c.option, c.value}});
        EXPECT_EQ(basis.basis, nullptr) << c.option << " " << c.value;
        EXPECT_EQ(basis.problem, c.problem) << c.option << " " << c.value;
        EXPECT_EQ(basis.field, c.option);
        EXPECT_EQ(motor460::page_refusal(motor460::program_bases(), c.option, c.value), c.problem);
    }
    EXPECT_EQ(motor460::page_refusal(motor460::program_bases(), "--pf", "1"), "");
    EXPECT_EQ(motor460::page_refusal(motor460::program_bases(), "--max-drop", "10"), "");
}

// The page builds its panel from these: every setting the NEC basis has,
// in its order, each with a label and what it takes in the page's words.
TEST(WebBasis, PanelOffersEverySettingOfTheNecBasis) {
    const std::vector<motor460::page_setting> settings =
        motor460::page_settings(motor460::program_bases());
    std::vector<std::string> nec_options;
    for (const motor460::page_setting& s : settings) {
        EXPECT_FALSE(s.label.empty()) << s.option;
        EXPECT_FALSE(s.takes.empty()) << s.option;
        EXPECT_FALSE(s.takes.find("--") != std::string::npos) << s.takes;
        // The value shown is one the setting takes, and so is every choice.
        EXPECT_EQ(motor460::page_refusal(motor460::program_bases(), s.option, s.shown), "")
            << s.option;
        for (const motor460::setting_choice& c : s.choices) {
            EXPECT_EQ(motor460::page_refusal(motor460::program_bases(), s.option, c.value), "")
                << s.option;
            EXPECT_FALSE(c.label.empty());
        }
        if (!s.choices.empty()) {
            EXPECT_EQ(s.choices.front().value, s.shown) << s.option;
        }
        if (s.code == "nec2023") {
            nec_options.push_back(s.option);
        }
    }
    std::vector<std::string> rows;
    rows.reserve(motor460::nec2023::settings.size());
    for (const motor460::setting_row& row : motor460::nec2023::settings) {
        rows.emplace_back(row.name);
    }
    EXPECT_EQ(nec_options, rows);
    ASSERT_GE(settings.size(), 4U);
    EXPECT_EQ(settings[2].label, "Power factor");
    EXPECT_EQ(settings[2].shown, "0.85");
}

// The names come from the texts the reports use for the conditions chosen,
// and each names columns the schedule writes.
TEST(WebMotor, FigureNamesFollowTheConditions) {
    using motor460::nec2023::conduit_kind;
    struct named_case {
        std::unique_ptr<sizing_basis> basis;
        const char* raceway;
    };
    named_case cases[] = {
        {motor460_test::builtin_basis(), "Rigid conduit"},
        {motor460_test::nec_basis({.conduit = conduit_kind::rmc}), "Rigid conduit"},
        {motor460_test::nec_basis({.conduit = conduit_kind::emt}), "EMT"},
        {motor460_test::nec_basis({.conduit = conduit_kind::pvc}), "PVC conduit"},
    };
    for (named_case& c : cases) {
        const auto answer = answer_motor("25", "300", *c.basis);
        ASSERT_GE(answer.names.size(), 6U);
        EXPECT_EQ(answer.names[1].label, "Conductor, copper");
        EXPECT_EQ(answer.names[2].label, c.raceway);
        EXPECT_EQ(answer.names[2].column, "conduit");
        EXPECT_EQ(answer.names[2].future_column, "future_conduit");
        for (const motor460::figure_name& name : answer.names) {
            for (const std::string_view column : {name.column, name.future_column}) {
                if (column.empty()) {
                    continue;
                }
                EXPECT_NE(std::find_if(answer.figures.begin(), answer.figures.end(),
                                       [&](const auto& f) { return f.first == column; }),
                          answer.figures.end())
                    << column;
            }
        }
    }
    // The NEC devices by the kinds the report names: 25 hp, 90 A and 60 A.
    const auto nec = answer_motor("25", "300", *motor460_test::nec_basis());
    std::vector<std::string> labels;
    for (const motor460::figure_name& name : nec.names) {
        labels.push_back(name.label);
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Breaker, inverse time, at most (A)"),
              labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Fuses, dual element, at most (A)"),
              labels.end());
    EXPECT_NE(std::find(nec.lines.begin(), nec.lines.end(),
                        "You can use dual element fuses of up to 60A."),
              nec.lines.end());
}

// 25 hp takes the 34 A of Table 430.250: an inverse time breaker of 250 %,
// 85 A, goes up to the standard 90 A; dual element fuses of 175 %, 59.5 A,
// to 60 A; the disconnect is 115 %, 39.1 A, and at least the motor's 25 hp
// (its future's, 50 hp).
TEST(WebMotor, NecBasisAddsProtection) {
    const auto answer = answer_motor("25", "300", *motor460_test::nec_basis());
    const auto figure = [&](std::string_view name) {
        for (const auto& [column, value] : answer.figures) {
            if (column == name) {
                return value;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(figure("fla_a"), "34");
    EXPECT_EQ(figure("breaker_a"), "90");
    EXPECT_EQ(figure("fuse_a"), "60");
    EXPECT_EQ(figure("disconnect_a"), "39.1");
    EXPECT_EQ(figure("disconnect_hp"), "25");
    EXPECT_EQ(figure("future_disconnect_hp"), "50");
    EXPECT_EQ(figure("overload_a"), "(none)"); // no nameplate current typed
    EXPECT_NE(std::find(answer.lines.begin(), answer.lines.end(),
                        "You can use an inverse time breaker of up to 90A."),
              answer.lines.end());
    EXPECT_NE(std::find(answer.lines.begin(), answer.lines.end(),
                        "You will need a disconnect rated at least 25 hp and 39.1A."),
              answer.lines.end());
}

TEST(WebSchedule, PreviewMarksTheRecordsInError) {
    const auto answer = answer_schedule("tag,hp,feet\r\nA,25,300\r\nB,600,100\r\n\r\nC,5,x\r\n",
                                        "m.csv", 3, *motor460_test::builtin_basis());
    EXPECT_EQ(answer.status, 1);
    // B on line 3 and C on line 5; the blank line 4 is no motor.
    EXPECT_EQ(answer.messages, "motor460: m.csv: 2 of 3 records not sized; the first, line 3: "
                               "horsepower over 500\n");
    EXPECT_TRUE(answer.output.starts_with("tag,hp,feet,fla_a,"));
    EXPECT_EQ(answer.records, 5U);
    EXPECT_EQ(answer.motors, 3U); // the blank line is none
    EXPECT_EQ(answer.error_records, 2U);
    EXPECT_EQ(answer.first_error_line, 3U);
    EXPECT_EQ(answer.first_error, "horsepower over 500");
    ASSERT_FALSE(answer.names.empty());
    EXPECT_EQ(answer.names[2].label, "Rigid conduit");
    ASSERT_EQ(answer.preview.size(), 3U); // the limit: header, A and B
    EXPECT_EQ(answer.preview[0].fields.size(), 3U + motor460::builtin_columns.size());
    EXPECT_FALSE(answer.preview[0].error);
    EXPECT_FALSE(answer.preview[1].error);
    EXPECT_TRUE(answer.preview[2].error);
    EXPECT_EQ(answer.preview[2].fields.back(), "error: horsepower over 500");
}

// Each record's verdict is said from how it was sized, never read from its
// result cell: nothing when whole, the reason when refused, what is missing
// when sized in part; a line with nothing on it is one empty field.
TEST(WebSchedule, PreviewRecordsCarryTheirVerdicts) {
    const auto answer = answer_schedule("hp,feet\n25,300\n600,100\n450,900\n500,5000\n\n,\n",
                                        "m.csv", 10, *motor460_test::builtin_basis());
    ASSERT_EQ(answer.preview.size(), 7U);
    EXPECT_EQ(answer.preview[1].verdict, "");
    EXPECT_EQ(answer.preview[2].verdict, "Not sized: horsepower over 500");
    // 450 hp is sized; only its future (600 hp) is not: a note, no verdict.
    EXPECT_EQ(answer.preview[3].verdict, "");
    EXPECT_EQ(answer.preview[3].note, "future conductor too large");
    EXPECT_FALSE(answer.preview[3].error);
    EXPECT_EQ(answer.preview[4].verdict, "conductor too large");
    EXPECT_EQ(answer.preview[4].note, "");
    EXPECT_EQ(answer.preview[5].fields, std::vector<std::string>{""});
    EXPECT_EQ(answer.preview[5].verdict, "");
    EXPECT_EQ(answer.preview[6].fields.size(), 2U + motor460::builtin_columns.size());
    EXPECT_EQ(answer.preview[6].verdict, "");
    const auto far = answer_motor("450", "900", *motor460_test::builtin_basis());
    EXPECT_EQ(far.verdict, "");
    EXPECT_EQ(far.note, "future conductor too large");
    EXPECT_EQ(answer_motor("25", "300", *motor460_test::nec_basis()).verdict, "");
}

// A record may name its own breaker: the names have the options' kind
// first, then the other, each with its own columns, so that each record's
// card has the breaker it was sized with. 25 hp, 34 A: an inverse time
// breaker of 250 %, 85 -> 90 A; an instantaneous-trip one set at 800 %,
// 272 A, its future's (50 hp, 65 A) at 520 A.
TEST(WebSchedule, RecordsBreakerIsNamedInItsOwnColumns) {
    const auto answer = answer_schedule("hp,feet,breaker_type\n25,300,\n25,300,mcp\n", "m.csv", 10,
                                        *motor460_test::nec_basis());
    ASSERT_EQ(answer.status, 0) << answer.messages;
    std::vector<std::string> breakers;
    for (const motor460::figure_name& name : answer.names) {
        if (name.label.starts_with("Breaker")) {
            breakers.push_back(name.label + ": " + std::string(name.column) + ", " +
                               std::string(name.future_column));
        }
    }
    EXPECT_EQ(breakers, (std::vector<std::string>{
                            "Breaker, inverse time, at most (A): breaker_a, future_breaker_a",
                            "Breaker, instantaneous trip, setting at most (A): breaker_setting_a, "
                            "future_breaker_setting_a"}));
    ASSERT_EQ(answer.preview.size(), 3U);
    const std::vector<std::string>& header = answer.preview[0].fields;
    const auto field = [&](std::size_t record, std::string_view column) {
        const auto at = std::find(header.begin(), header.end(), column);
        return at == header.end() ? std::string("(none)")
                                  : answer.preview[record].fields.at(at - header.begin());
    };
    EXPECT_EQ(field(1, "breaker_a"), "90");
    EXPECT_EQ(field(1, "breaker_setting_a"), "");
    EXPECT_EQ(field(2, "breaker_a"), "");
    EXPECT_EQ(field(2, "breaker_setting_a"), "272");
    EXPECT_EQ(field(2, "future_breaker_a"), "");
    EXPECT_EQ(field(2, "future_breaker_setting_a"), "520");
}

// A load other than a motor is kept as the command line keeps it: its
// figures empty, its result "other load", no error.
TEST(WebSchedule, OtherLoadsAsTheCommandLineWritesThem) {
    const auto answer = answer_schedule("tag,hp,feet,load_kva\nM-1,25,300,\nT-1,,,45\n", "m.csv",
                                        10, *motor460_test::nec_basis());
    EXPECT_EQ(answer.status, 0) << answer.messages;
    ASSERT_EQ(answer.preview.size(), 3U);
    EXPECT_EQ(answer.preview[2].fields.back(), "other load");
    EXPECT_FALSE(answer.preview[2].error);
}

// A quoted field over two lines moves the records after it down a line.
TEST(WebSchedule, FirstRecordInErrorByItsLine) {
    const auto later = answer_schedule("tag,desc,hp,feet\nA,\"a\nb\",25,300\nB,,25,3\n", "m.csv",
                                       10, *motor460_test::builtin_basis());
    EXPECT_EQ(later.error_records, 1U);
    EXPECT_EQ(later.first_error_line, 4U);
    EXPECT_EQ(later.first_error, "length under 10 feet");
}

// The run counts what it writes; the output read back holds as many.
TEST(WebSchedule, RecordsAreThoseTheOutputReadsBack) {
    struct shape {
        std::string_view input;
        std::size_t records; // the header, the records and the blank lines
    };
    const std::vector<shape> shapes{
        {"tag,desc,hp,feet\nA,\"a\nb\",25,300\n\nB,,25,3\n", 4},
        {"\xEF\xBB\xBFhp,feet\r\n25,300\r\n,\r\n5,100\r\n", 4},
        {"hp;feet\n7,5;100\n", 2},
        {"hp,feet\n", 1},
    };
    for (const shape& s : shapes) {
        const auto answer = answer_schedule(s.input, "m.csv", 1, *motor460_test::builtin_basis());
        EXPECT_EQ(answer.records, s.records) << s.input;
        motor460::memory_input sized(answer.output);
        motor460::csv_reader reader(sized);
        std::size_t read = 0;
        while (reader.next() == motor460::csv_reader::outcome::record) {
            if (++read == 1) {
                reader.header_found();
            }
        }
        EXPECT_EQ(read, s.records) << s.input;
    }
}

// The cards find the motor where the headings were read from, also after
// an earlier run's result columns that the new ones replace.
TEST(WebSchedule, MotorFieldsAsTheHeadingsWereRead) {
    const struct {
        std::string input;
        std::size_t hp;
        std::size_t feet;
    } cases[] = {
        {"Tag,Length (ft),Motor HP\nA,100,5\n", 2, 1},
        // fla_a to result (14 columns, as sized before the basis column)
        // stand before the motor's and are taken out: hp stays second.
        {"tag,fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,"
         "future_conductor,future_conduit,future_fla_a,future_vd_v,future_vd_pct,result,hp,feet\n",
         1, 2},
    };
    for (const auto& c : cases) {
        const auto answer = answer_schedule(c.input, "m.csv", 10, *motor460_test::builtin_basis());
        EXPECT_EQ(answer.status, 0) << answer.messages;
        EXPECT_EQ(answer.hp_field, c.hp) << c.input;
        EXPECT_EQ(answer.feet_field, c.feet) << c.input;
    }
}

// In the page's words: the horsepower column is chosen from the header's.
TEST(WebSchedule, RunEndingProblemHasNoPreview) {
    const auto answer =
        answer_schedule("tag,kw,feet\nA,5,100\n", "m.csv", 10, *motor460_test::builtin_basis());
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.messages,
              "m.csv:1: no horsepower column (hp, horsepower, motor hp, hp rating, rating, motor "
              "horsepower or size hp); choose the horsepower column\n");
    EXPECT_TRUE(answer.preview.empty());
    EXPECT_EQ(answer.header, (std::vector<std::string>{"tag", "kw", "feet"}));
    EXPECT_TRUE(answer.hp_missing);
    EXPECT_FALSE(answer.feet_missing);
}

// The columns the run could not find are offered from the row a person
// reads as the header, and the choice sizes the list as the command line's
// --hp-column and --feet-column do. 25 hp takes 34 A, 8 AWG at 300 ft.
TEST(WebSchedule, ChosenColumnsSizeTheList) {
    struct offer {
        std::string input;
        std::vector<std::string> header;
        bool hp_missing;
        bool feet_missing;
        motor460::motor_headings chosen;
    };
    const offer offers[] = {
        {"Tag,Size,Route\nP-1,25,300\n", {"Tag", "Size", "Route"}, true, true, {"Size", "Route"}},
        // The title above has fewer headings; the blank heading is none.
        {"Pump station\n\nTag;Size;;Route\nP-1;25;;300\n",
         {"Tag", "Size", "Route"},
         true,
         true,
         {"size", "ROUTE"}},
        {"tag,hp,Route\nP-1,25,300\n", {"tag", "hp", "Route"}, false, true, {"", "Route"}},
        {"Size,feet\n25,300\n", {"Size", "feet"}, true, false, {"Size", ""}},
        // Two of them: either may be meant.
        {"hp,Motor HP,feet\n25,25,300\n",
         {"hp", "Motor HP", "feet"},
         true,
         false,
         {"Motor HP", ""}},
    };
    for (const offer& o : offers) {
        const auto refused = answer_schedule(o.input, "m.csv", 10, *motor460_test::builtin_basis());
        EXPECT_EQ(refused.status, 2) << o.input;
        EXPECT_EQ(refused.header, o.header) << o.input;
        EXPECT_EQ(refused.hp_missing, o.hp_missing) << o.input;
        EXPECT_EQ(refused.feet_missing, o.feet_missing) << o.input;
        EXPECT_EQ(refused.messages.find("--"), std::string::npos) << refused.messages;

        const auto sized =
            answer_schedule(o.input, "m.csv", 10, *motor460_test::builtin_basis(), {}, o.chosen);
        ASSERT_EQ(sized.status, 0) << o.input << sized.messages;
        ASSERT_EQ(sized.preview.size(), 2U);
        const std::vector<std::string>& header = sized.preview[0].fields;
        const auto column = [&](std::string_view name) {
            return sized.preview[1].fields.at(std::find(header.begin(), header.end(), name) -
                                              header.begin());
        };
        EXPECT_EQ(column("fla_a"), "34") << o.input;
        EXPECT_EQ(column("conductor"), "8awg") << o.input;
        EXPECT_TRUE(sized.header.empty());
        EXPECT_FALSE(sized.hp_missing || sized.feet_missing);
        EXPECT_EQ(sized.title, o.input.starts_with("Pump") ? "Pump station" : "");
    }
    // A choice the header lacks is said without the option.
    const auto lacking = answer_schedule("Tag,Size,Route\nP-1,25,300\n", "m.csv", 10,
                                         *motor460_test::builtin_basis(), {}, {"Rating", "Route"});
    EXPECT_EQ(lacking.messages, "m.csv:1: no horsepower column 'Rating'\n");
    EXPECT_TRUE(lacking.hp_missing);
}

// What the command line tells with its options the page tells with its
// own choices.
TEST(WebSchedule, MessagesInThePagesWords) {
    using choices = std::vector<motor460::page_choice>;
    const auto builtin =
        motor460::read_basis(motor460::program_bases(), choices{{"--code", "builtin"}});
    const struct {
        const char* input;
        const char* messages;
    } cases[] = {
        {"tag,hp\nA,5\n", "m.csv:1: no length column (feet, ft, length, run length, distance, "
                          "circuit length or run); choose the length column\n"},
        {"tag,hp,feet,Raceway\nA,5,100,pvc\n",
         "m.csv:1: column 'Raceway': choose NEC 2023 to size by this list's condition columns\n"},
    };
    for (const auto& c : cases) {
        const auto answer = answer_schedule(c.input, "m.csv", 10, *builtin.basis, builtin.refused);
        EXPECT_EQ(answer.messages, c.messages);
    }
    // A heading like a condition's, unread on these tables.
    const auto cable = answer_schedule("tag,hp,feet,Conductor material type\nA,5,100,cu\n", "m.csv",
                                       10, *builtin.basis, builtin.refused);
    EXPECT_EQ(cable.status, 0) << cable.messages;
    EXPECT_NE(cable.headings.find("and choose NEC 2023"), std::string::npos) << cable.headings;
    EXPECT_EQ(cable.headings.find("--"), std::string::npos) << cable.headings;
    const auto feeder =
        motor460::read_basis(motor460::program_bases(), choices{{"--code", "builtin"}}, true);
    EXPECT_EQ(feeder.problem, "Choose NEC 2023 to size a feeder.");
}

// Each record's card is named by the conditions it was sized on, and says
// those that are not the list's own; a future past Table 430.250 (450 hp's
// is 600 hp) is a note, the motor itself sized.
TEST(WebSchedule, EachRecordNamedByItsOwnConditions) {
    const std::unique_ptr<sizing_basis> basis = motor460_test::nec_basis();
    const std::string conditions = motor460::list_conditions(*basis);
    const auto answer = answer_schedule("tag,hp,feet,metal,raceway,breaker_type,fuse_type,ambient\n"
                                        "A,75,300,al,pvc,instantaneous,nontime,45\n"
                                        "B,75,300,,,,,\n"
                                        "C,75,300,,,,,45\n"
                                        "D,450,100,,,,,\n",
                                        "m.csv", 10, *basis, {}, {}, conditions);
    ASSERT_EQ(answer.status, 0) << answer.messages;
    ASSERT_EQ(answer.preview.size(), 5U);
    const auto labels = [&](std::size_t record) {
        std::vector<std::string> list;
        for (const motor460::figure_name& name : answer.preview[record].names) {
            list.push_back(name.label);
        }
        return list;
    };
    const auto has = [](const std::vector<std::string>& list, std::string_view label) {
        return std::find(list.begin(), list.end(), label) != list.end();
    };
    const std::vector<std::string> a = labels(1);
    EXPECT_TRUE(has(a, "Conductor, aluminum")) << testing::PrintToString(a);
    EXPECT_TRUE(has(a, "PVC conduit")) << testing::PrintToString(a);
    EXPECT_TRUE(has(a, "Breaker, instantaneous trip, setting at most (A)"));
    EXPECT_FALSE(has(a, "Breaker, inverse time, at most (A)"));
    EXPECT_TRUE(has(a, "Grounding conductor, aluminum"));
    EXPECT_EQ(answer.conditions, "NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, rigid "
                                 "conduit, pf 0.85, drop under 3%, inverse time breaker, dual "
                                 "element fuses");
    EXPECT_EQ(answer.preview[1].conditions, "aluminum THHN/THWN-2 at 45C, PVC conduit, "
                                            "instantaneous trip breaker, nontime delay fuses");
    const std::vector<std::string> b = labels(2);
    EXPECT_TRUE(has(b, "Conductor, copper"));
    EXPECT_TRUE(has(b, "Rigid conduit"));
    EXPECT_TRUE(has(b, "Breaker, inverse time, at most (A)"));
    EXPECT_EQ(answer.preview[2].conditions, "");
    EXPECT_EQ(answer.preview[3].conditions, "copper THHN/THWN-2 at 45C");
    EXPECT_EQ(answer.preview[4].verdict, "");
    EXPECT_EQ(answer.preview[4].note, "future rating not in Table 430.250");
    EXPECT_FALSE(answer.preview[4].names.empty());
}

// The feeder's fields: the range, never the option, and a blank length is
// no feeder rather than a refusal.
TEST(WebFeeder, FieldsRefusedWithTheirRange) {
    const std::string feet = "Enter whole feet from 10 to 5000.";
    const std::string drop = "Enter a number above 0 and at most 10.";
    const std::vector<std::pair<std::pair<const char*, const char*>, std::string>> cases{
        {{"--feeder", "50"}, ""},
        {{"--feeder", " 250 ft "}, ""},
        {{"--feeder", ""}, ""},
        {{"--feeder", "  "}, ""},
        {{"--feeder", "9"}, feet},
        {{"--feeder", "5001"}, feet},
        {{"--feeder", "99.5"}, feet},
        {{"--feeder", "fifty"}, feet},
        {{"--feeder-max-drop", "2"}, ""},
        {{"--feeder-max-drop", " 0.5 "}, ""},
        {{"--feeder-max-drop", "10"}, ""},
        {{"--feeder-max-drop", "0"}, drop},
        {{"--feeder-max-drop", "10.01"}, drop},
        {{"--feeder-max-drop", "-1"}, drop},
        {{"--feeder-max-drop", "2%"}, drop},
        {{"--feeder-max-drop", ""}, drop},
    };
    for (const auto& [field, refusal] : cases) {
        EXPECT_EQ(motor460::feeder_refusal(field.first, field.second), refusal)
            << field.first << " " << field.second;
    }
    EXPECT_EQ(motor460::feeder_refusal("--pf", "2"), std::nullopt);

    // Refused, the list is not read: no output and no messages.
    motor460::nec_feeder sizer({});
    const auto answer = motor460::answer_feeder("hp,feet\n25,300\n", "m.csv", "", "0", sizer);
    EXPECT_EQ(answer.feet_refusal, feet); // a feeder asked for needs its length
    EXPECT_EQ(answer.drop_refusal, drop);
    EXPECT_TRUE(answer.working.empty());
    EXPECT_TRUE(answer.messages.empty());
}

// 25 hp (34 A) at 300 ft and 10 hp (14 A) at 200 ft over 50 ft. 430.24:
// 1.25 x 34 + 14 = 56.5 A: 6 AWG (65 A). Breaker 90 + 14 = 104 A, down to
// 100 A; fuses 60 + 14 = 74 A, down to 70 A. 8 AWG for 100 A (Table 250.122);
// 3 x 0.0507 + 0.0366 = 0.1887 in2: 3/4" (0.22). Drop: 1.73205 x 48 A x
// 0.450214 x 0.05 = 1.87 V, 0.407 %. The 10 hp's 14 AWG branch: 1.73205 x 14
// x 2.67346 x 0.2 = 12.97 V, 2.82 %, so its total 3.23 % is the largest.
TEST(WebFeeder, CardOfAListWorkedByHand) {
    motor460::nec_feeder sizer({});
    const auto answer = motor460::answer_feeder("tag,hp,feet\nM-25,25,300\nM-10,10,200\n", "m.csv",
                                                " 50 ft ", " 2 ", sizer);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.messages, "");
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Conductor, copper", "6awg"},
        {"Rigid conduit", "3/4\""},
        {"Breaker, inverse time, at most", "100 A"},
        {"Fuses, dual element, at most", "70 A"},
        {"Grounding conductor, copper", "8awg"},
        {"Feeder drop", "1.87 V (0.407 %)"},
        {"Largest total drop", "3.23 % to M-10 (line 3)"},
    };
    std::vector<std::pair<std::string, std::string>> card;
    ASSERT_EQ(answer.feeders.size(), 1U);
    for (const motor460::feeder_figure& f : answer.feeders[0].figures) {
        card.emplace_back(f.label, f.value);
    }
    EXPECT_EQ(card, expected);
    EXPECT_EQ(answer.feeders[0].note, "");
    // The card's figures are the sentences' own.
    EXPECT_TRUE(answer.working.starts_with("Feeder of 2 motors at 50 ft [NEC 2023]\n"));
    EXPECT_NE(answer.working.find("Results [feeder]\n"
                                  "Use at least 6awg conductors for the feeder in 3/4\" rigid "
                                  "conduit, with one 8awg grounding conductor in each conduit.\n"
                                  "Protect the feeder with an inverse time breaker of at most "
                                  "100 A or dual element fuses of at most 70 A.\n"
                                  "The feeder drops 1.87 V (0.407 %); the largest total drop, to "
                                  "M-10 (line 3), is 3.23 %.\n"
                                  "The figures are for planning: check them against the code in "
                                  "force.\n"),
              std::string::npos);
}

// Two 25 hp at 300 ft over 400 ft, the limit 10 %: 4 AWG (76.5 A) drops
// 1.73205 x 68 x 0.295107 x 0.4 = 13.9 V, 3.02 %; a branch's 8 AWG 1.73205 x
// 34 x 0.697239 x 0.3 = 12.32 V, 2.68 %: 5.7 % in all, over the 5 %.
TEST(WebFeeder, TotalOverFivePercentSaidPlainly) {
    motor460::nec_feeder sizer({});
    const auto answer =
        motor460::answer_feeder("hp,feet\n25,300\n25,300\n", "m.csv", "400", "10", sizer);
    EXPECT_EQ(answer.status, 0);
    ASSERT_EQ(answer.feeders.size(), 1U);
    const std::vector<motor460::feeder_figure>& figures = answer.feeders[0].figures;
    ASSERT_EQ(figures.size(), 7U);
    EXPECT_EQ(figures[5].value, "13.9 V (3.02 %)");
    EXPECT_EQ(figures[6].value, "5.7 % to line 2");
    const std::string over = "That is over the 5 % total the informational notes recommend: "
                             "consider larger feeder or branch conductors.";
    EXPECT_EQ(answer.feeders[0].note, over);
    EXPECT_NE(answer.working.find("is 5.7 %.\n" + over + "\nThe figures are for planning"),
              std::string::npos);
}

// The labels name the conditions the feeder is sized on.
TEST(WebFeeder, LabelsFollowTheConditions) {
    motor460::nec2023::options opts;
    opts.metal = motor460::nec2023::conductor_metal::aluminum;
    opts.conduit = motor460::nec2023::conduit_kind::pvc;
    opts.fuse = motor460::nec2023::fuse_type::nontime;
    motor460::nec_feeder sizer(opts);
    const auto answer = motor460::answer_feeder("hp,feet\n25,300\n", "m.csv", "50", "2", sizer);
    std::vector<std::string> labels;
    ASSERT_EQ(answer.feeders.size(), 1U);
    for (const motor460::feeder_figure& f : answer.feeders[0].figures) {
        labels.push_back(f.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Conductor, aluminum", "PVC conduit", "Breaker, inverse time, at most",
                          "Fuses, nontime delay, at most", "Grounding conductor, aluminum",
                          "Feeder drop", "Largest total drop"}));
}

// What stops the feeder is what the command line writes to standard error.
TEST(WebFeeder, ListThatCannotBeUsedSaysSo) {
    motor460::nec_feeder sizer({});
    const auto answer = motor460::answer_feeder("tag,hp,feet\nA,25,300\n,,\nX,600,100\n", "m.csv",
                                                "100", "2", sizer);
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.messages, "m.csv:4: error: horsepower over 500\n"
                               "m.csv: the feeder is not sized: 1 motor cannot be used\n");
    EXPECT_TRUE(answer.working.empty());
    EXPECT_TRUE(answer.feeders.empty());

    motor460::nec_feeder none({});
    const auto empty = motor460::answer_feeder("hp,feet\n", "m.csv", "100", "2", none);
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.messages, "m.csv: error: no motor in the list, no feeder to size\n");
}

TEST(WebBasis, FeederOnTheBasisThatSizesOne) {
    const std::vector<motor460::page_choice> nec{{"--code", "nec2023"}, {"--metal", "al"}};
    const motor460::page_basis feeder = motor460::read_basis(motor460::program_bases(), nec, true);
    EXPECT_EQ(feeder.problem, "");
    EXPECT_NE(feeder.feeder, nullptr);
    EXPECT_EQ(feeder.basis, nullptr);
    const std::vector<motor460::page_choice> builtin{{"--code", "builtin"}};
    EXPECT_EQ(motor460::read_basis(motor460::program_bases(), builtin, true).feeder, nullptr);
    EXPECT_NE(motor460::read_basis(motor460::program_bases(), builtin, true).problem, "");
}

} // namespace
