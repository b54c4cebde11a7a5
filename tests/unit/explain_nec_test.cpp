// The working of --code nec2023 --explain against the NEC schedule's figures
// for the same motor and options, with the candidates tried and the
// protection and grounding of each motor worked by hand from the NEC tables.
#include "basis/nec2023/nec.hpp"
#include "common/bases.hpp"
#include "common/working_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::nec2023::conduit_kind;
using motor460::nec2023::options;
using motor460::nec2023::terminal_rating;
using motor460_test::sized_row;
using motor460_test::tag_of;
using motor460_test::text_between;
using motor460_test::word_before;

// The figures of one circuit's part of the working, as the schedule writes them.
struct part {
    std::string table_hp;
    std::string current;
    std::string covering; // the first candidate whose ampacity covers 125 %
    std::vector<std::string> tried;
    std::string vd_v; // six digits, as the working shows it
    std::string vd_pct;
    std::string breaker;
    std::string fuse;
    std::string disconnect;
    std::string egc;
    std::string conduit;
    std::string starter;
};

struct parsed {
    std::vector<part> parts;
    std::string future_hp;
    std::string results;
};

// Whether the report's three-digit `figure` is the rounding of a value that
// the working's six-digit `shown` may stand for: both ends of the interval
// count, since a value shown on a tie may lie on either side of it.
::testing::AssertionResult rounds_to(const std::string& shown, const std::string& figure) {
    if (shown.empty() || figure.empty()) {
        return ::testing::AssertionFailure() << "'" << shown << "' beside '" << figure << "'";
    }
    const double value = std::stod(shown);
    const double report = std::stod(figure);
    const double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(report)) - 2.0);
    if (std::fabs(value - report) <= half_unit * (1.0 + 1e-9)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << shown << " does not round to " << figure;
}

parsed parse(const std::string& text) {
    parsed p;
    p.results = motor460_test::after_line(text, "Results [NEC report]");
    p.parts = motor460_test::read_parts<part>(
        text, "NEC report", p.future_hp,
        [](part& now, const std::string& line, std::string_view tag) {
            const auto has = [&](std::string_view piece) {
                return line.find(piece) != std::string::npos;
            };
            if (tag == "Table 430.250" && has(" hp row, ")) {
                now.table_hp = text_between(line, "the ", " hp row");
                now.current = word_before(line, " A [");
            } else if (tag == "Table 310.16" && has(", covers ")) {
                now.covering = line.substr(0, line.find(':'));
            } else if (tag == "drop rule" && has(" = ") && has(" V ") && !has(" % ")) {
                now.tried.push_back(line.substr(0, line.find(':')));
                now.vd_v = word_before(line, " V ");
            } else if (tag == "drop rule" && has(" % [")) {
                now.vd_pct = word_before(line, " % [");
            } else if (tag == "240.6(A)") {
                (line.starts_with("Inverse time breaker") ? now.breaker : now.fuse) =
                    word_before(line, has(" is itself a standard rating") ? " A is" : " A [");
            } else if (tag == "430.110(A)") {
                now.disconnect = word_before(line, " A [");
            } else if (tag == "Table 250.122" && has(" in each conduit")) {
                now.egc = text_between(line, "EGC: ", " in each");
            } else if (tag == "Chapter 9 Table 4" && has("holds it")) {
                now.conduit = line.substr(0, line.find(' '));
            } else if (tag == "NEMA sizes") {
                now.starter = text_between(line, ": ", " [");
            }
        });
    return p;
}

