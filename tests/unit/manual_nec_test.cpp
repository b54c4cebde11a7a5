// The manual's tables beside the NEC: motor460's columns must be what the
// program gives, and the comparison what the NEC figures give, so the
// document cannot drift from the code.
#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/nec2023/nec.hpp"
#include "text/render.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

using motor460::circuit;

// section_of looks for this with a line feed straight behind it, so the manual's heading line must
// match it exactly, with nothing trailing.
constexpr std::string_view section_heading = "## Checking the figures against the NEC";

// A file that cannot be opened gives an empty string, not an error here; the failure surfaces in
// SetUp, whose message names the directory searched.
std::string read_manual() {
    std::ifstream in(MOTOR460_SOURCE_DIR "/docs/manual.md", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The section, up to the next heading of its level.
std::string section_of(const std::string& manual) {
    // The line feed in the search keeps a longer heading that merely begins with the same words
    // from matching.
    const std::size_t start = manual.find(std::string(section_heading) + "\n");
    if (start == std::string::npos) {
        return {};
    }
    // The search begins on the line feed that ends the heading itself, so a next heading directly
    // below is still found. The space in the pattern keeps "###" subheadings inside the section,
    // and the last section runs to the end of the text.
    const std::size_t end = manual.find("\n## ", start + section_heading.size());
    return manual.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

using row = std::vector<std::string>;

// Nothing here makes a row as long as the header; the tests compare the two sizes before they
// index a row by a column number.
struct table {
    row header;
    std::vector<row> rows;

    // The name must match the header cell exactly. A renamed column gives nullopt, which the tests
    // assert on, rather than the index of a wrong cell.
    [[nodiscard]] std::optional<std::size_t> column(std::string_view name) const {
        const auto at = std::find(header.begin(), header.end(), name);
        if (at == header.end()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(at - header.begin());
    }
};

// Needs a line with a bar in front, as tables_of ensures; removing a prefix from an empty view
// would be undefined. "| 10 | 14awg |" gives "10" and "14awg": behind the closing bar nothing
// remains, so no empty last cell appears.
row cells(std::string_view line) {
    row out;
    line = trim(line);
    line.remove_prefix(1); // the leading bar
    while (!line.empty()) {
        const std::size_t bar = line.find('|');
        out.emplace_back(trim(line.substr(0, bar)));
        line.remove_prefix(bar == std::string_view::npos ? line.size() : bar + 1);
    }
    return out;
}

// Every pipe table of the text, its separator row left out.
std::vector<table> tables_of(const std::string& text) {
    std::vector<table> found;
    std::istringstream lines(text);
    std::string line;
    bool in_table = false;
    while (std::getline(lines, line)) {
        // A line without a bar in front ends the table, so the next line with one starts a new
        // table and becomes its header.
        if (!line.starts_with("|")) {
            in_table = false;
            continue;
        }
        if (!in_table) {
            found.push_back({cells(line), {}});
            in_table = true;
        } else if (!line.starts_with("| ---")) {
            // Only a separator that begins exactly "| ---" is dropped; one with an alignment colon
            // would be kept as a row and upset the row checks.
            found.back().rows.push_back(cells(line));
        }
    }
    return found;
}

// Tables are told apart by their first header cell alone, and the first match wins. The result is
// a copy, independent of the vector searched.
std::optional<table> table_with(const std::vector<table>& tables, std::string_view first_header) {
    for (const table& t : tables) {
        if (!t.header.empty() && t.header.front() == first_header) {
            return t;
        }
    }
    return std::nullopt;
}

// The whole text must be one number: "20 A" and an empty cell both give nullopt, since from_chars
// has to stop exactly at the end.
std::optional<double> number(std::string_view s) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

// "10", "1/2", "7-1/2".
std::optional<double> rating(std::string_view s) {
    double whole = 0.0;
    const std::size_t slash = s.find('/');
    if (slash == std::string_view::npos) {
        return number(s);
    }
    // A dash counts only when there is a slash as well. "7-1/2" sets whole to 7 and leaves "1/2",
    // giving 7.5; "1/2" has no dash and gives 0.5.
    const std::size_t dash = s.find('-');
    if (dash != std::string_view::npos) {
        const auto w = number(s.substr(0, dash));
        if (!w) {
            return std::nullopt;
        }
        whole = *w;
        s.remove_prefix(dash + 1);
    }
    // The slash is looked up again because removing the whole part has shifted it; the position
    // found above no longer fits.
    const auto num = number(s.substr(0, s.find('/')));
    const auto den = number(s.substr(s.find('/') + 1));
    if (!num || !den || *den == 0.0) {
        return std::nullopt;
    }
    return whole + *num / *den;
}

// The view stops at the first zero byte, so unused space in the buffer takes no part in
// comparisons. The buffer must be terminated and must outlive the view.
std::string_view text(const auto& buffer) {
    return buffer.data();
}

// NEC Table 310.16, copper, 75 degC column, sizes named as motor460 names them.
const std::map<std::string, int, std::less<>> ampacity_75c = {
    {"14awg", 20},    {"12awg", 25},    {"10awg", 35},    {"8awg", 50},     {"6awg", 65},
    {"4awg", 85},     {"3awg", 100},    {"2awg", 115},    {"1awg", 130},    {"1/0awg", 150},
    {"2/0awg", 175},  {"3/0awg", 200},  {"4/0awg", 230},  {"250MCM", 255},  {"300MCM", 285},
    {"350MCM", 310},  {"400MCM", 335},  {"500MCM", 380},  {"600MCM", 420},  {"700MCM", 460},
    {"750MCM", 475},  {"800MCM", 490},  {"900MCM", 520},  {"1000MCM", 545}, {"1250MCM", 590},
    {"1500MCM", 625}, {"1750MCM", 650}, {"2000MCM", 665},
};

struct conductor_set {
    int sets = 1;
    std::string size;
};

// "2x4/0awg" gives 2 sets of "4/0awg", while "14awg" has no x in second place and stays one set.
// Only a single digit is understood as the number of sets.
conductor_set parse_set(std::string_view name) {
    if (name.size() > 2 && name[1] == 'x') {
        return {name[0] - '0', std::string(name.substr(2))};
    }
    return {1, std::string(name)};
}

// Parallel sets add up: "2x4/0awg" is 2 times 230, or 460 A. A size outside the table gives
// nullopt.
std::optional<int> set_ampacity(std::string_view name) {
    const conductor_set c = parse_set(name);
    const auto at = ampacity_75c.find(c.size);
    if (at == ampacity_75c.end()) {
        return std::nullopt;
    }
    return c.sets * at->second;
}

// The smallest size whose 75 degC ampacity, `sets` times, covers `amperes`.
std::string smallest_for(double amperes, int sets) {
    std::string best;
    int best_ampacity = 0;
    // The map is ordered by name, with "1/0awg" ahead of "10awg", so the first size that covers
    // the current need not be the smallest and the whole table is searched. For 42.5 A and one
    // set, 35 A falls short and the result is "8awg" with 50 A.
    for (const auto& [size, ampacity] : ampacity_75c) {
        if (sets * ampacity >= amperes && (best.empty() || ampacity < best_ampacity)) {
            best = size;
            best_ampacity = ampacity;
        }
    }
    // Even the largest size can fall short: one set ends at 665 A. The empty string tells the
    // caller that no size with this number of sets is enough.
    if (best.empty()) {
        return {};
    }
    return sets == 1 ? best : std::to_string(sets) + "x" + best;
}

std::string unbold(std::string_view s) {
    // The length test keeps "**" and "***" out, where the same stars would count at both ends and
    // the subtraction would wrap.
    if (s.starts_with("**") && s.ends_with("**") && s.size() >= 4) {
        s = s.substr(2, s.size() - 4);
    }
    return std::string(s);
}

class ManualNec : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string section = section_of(read_manual());
        // A fatal failure in SetUp keeps the test body from running, so a missing section is
        // reported once here and not as missing tables.
        ASSERT_FALSE(section.empty()) << "docs/manual.md has no section \"" << section_heading
                                      << "\" (looked in " MOTOR460_SOURCE_DIR ")";
        tables_ = tables_of(section);
    }

    std::vector<table> tables_;
};

TEST_F(ManualNec, RatingTableHoldsWhatTheChainGives) {
    const auto t = table_with(tables_, "Rating (hp)");
    ASSERT_TRUE(t) << "no table headed \"Rating (hp)\"";
    const auto fla = t->column("FLA motor460 prints (A)");
    const auto nec_fla = t->column("NEC 430.250 (A)");
    const auto wire = t->column("motor460 conductor, 10 ft");
    const auto nec_wire = t->column("NEC 75 °C conductor");
    const auto compared = t->column("motor460 beside 75 °C");
    const auto starter = t->column("motor460 starter");
    ASSERT_TRUE(fla && nec_fla && wire && nec_wire && compared && starter);

    // The standard ratings, every one and in order.
    const std::vector<double> standard = {0.5, 0.75, 1,   1.5, 2,   3,   5,   7.5, 10,
                                          15,  20,   25,  30,  40,  50,  60,  75,  100,
                                          125, 150,  200, 250, 300, 350, 400, 450, 500};
    std::vector<double> listed;
    for (const row& r : t->rows) {
        // Guards the indexing below: the column numbers come from the header, and a shorter row
        // would be read past its end.
        ASSERT_EQ(r.size(), t->header.size()) << "a row with " << r.size() << " cells";
        const auto hp = rating(r[0]);
        ASSERT_TRUE(hp) << "rating \"" << r[0] << "\"";
        listed.push_back(*hp);
        SCOPED_TRACE(r[0] + " hp");

        // A fresh circuit for each rating keeps results of the row before out of this one. All
        // five steps work on the same circuit, so their order is part of what the table is checked
        // against.
        circuit c;
        c.motor_hp = static_cast<float>(*hp);
        c.run_feet = 10.0F;
        motor460::fla_calc(c);
        motor460::min_size(c);
        motor460::vd_size(c);
        motor460::wire_size(c);
        motor460::starter_size(c);

        motor460::render_buffer buffer{};
        // "%.2g" in the reports keeps three significant digits.
        EXPECT_EQ(r[*fla], motor460::render_g(static_cast<double>(c.motor_fla), 3, buffer));
        EXPECT_EQ(r[*wire], text(c.wire_text));
        EXPECT_EQ(r[*starter], text(c.starter_text));

        // The 75 degC column: one conductor while one suffices; beside a
        // parallel motor460 conductor, the size for its number of sets.
        const auto nec_amperes = number(r[*nec_fla]);
        ASSERT_TRUE(nec_amperes) << "NEC current \"" << r[*nec_fla] << "\"";
        // Motor conductors are sized for 125 percent of the table current: 34 A asks for 42.5 A,
        // which takes 8awg at 50 A.
        const double required = *nec_amperes * 1.25;
        std::string single = smallest_for(required, 1);
        const int sets = parse_set(r[*wire]).sets;
        std::string expected_nec = single.empty() ? smallest_for(required, sets) : single;
        std::string against = expected_nec;
        // When one conductor would do but motor460 uses several, the cell shows both: 300 A with
        // two sets gives "350MCM (2x1/0awg)", and the comparison is made with the parallel size.
        // Above 665 A no single size exists, and the parallel size stands alone.
        if (!single.empty() && sets > 1) {
            against = smallest_for(required, sets);
            expected_nec += " (" + against + ")";
        }
        EXPECT_EQ(r[*nec_wire], expected_nec);

        const auto ours = set_ampacity(r[*wire]);
        const auto theirs = set_ampacity(against);
        ASSERT_TRUE(ours && theirs);
        // Both ampacities come from the same 75 degC table, so the word compares conductor sizes
        // and leaves motor460's own ampacity bounds out of it.
        const char* word = *ours < *theirs ? "smaller" : (*ours > *theirs ? "larger" : "same");
        EXPECT_EQ(unbold(r[*compared]), word);
        // Only the shortfalls stand out.
        EXPECT_EQ(r[*compared].starts_with("**"), *ours < *theirs);
    }
    // Compared as a whole after the loop, so a missing, added or misplaced row fails even when
    // each row is right in itself. The fractions used are exact in binary, which makes equality of
    // doubles sound here.
    EXPECT_EQ(listed, standard);
}

// The NEC basis' column is what the engine names for the same 10 ft run with
// the default options.
TEST_F(ManualNec, RatingTableHoldsWhatTheNecBasisNames) {
    const auto t = table_with(tables_, "Rating (hp)");
    ASSERT_TRUE(t) << "no table headed \"Rating (hp)\"";
    const auto nec_basis = t->column("NEC basis conductor, 10 ft");
    ASSERT_TRUE(nec_basis);
    // Without this an empty table would pass, since the loop would check nothing.
    ASSERT_FALSE(t->rows.empty());
    for (const row& r : t->rows) {
        ASSERT_EQ(r.size(), t->header.size());
        const auto hp = rating(r[0]);
        ASSERT_TRUE(hp) << "rating \"" << r[0] << "\"";
        const motor460::nec2023::motor_result sized =
            motor460::nec2023::size_motor(static_cast<float>(*hp), 10, {});
        // Asserted before the chosen conductor is read, so a rating the engine does not size stops
        // the test with its name.
        ASSERT_EQ(sized.minimum.result, motor460::nec2023::outcome::ok) << r[0];
        EXPECT_EQ(r[*nec_basis],
                  motor460::nec2023::conductor_text(sized.minimum.chosen.wire).view())
            << r[0] << " hp";
    }
}

TEST_F(ManualNec, CatalogueTableHoldsTheWireTable) {
    const auto t = table_with(tables_, "Conductor");
    ASSERT_TRUE(t) << "no table headed \"Conductor\"";
    const auto bound = t->column("motor460 ampacity bound (A)");
    const auto nec_ampacity = t->column("NEC 75 °C (A)");
    const auto ohms = t->column("motor460 ohms per 1000 ft");
    ASSERT_TRUE(bound && nec_ampacity && ohms);
    // Rows are paired with the program's table by position, so the counts must agree first and the
    // manual must keep the same order.
    ASSERT_EQ(t->rows.size(), motor460::wire_table.size());

    for (std::size_t i = 0; i < t->rows.size(); ++i) {
        const row& r = t->rows[i];
        const motor460::wire_row& w = motor460::wire_table[i];
        ASSERT_EQ(r.size(), t->header.size());
        SCOPED_TRACE(r[0]);
        EXPECT_EQ(r[0], w.designation);
        EXPECT_EQ(r[*bound], w.ampacity_bound ? std::to_string(*w.ampacity_bound) : "none");
        // Compared as numbers, so trailing zeros in the manual do not matter, but the value has to
        // be equal and not merely close.
        EXPECT_EQ(number(r[*ohms]), w.ohms_per_kft);

        // "20" for one set, "2 x 230 = 460" for parallel sets.
        const auto one = ampacity_75c.find(parse_set(w.designation).size);
        ASSERT_NE(one, ampacity_75c.end());
        const std::string expected = w.sets == 1 ? std::to_string(one->second)
                                                 : std::to_string(w.sets) + " x " +
                                                       std::to_string(one->second) + " = " +
                                                       std::to_string(w.sets * one->second);
        EXPECT_EQ(r[*nec_ampacity], expected);
    }
}

} // namespace
