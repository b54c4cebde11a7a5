// Every schedule row against the text that option 2's long report writes for
// the same motor: every whole rating 0 to 500 hp at several lengths, and
// fractional ratings. The report's text is parsed, not the chain's fields.
#include "basis/builtin/builtin_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct motor {
    std::string hp;    // as the schedule has it
    std::string typed; // the same rating as typed at the prompt
    std::string feet;
};

// The text between `before` and `after`, searched from `at`; empty when absent.
std::string between(std::string_view text, std::string_view before, std::string_view after) {
    const std::size_t start = text.find(before);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + before.size();
    const std::size_t end = text.find(after, from);
    return end == std::string_view::npos ? std::string{}
                                         : std::string(text.substr(from, end - from));
}

// What option 2 writes, run as the program's first option: the whole
// dialogue, whose other texts hold none of the report's phrases.
std::string option_two(const std::string& typed, const std::string& feet) {
    const std::string answers = "2\n" + typed + "\n" + feet + "\nq\n";
    motor460::memory_console con(answers);
    motor460::builtin_basis basis;
    static_cast<void>(motor460::run_program(con, basis));
    return con.out();
}

// The result columns as read from option 2's text.
std::vector<std::string> expected_columns(const motor& m) {
    const std::string text = option_two(m.typed, m.feet);
    const bool minimum = text.find("You will need to use at least ") != std::string::npos;
    const bool future = text.find("Using a ") != std::string::npos;
    std::vector<std::string> columns(15);
    if (minimum) {
        columns[0] = between(text, "The approximate FLA will be:", "A.\r\n");
        columns[1] = between(text, "You will need to use at least ", " copper conductors");
        // The schedule keeps the inch mark the report writes.
        columns[2] = between(text, "You will need at least ", " rigid conduit");
        columns[3] = between(text, "You will need to use a ", " combination starter");
        columns[4] = between(text, "The approximate FLVD will be ", "V,which is ");
        columns[5] = between(text, "V,which is ", "%.\r\nUsing");
        if (!future) {
            columns[5] = between(text, "V,which is ", "%.\r\n");
        }
        // The raised rating is written only when the future run fits; it
        // does not depend on the length, and at 10 ft the run always fits.
        const std::string short_run = option_two(m.typed, "10");
        columns[6] = between(short_run, "install a motor of upto ", " h.p.\r\n");
    }
    if (future) {
        columns[7] = between(text, "Using a ", " starter you could");
        columns[8] = between(text, "This motor would require ", " copper conductors");
        columns[9] = between(text, "You would need at least ", " rigid conduit");
        columns[10] = between(text, "The approximate FLA would be:", "A.\r\n");
        columns[11] = between(text, "The approximate FLVD would be ", "V,which is ");
        const std::size_t future_at = text.find("The approximate FLVD would be ");
        columns[12] = between(std::string_view(text).substr(future_at), "V,which is ", "%.\r\n");
    }
    const bool too_large =
        text.find("Error! Required conductor size too large!") != std::string::npos;
    // Every record the tables sized names them.
    columns[13] = "built-in tables";
    columns[14] =
        !too_large ? "ok" : (minimum ? "future conductor too large" : "conductor too large");
    return columns;
}

// A field without its quotes: these rows hold no quoted comma.
std::string unquoted(std::string_view field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') {
        return std::string(field);
    }
    std::string text;
    field = field.substr(1, field.size() - 2);
    for (std::size_t i = 0; i < field.size(); ++i) {
        text += field[i];
        i += field[i] == '"' ? 1 : 0;
    }
    return text;
}

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',')) {
        fields.push_back(unquoted(line.substr(0, comma)));
        line.remove_prefix(comma + 1);
    }
    fields.push_back(unquoted(line));
    return fields;
}

std::string shortest(float value) {
    std::array<char, 32> text{};
    auto* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

std::vector<motor> motors() {
    std::vector<motor> list;
    for (const char* feet : {"10", "100", "250", "1000", "2500", "5000"}) {
        for (int hp = 0; hp <= 500; ++hp) {
            list.push_back({std::to_string(hp), std::to_string(hp), feet});
        }
        // A fraction is typed at the prompt as the shortest decimal of its
        // float, which the prompt converts back to the same float.
        const std::array<std::pair<const char*, double>, 10> fractions{{
            {"1/3", 1.0 / 3.0},
            {"3/4", 0.75},
            {"1-1/2", 1.5},
            {"7 1/2", 7.5},
            {"2/3 hp", 2.0 / 3.0},
            {"9 2/3", 9.0 + 2.0 / 3.0},
            {"124 5/6", 124.0 + 5.0 / 6.0},
            {"399 99/100", 399.99},
            {"499 1/7", 499.0 + 1.0 / 7.0},
            {"1/1000", 0.001},
        }};
        for (const auto& [text, value] : fractions) {
            list.push_back({text, shortest(static_cast<float>(value)), feet});
        }
        for (const char* decimal : {"0.5", "4.99", "9.5", "12.34", "60.01", "125.5", "399.9"}) {
            list.push_back({decimal, decimal, feet});
        }
    }
    return list;
}

TEST(ScheduleProperty, RowsShowWhatOptionTwoWrites) {
    const std::vector<motor> list = motors();
    std::string input = "hp,feet\n";
    for (const motor& m : list) {
        input += m.hp + "," + m.feet + "\n";
    }
    motor460::memory_input in(input);
    motor460::memory_output out;
    motor460::memory_output err;
    motor460::builtin_basis basis;
    ASSERT_EQ(motor460::run_schedule(in, "list.csv", out, err, basis), 0) << err.text();

    std::string_view rows = out.text();
    rows.remove_prefix(rows.find('\n') + 1);
    std::size_t too_large = 0;
    std::size_t future_too_large = 0;
    for (const motor& m : list) {
        const std::size_t end = rows.find('\n');
        ASSERT_NE(end, std::string_view::npos);
        const std::vector<std::string> fields = split(rows.substr(0, end));
        rows.remove_prefix(end + 1);
        ASSERT_EQ(fields.size(), 17U);
        EXPECT_EQ(fields[0], m.hp);
        const std::vector<std::string> columns(fields.begin() + 2, fields.end());
        EXPECT_EQ(columns, expected_columns(m)) << m.hp << " hp, " << m.feet << " ft";
        too_large += columns[14] == "conductor too large" ? 1 : 0;
        future_too_large += columns[14] == "future conductor too large" ? 1 : 0;
    }
    EXPECT_TRUE(rows.empty());
    // The spread reaches all three results.
    EXPECT_GT(too_large, 0U);
    EXPECT_GT(future_too_large, 0U);
}

} // namespace