void expect_part_matches(const part& p, const sized_row& row, const std::string& pre,
                         const std::string& label) {
    EXPECT_EQ(p.current, row.column(pre + "fla_a")) << label;
    ASSERT_FALSE(p.tried.empty()) << label;
    EXPECT_EQ(p.tried.back(), row.column(pre + "conductor")) << label;
    EXPECT_TRUE(rounds_to(p.vd_v, row.column(pre + "vd_v"))) << label;
    EXPECT_TRUE(rounds_to(p.vd_pct, row.column(pre + "vd_pct"))) << label;
    EXPECT_EQ(p.conduit, row.column(pre + "conduit")) << label;
    EXPECT_EQ(p.starter, row.column(pre + "starter")) << label;
    EXPECT_EQ(p.egc, row.column(pre + "egc")) << label;
    EXPECT_EQ(p.breaker, row.column(pre + "breaker_a")) << label;
    EXPECT_EQ(p.fuse, row.column(pre + "fuse_a")) << label;
    EXPECT_EQ(p.disconnect, row.column(pre + "disconnect_a")) << label;
}

// What the minimum's protection, grounding and raceway come to, by hand.
struct protection {
    std::string breaker;
    std::string fuse;
    std::string disconnect;
    std::string egc;
    std::string conduit;
};

// A figure as a word of a sentence, with what follows it.
std::string word(const std::string& figure, std::string_view after) {
    std::string text(1, ' ');
    text += figure;
    text += after;
    return text;
}

struct nec_case {
    std::string_view hp;
    std::string_view feet;
    options opts;
    std::vector<std::string> minimum; // every candidate tried, in order
    protection minimum_protection;
    std::vector<std::string> future;
    std::string result;
};

const options defaults{};
const options sixty_pvc{terminal_rating::c60, conduit_kind::pvc, 0.9, 2.0};

