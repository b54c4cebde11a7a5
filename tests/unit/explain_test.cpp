// The working of --explain against the schedule's figures for the same motor
// and against what option 2 itself writes. Figures are read out of the
// working's lines by their bracketed tags, so the wording can change.
#include "basis/option_report.hpp"
#include "common/bases.hpp"
#include "common/working_lines.hpp"
#include "console/memory_console.hpp"
#include "dialogue/motor_entry.hpp"
#include "dialogue/session.hpp"
#include "explain/mode.hpp"
#include "schedule/memory_streams.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::memory_output;
using motor460_test::after_line;
using motor460_test::explain;
using motor460_test::explain_run;
using motor460_test::lines_of;
using motor460_test::sized_row;
using motor460_test::tag_of;
using motor460_test::text_between;
using motor460_test::three_digits;
using motor460_test::word_before;

// One conductor tried for the drop, with the drop to three digits.
struct tried {
    std::string wire;
    std::string volts;
    bool operator==(const tried&) const = default;
};

// The figures of one circuit's part of the working.
struct part {
    std::string current_source; // the tag of the current's line
    std::string current;        // amperes, three digits
    std::string covering;       // the catalogue row whose bound covers 125 %
    std::vector<tried> drops;
    std::string percent;
    std::string starter;
    std::string conduit;
};

struct parsed {
    std::vector<part> parts; // the minimum, then the future
    std::string future_hp;
    std::string results; // everything after the results' heading
    std::vector<std::string> lines;
};

// The number before `unit`, as the 32-bit figure it was printed from, so
// that rounding it again to three digits gives what the report gives.
std::string figure_before(std::string_view line, std::string_view unit) {
    return three_digits(std::stof(word_before(line, unit)));
}

parsed parse(const std::string& text) {
    parsed p;
    p.lines = lines_of(text);
    p.results = after_line(text, "Results [option 2]");
    p.parts = motor460_test::read_parts<part>(
        text, "option 2", p.future_hp,
        [](part& now, const std::string& line, std::string_view tag) {
            if (tag == "full-load current table" || tag == "current bands") {
                now.current_source = tag;
                now.current = figure_before(line, " A [");
            } else if (tag == "conductor catalogue" &&
                       line.find(", covers ") != std::string::npos) {
                now.covering = line.substr(0, line.find(':'));
            } else if (tag == "drop rule" && line.find(" V ") != std::string::npos &&
                       line.find(" % ") == std::string::npos &&
                       line.find(" = ") != std::string::npos) {
                now.drops.push_back({line.substr(0, line.find(':')), figure_before(line, " V ")});
            } else if (tag == "drop rule" && line.find(" % ") != std::string::npos) {
                now.percent = figure_before(line, " % ");
            } else if (tag == "starter table") {
                now.starter = text_between(line, ": ", " [");
            } else if (tag == "conduit table") {
                now.conduit = text_between(line, ": ", " conduit");
            }
        });
    return p;
}

// What option 2 writes after the prompts' echo, without bells, carriage
// returns and blank lines: the text the working must end in.
std::string option_two_results(motor460::sizing_basis& basis, std::string_view answers) {
    motor460::memory_console con(answers);
    motor460::session s(con, basis);
    const motor460::motor m = motor460::get_motor(s).value();
    motor460::line_writer out(con.sink(motor460::channel::out), "\r\n");
    const motor460::expected<void> reported =
        motor460::write_option(out, basis.size(m, s.carry), motor460::report_form::long_form, true);
    std::string written =
        con.out() + (reported ? std::string() : "\n" + std::string(reported.error().words()));
    written.erase(0, written.find("from starter.") + std::string_view("from starter.").size());
    std::erase(written, '\r');
    std::erase(written, '\a');
    // Blank lines carry no sentence.
    std::string lines;
    for (const char c : written) {
        if (c != '\n' || (!lines.empty() && lines.back() != '\n')) {
            lines += c;
        }
    }
    return lines.ends_with('\n') ? lines : lines + "\n";
}

// The figures of one part against the schedule's columns, prefixed "" or
// "future_".
void expect_part_matches(const part& p, const sized_row& row, const std::string& pre,
                         const std::string& label) {
    EXPECT_EQ(p.current, row.column(pre + "fla_a")) << label;
    ASSERT_FALSE(p.drops.empty()) << label;
    EXPECT_EQ(p.drops.back().wire, row.column(pre + "conductor")) << label;
    EXPECT_EQ(p.drops.back().volts, row.column(pre + "vd_v")) << label;
    EXPECT_EQ(p.percent, row.column(pre + "vd_pct")) << label;
    EXPECT_EQ(p.starter, row.column(pre + "starter")) << label;
    EXPECT_EQ(p.conduit, row.column(pre + "conduit")) << label;
}

