// One motor sized for the page: the report as lines, the figures by name,
// the verdict and the working.

#include "web/motor_answer.hpp"

#include "basis/option_report.hpp"
#include "basis/sentences.hpp"
#include "basis/shared_columns.hpp"
#include "text/fields.hpp"
#include "text/motor_limits.hpp"
#include "web/lines_sink.hpp"

#include <cstddef>
#include <span>
#include <utility>

namespace motor460 {

namespace {

// Beside the field: a number out of range in the prompts' words, anything
// else in the schedule's.
template <typename T, typename Verdict>
std::string refusal_text(const expected<T>& read, Verdict above, Verdict below) {
    if (read) {
        return {};
    }
    switch (read.error().kind()) {
    case refusal_kind::above_range:
        return std::string(prompt_words(above));
    case refusal_kind::below_range:
        return std::string(prompt_words(below));
    default:
        break;
    }
    return std::string(read.error().words());
}

// Option 2 as the menu writes it once the length is entered: the echo, the
// reports, and a circuit that cannot be reported as the menu ends on it,
// the conductor too large a line apart.
std::vector<std::string> option_2_lines(const motor& m, const sized_motor& sized) {
    lines_sink written;
    line_writer out(written, "\n");
    say_echo(out, m);
    const expected<void> reported = write_option(out, sized, report_form::long_form, true);
    std::vector<std::string> lines = written.take();
    if (!reported) {
        if (reported.error().kind() == refusal_kind::too_large) {
            lines.emplace_back();
        }
        lines.emplace_back(reported.error().words());
    }
    return lines;
}

} // namespace

card_verdict verdict_of(const row_cells& cells) {
    switch (cells.sized()) {
    case row_cells::outcome::whole:
        return {};
    case row_cells::outcome::refused:
        return {"Not sized: " + std::string(cells.reason()), {}};
    case row_cells::outcome::partly:
        break;
    }
    const std::span<const std::string_view> written = cells.written();
    if (written.empty()) {
        return {};
    }
    if (written.size() > shared_column::conductor && !written[shared_column::conductor].empty()) {
        return {{}, std::string(written.back())};
    }
    return {std::string(written.back()), {}};
}

motor_answer answer_motor(std::string_view hp, std::string_view feet, sizing_basis& basis) {
    motor_answer answer;
    const expected<float> hp_read = read_horsepower(hp);
    const expected<std::uint16_t> feet_read = read_length(feet);
    answer.hp_refusal = refusal_text(hp_read, hp_verdict::over, hp_verdict::negative);
    answer.feet_refusal = refusal_text(feet_read, feet_verdict::over, feet_verdict::under);
    if (!hp_read || !feet_read) {
        return answer;
    }
    const motor m{*hp_read, *feet_read};
    const sized_motor& sized = basis.size(m, {});
    answer.lines = option_2_lines(m, sized);
    // The figures as the schedule writes them for the motor, by column name.
    const std::span<const std::string_view> names = basis.result_columns({});
    row_cells cells;
    cells.reset(names.size());
    sized.fill(cells);
    for (std::size_t i = 0; i < cells.count(); ++i) {
        answer.figures.emplace_back(names[i], cells.written()[i]);
    }
    card_verdict verdict = verdict_of(cells);
    answer.verdict = std::move(verdict.verdict);
    answer.note = std::move(verdict.note);
    answer.names = sized.figure_names();
    if (const expected<sized_working> working = sized.working()) {
        answer.working = working->text;
    }
    return answer;
}

} // namespace motor460