TEST(ExplainNec, WorkingEndsInTheNecScheduleFigures) {
    const std::vector<nec_case> cases{
        // 34 A; 42.5 A needs 8 AWG (50 A at 75 C); Ze 0.78 x 0.85 + 0.065 x
        // 0.5268 = 0.6972, drop 12.3 V. 250 % = 85 A -> 90 A, 175 % = 59.5 A
        // -> 60 A, 115 % = 39.1 A; 90 A takes the 100 A row, 8 AWG; 4 x 0.0366
        // = 0.1464 in2 is over 1/2" (0.125), within 3/4" (0.22).
        {"25", "300", defaults, {"8awg"}, {"90", "60", "39.1", "8awg", "3/4\""}, {"4awg"}, "ok"},
        // 124 A, 155 A needs 2/0 (175 A); 1000 ft takes it up to 350 kcmil
        // (24.4, 20.3, 17.3, 15.7, 14.0, 12.8 V). 310 A -> 350 A, 217 A ->
        // 225 A; 350 A takes the 400 A row, 3 AWG, enlarged 52620 x 350000 /
        // 133100 = 138370 cmil: 3/0. 3 x 0.5242 + 0.2679 = 1.8405 in2: 2-1/2".
        // Future 200 hp, 240 A: 350 kcmil to 500, then two sets from 1/0 up
        // to 2x300 kcmil at 13.5 V.
        {"100 hp",
         "1000 ft",
         defaults,
         {"2/0awg", "3/0awg", "4/0awg", "250MCM", "300MCM", "350MCM"},
         {"350", "225", "142.6", "3/0awg", "2-1/2\""},
         {"350MCM", "400MCM", "500MCM", "2x1/0awg", "2x2/0awg", "2x3/0awg", "2x4/0awg", "2x250MCM",
          "2x300MCM"},
         "ok"},
        // 515 A, 643.75 A: one 500 kcmil (380 A) is too little, 2x400 (670 A)
        // the first; three sets of 1/0 to 3/0 (450, 525, 600 A) fall short of
        // the ampacity and get no drop line on the way to 3x500 kcmil at 13.4 V. 1287.5 A -> 1600
        // A,
        // 901.25 A -> 1000 A, 592.25 A; the 1600 A row's 4/0 enlarged by
        // 1500000 / 800000 to 396750 cmil: 400 kcmil. 600 hp is beyond the table.
        {"450",
         "900",
         defaults,
         {"2x400MCM", "2x500MCM", "3x4/0awg", "3x250MCM", "3x300MCM", "3x350MCM", "3x400MCM",
          "3x500MCM"},
         {"1600", "1000", "592.25", "400MCM", "3x3\""},
         {},
         "future rating not in Table 430.250"},
        // 7 hp has no row: the 7-1/2 hp row, 11 A. 14 AWG drops 15.3 V, 12 AWG
        // 9.92 V. 27.5 A -> 30 A, 19.25 A -> 20 A, 12.65 A; the 60 A row's 10
        // AWG is capped at the 12 AWG phase conductor; 4 x 0.0133 in2 fits 1/2".
        {"7",
         "300",
         defaults,
         {"14awg", "12awg"},
         {"30", "20", "12.65", "12awg", "1/2\""},
         {"14awg", "12awg"},
         "ok"},
        // 60 C column: 8 AWG carries 40 A, 6 AWG 55 A; PVC, pf 0.9: Ze 0.49 x
        // 0.9 + 0.051 x 0.4359 = 0.4632, 8.18 V under 2 % (9.2 V). 3 x 0.0507 +
        // 0.0366 = 0.1887 in2 fits PVC 3/4" (0.203). Future 65 A, 81.25 A: 3 AWG
        // (85 A at 60 C), 8.29 V.
        {"25", "300", sixty_pvc, {"6awg"}, {"90", "60", "39.1", "8awg", "3/4\""}, {"3awg"}, "ok"},
    };
    for (const nec_case& c : cases) {
        const std::string label = std::string(c.hp) + " at " + std::string(c.feet);
        const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::nec_basis(c.opts);
        const auto r = motor460_test::explain(c.hp, c.feet, *basis);
        EXPECT_EQ(r.status, 0) << label;
        EXPECT_EQ(r.err, "") << label;
        const parsed p = parse(r.out);
        const sized_row row = motor460_test::size_row(*basis, c.hp, c.feet);
        ASSERT_EQ(row.column("result"), c.result) << label;
        ASSERT_EQ(p.parts.size(), 2U) << label;

        const part& minimum = p.parts[0];
        EXPECT_EQ(minimum.tried, c.minimum) << label;
        EXPECT_EQ(minimum.covering, c.minimum.front()) << label;
        EXPECT_EQ(minimum.table_hp, row.column("table_hp")) << label;
        expect_part_matches(minimum, row, "", label);
        const protection& hand = c.minimum_protection;
        EXPECT_EQ(minimum.breaker, hand.breaker) << label;
        EXPECT_EQ(minimum.fuse, hand.fuse) << label;
        EXPECT_EQ(minimum.disconnect, hand.disconnect) << label;
        EXPECT_EQ(minimum.egc, hand.egc) << label;
        EXPECT_EQ(minimum.conduit, hand.conduit) << label;
        EXPECT_EQ(p.future_hp, row.column("future_hp")) << label;
        if (c.result == "ok") {
            EXPECT_EQ(p.parts[1].tried, c.future) << label;
            expect_part_matches(p.parts[1], row, "future_", label);
        } else {
            EXPECT_TRUE(p.parts[1].tried.empty()) << label;
        }

        // The report's sentences close the working, with the same figures.
        for (const std::string& figure :
             {word(row.column("conductor"), " copper"), word(row.column("breaker_a"), "A."),
              word(row.column("fuse_a"), "A."), word(row.column("disconnect_a"), "A.")}) {
            EXPECT_NE(p.results.find(figure), std::string::npos) << label << ": " << figure;
        }
        EXPECT_EQ(p.results.find_first_of("\r\a"), std::string::npos) << label;
    }
}

TEST(ExplainNec, RunNoCandidateCanCarryTriesThemAll) {
    // 590 A, 737.5 A: 2x500 kcmil (760 A) is the first; every candidate from
    // it to eight sets of 500 kcmil is tried over 5000 ft: 1 + 6 x 9 of them,
    // less the six under the ampacity, which get no drop line: three sets of
    // 1/0 to 4/0 (450, 525, 600, 690 A) and four of 1/0 and 2/0 (600, 700 A).
    const auto r = motor460_test::explain("500", "5000", *motor460_test::nec_basis(defaults));
    EXPECT_EQ(r.status, 0);
    const parsed p = parse(r.out);
    ASSERT_EQ(p.parts.size(), 1U);
    const std::vector<std::string>& tried = p.parts[0].tried;
    ASSERT_EQ(tried.size(), 49U);
    EXPECT_EQ(tried.front(), "2x500MCM");
    EXPECT_EQ(tried[1], "3x250MCM");
    EXPECT_EQ(tried.back(), "8x500MCM");
    EXPECT_EQ(p.results, "Error! Required conductor size too large!\n");
}