struct motor_case {
    std::string_view hp;
    std::string_view feet;
    std::string_view answers; // the same motor at the prompts
    std::string_view current_source;
    std::vector<tried> minimum; // every conductor tried, in order, worked by hand
    std::vector<tried> future;
    std::string_view result; // the schedule's result column
};

TEST(Explain, WorkingEndsInTheScheduleFiguresAndOptionTwosReport) {
    const std::vector<motor_case> cases{
        // 34 A; 42 A needs 8awg (55 A); 34 x 0.3 x 0.7 x 1.732 = 12.37 V.
        // Future 50 hp: 65 A, 81 A needs 4awg (95 A), 10.13 V.
        {"25",
         "300",
         "25\n300\n",
         "full-load current table",
         {{"8awg", "12.4"}},
         {{"4awg", "10.1"}},
         "ok"},
        // 124 A, 155 A needs 1/0awg (165 A); over 1000 ft the drop takes
        // three enlargements. Future 200 hp: 240 A by band, 300 A needs 350MCM.
        {"100 hp",
         "1000 ft",
         "100\n1000\n",
         "full-load current table",
         {{"1/0awg", "27.9"}, {"2/0awg", "23.6"}, {"4/0awg", "17.2"}, {"350MCM", "12.9"}},
         {{"350MCM", "24.9"}, {"500MCM", "20.8"}, {"2x4/0awg", "16.6"}, {"2x350MCM", "12.5"}},
         "ok"},
        // 540 A by band, 675 A needs 2x350MCM (680 A): two and three sets.
        // Future 600 hp: 720 A, 900 A needs 2x750MCM; even 3x1500MCM gives 14.2 V.
        {"450",
         "900",
         "450\n900\n",
         "current bands",
         {{"2x350MCM", "25.3"},
          {"2x500MCM", "21"},
          {"2x750MCM", "18.1"},
          {"3x500MCM", "14"},
          {"3x750MCM", "12.1"}},
         {{"2x750MCM", "24.1"},
          {"3x500MCM", "18.7"},
          {"3x750MCM", "16.1"},
          {"3x1000MCM", "15"},
          {"3x1500MCM", "14.2"}},
         "future conductor too large"},
        // Between table rows: 7.5 x 1.52 = 11.4 A; 14 A fits 14awg (15 A) but
        // drops 16 V. Future 10 hp: the 10 hp row, 14 A.
        {"7-1/2",
         "300'",
         "7.5\n300\n",
         "current bands",
         {{"14awg", "16"}, {"12awg", "10.1"}},
         {{"12awg", "12.4"}},
         "ok"},
        // Above 9 and below 10 hp no band holds: the 10 hp row's 14 A.
        {"9.5",
         "300",
         "9.5\n300\n",
         "full-load current table",
         {{"12awg", "12.4"}},
         {{"12awg", "12.4"}},
         "ok"},
        // 1.7 x 3/4 = 1.275 A, 0.298 V; future 5 hp: 5 x 1.52 = 7.6 A.
        {"3/4",
         "50",
         "0.75\n50\n",
         "current bands",
         {{"14awg", "0.298"}},
         {{"14awg", "1.78"}},
         "ok"},
        // 600 A, 750 A needs 2x500MCM; no row keeps 5000 ft under 13.8 V.
        {"500",
         "5000",
         "500\n5000\n",
         "current bands",
         {{"2x500MCM", "130"},
          {"2x750MCM", "112"},
          {"3x500MCM", "86.6"},
          {"3x750MCM", "74.5"},
          {"3x1000MCM", "69.3"},
          {"3x1500MCM", "65.8"}},
         {},
         "conductor too large"},
    };
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::builtin_basis();
    for (const motor_case& c : cases) {
        const std::string label = std::string(c.hp) + " at " + std::string(c.feet);
        const explain_run r = explain(c.hp, c.feet, *basis);
        EXPECT_EQ(r.status, 0) << label;
        EXPECT_EQ(r.err, "") << label;
        const parsed p = parse(r.out);
        const sized_row row = motor460_test::size_row(*basis, c.hp, c.feet);
        ASSERT_EQ(row.column("result"), c.result) << label;

        ASSERT_EQ(p.parts.size(), c.result == "conductor too large" ? 1U : 2U) << label;
        EXPECT_EQ(p.parts[0].current_source, c.current_source) << label;
        EXPECT_EQ(p.parts[0].drops, c.minimum) << label;
        EXPECT_EQ(p.parts[0].covering, c.minimum.front().wire) << label;
        if (c.result == "ok" || c.result == "future conductor too large") {
            expect_part_matches(p.parts[0], row, "", label);
            EXPECT_EQ(p.future_hp, row.column("future_hp")) << label;
            EXPECT_EQ(p.parts[1].drops, c.future) << label;
            EXPECT_EQ(p.parts[1].covering, c.future.front().wire) << label;
        }
        if (c.result == "ok") {
            expect_part_matches(p.parts[1], row, "future_", label);
        }
        EXPECT_EQ(p.results, option_two_results(*basis, c.answers)) << label;
    }
}

