#include "web/motor_answer.hpp"

#include "basis/option_report.hpp"
#include "console/string_sink.hpp"
#include "dialogue/motor_entry.hpp"
#include "text/fields.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace motor460 {

namespace {

// Without the schedule's "error: ", as a note beside the field.
std::string refusal_text(std::string_view error, std::string_view range_refusal) {
    if (!range_refusal.empty()) {
        return std::string(range_refusal);
    }
    constexpr std::string_view prefix = "error: ";
    if (error.starts_with(prefix)) {
        error.remove_prefix(prefix.size());
    }
    return std::string(error);
}

// Lines without bells and carriage returns; the blank lines that open and
// close the text are the prompt's line end and the sign-off's, not the report's.
std::vector<std::string> report_lines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r' && c != '\a') {
            lines.back() += c;
        }
    }
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    lines.erase(lines.begin(), first);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// Option 2 as the menu writes it once the length is entered: the echo, the
// reports, and the stop written as the menu writes it.
std::string option_2_output(const motor& m, const sized_motor& sized) {
    string_sink written;
    write_echo(written, m);
    if (const std::optional<stop> ended =
            write_option(written, sized, report_form::long_form, true)) {
        return written.text() + std::string(ended->text);
    }
    return written.text();
}

} // namespace

motor_answer answer_motor(std::string_view hp, std::string_view feet, sizing_basis& basis) {
    motor_answer answer;
    const hp_field hp_read = read_horsepower(hp);
    const feet_field feet_read = read_length(feet);
    answer.hp_refusal =
        hp_read.error.empty() ? "" : refusal_text(hp_read.error, refusal(hp_read.range));
    answer.feet_refusal =
        feet_read.error.empty() ? "" : refusal_text(feet_read.error, refusal(feet_read.range));
    if (!answer.hp_refusal.empty() || !answer.feet_refusal.empty()) {
        return answer;
    }
    const motor m{hp_read.hp, feet_read.feet};
    const sized_motor& sized = basis.size(m, {});
    answer.lines = report_lines(option_2_output(m, sized));
    // The figures as the schedule writes them for the motor, by column name.
    const std::span<const std::string_view> names = basis.result_columns({});
    row_cells cells;
    cells.reset(names.size());
    sized.fill(cells);
    for (std::size_t i = 0; i < cells.count(); ++i) {
        answer.figures.emplace_back(names[i], cells.written()[i]);
    }
    answer.names = sized.figure_names();
    const working_text working = sized.working();
    if (working.error.empty()) {
        answer.working = working.text;
    }
    return answer;
}

} // namespace motor460