// The future is the next NEMA step (2, 5, 10, 25, 50, 100, ...) above the
// row the motor is sized as, not above its own rating.
TEST(ExplainNec, FutureStepsFromTheRowUsed) {
    struct stepped {
        std::string_view hp;
        std::string_view lines;
    };
    const stepped cases[] = {
        // 48 hp: the 50 hp row, a step's top, so 100 hp (124 A), not 50 again.
        {"48", "Future: the next NEMA step above the 50 hp row: 100 hp [step-up rule]\n"
               "Future: 100 hp at 100 ft [motor]\n"
               "100 hp: the 100 hp row, 124 A [Table 430.250]\n"},
        {"7.5", "Future: the next NEMA step above the 7-1/2 hp row: 10 hp [step-up rule]\n"
                "Future: 10 hp at 100 ft [motor]\n"
                "10 hp: the 10 hp row, 14 A [Table 430.250]\n"},
        // 1.75 hp: the 2 hp row, so 5 hp (7.6 A); 3 hp is a row but no step.
        {"1.75", "Future: the next NEMA step above the 2 hp row: 5 hp [step-up rule]\n"
                 "Future: 5 hp at 100 ft [motor]\n"
                 "5 hp: the 5 hp row, 7.6 A [Table 430.250]\n"},
    };
    for (const stepped& c : cases) {
        const auto r = motor460_test::explain(c.hp, "100", *motor460_test::nec_basis(defaults));
        EXPECT_EQ(r.status, 0) << c.hp;
        EXPECT_NE(r.out.find(c.lines), std::string::npos) << c.hp << ":\n" << r.out;
    }
}

TEST(ExplainNec, UnusableMotorIsRefusedAsOnTheBuiltInBasis) {
    const auto r = motor460_test::explain("3/0", "300", *motor460_test::nec_basis(defaults));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error: horsepower fraction over zero\n");
}

} // namespace

namespace {

// Over whole ratings, lengths and both option sets: every working line short
// and tagged, and the figures the NEC schedule gives.
TEST(ExplainNec, EveryMotorsWorkingAgreesWithTheSchedule) {
    for (const options& opts : {defaults, sixty_pvc}) {
        const std::unique_ptr<motor460::sizing_basis> basis = motor460_test::nec_basis(opts);
        for (int hp = 0; hp <= 500; hp += 5) {
            for (const std::string_view feet : {"10", "300", "2000", "5000"}) {
                const std::string rating = std::to_string(hp);
                const std::string label = rating + " at " + std::string(feet);
                const auto r = motor460_test::explain(rating, feet, *basis);
                ASSERT_EQ(r.status, 0) << label;
                for (const std::string& line : motor460_test::lines_of(r.out)) {
                    if (tag_of(line) == "NEC report") {
                        break;
                    }
                    EXPECT_LE(line.size(), 80U) << label << ": " << line;
                    EXPECT_FALSE(tag_of(line).empty()) << label << ": " << line;
                }
                const sized_row row = motor460_test::size_row(*basis, rating, feet);
                const std::string result = row.column("result");
                const parsed p = parse(r.out);
                ASSERT_EQ(p.parts.size(), result == "conductor too large" ? 1U : 2U) << label;
                if (result == "conductor too large") {
                    continue;
                }
                expect_part_matches(p.parts[0], row, "", label);
                if (result == "ok") {
                    expect_part_matches(p.parts[1], row, "future_", label);
                }
            }
        }
    }
}

} // namespace