// Over the whole range: every line short, tagged and free of report bytes,
// each drop after the first on the next catalogue row, and the figures the
// schedule gives.
TEST(Explain, EveryMotorsWorkingAgreesWithTheSchedule) {
    const std::vector<std::string> catalogue{
        "14awg",    "12awg",    "10awg",    "8awg",     "6awg",     "4awg",      "2awg",
        "1awg",     "1/0awg",   "2/0awg",   "4/0awg",   "350MCM",   "500MCM",    "2x4/0awg",
        "2x350MCM", "2x500MCM", "2x750MCM", "3x500MCM", "3x750MCM", "3x1000MCM", "3x1500MCM"};
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::builtin_basis();
    for (int tenths = 0; tenths <= 5000; tenths += 5) {
        for (const std::string_view feet : {"10", "300", "2000", "5000"}) {
            const std::string hp = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
            const std::string label = hp + " at " + std::string(feet);
            const explain_run r = explain(hp, feet, *basis);
            ASSERT_EQ(r.status, 0) << label;
            EXPECT_EQ(r.out.find_first_of("\r\a"), std::string::npos) << label;
            const parsed p = parse(r.out);
            bool in_results = false;
            for (const std::string& line : p.lines) {
                EXPECT_LE(line.size(), 80U) << label << ": " << line;
                EXPECT_TRUE(in_results || !tag_of(line).empty()) << label << ": " << line;
                in_results = in_results || tag_of(line) == "option 2";
            }
            EXPECT_TRUE(in_results) << label;

            const sized_row row = motor460_test::size_row(*basis, hp, feet);
            const std::string result = row.column("result");
            for (std::size_t n = 0; n < p.parts.size(); ++n) {
                const std::vector<tried>& drops = p.parts[n].drops;
                ASSERT_FALSE(drops.empty()) << label;
                const auto first = std::find(catalogue.begin(), catalogue.end(), drops[0].wire);
                ASSERT_NE(first, catalogue.end()) << label;
                for (std::size_t i = 1; i < drops.size(); ++i) {
                    EXPECT_EQ(drops[i].wire, *(first + static_cast<std::ptrdiff_t>(i))) << label;
                }
                const bool sized = result == "ok" || (n == 0 && result != "conductor too large");
                if (sized) {
                    expect_part_matches(p.parts[n], row, n == 0 ? "" : "future_", label);
                } else {
                    EXPECT_EQ(drops.back().wire, catalogue.back()) << label;
                }
            }
            EXPECT_EQ(p.parts.size(), result == "conductor too large" ? 1U : 2U) << label;
        }
    }
}

struct refusal_case {
    std::string_view hp;
    std::string_view feet;
    std::string_view text;
};

TEST(Explain, UnusableMotorIsRefusedAsTheScheduleRefusesIt) {
    const std::vector<refusal_case> cases{
        {"600", "100", "error: horsepower over 500"},
        {"-5", "100", "error: horsepower negative"},
        {"five", "100", "error: horsepower not a number"},
        {"1/0", "100", "error: horsepower fraction over zero"},
        {"", "100", "error: horsepower missing"},
        {"25", "300.5", "error: length not a whole number of feet"},
        {"25", "9", "error: length under 10 feet"},
        {"25", "5001 ft", "error: length over 5000 feet"},
        {"25", "far", "error: length not a number"},
        // Both unusable: the horsepower is named, as in the schedule.
        {"501", "1", "error: horsepower over 500"},
    };
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::builtin_basis();
    for (const refusal_case& c : cases) {
        const explain_run r = explain(c.hp, c.feet, *basis);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_EQ(r.out, "") << c.text;
        EXPECT_EQ(r.err, std::string(c.text) + "\n") << c.text;
        EXPECT_EQ(motor460_test::size_row(*basis, c.hp, c.feet).column("result"), c.text);
    }
}

TEST(Explain, WorkingThatCannotBeWrittenIsNoSuccess) {
    memory_output out(100);
    memory_output err;
    const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::builtin_basis();
    EXPECT_EQ(motor460::run_explain("25", "300", *basis, out, err), 2);
    EXPECT_EQ(err.text(), "standard output: No space left on device\n");
}

} // namespace
