#include "web/motor_answer.hpp"

#include "basis/builtin/reports.hpp"
#include "basis/builtin/results.hpp"
#include "basis/builtin/stop.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "console/console.hpp"
#include "dialogue/session.hpp"
#include "explain/mode.hpp"
#include "schedule/memory_streams.hpp"
#include "text/fields.hpp"
#include "text/render.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace motor460 {

namespace {

// Types the motor's data at the prompts and keeps what is written after the
// last key is taken: the report, the prompts left behind.
class typed_console final : public console {
public:
    explicit typed_console(std::string_view keys) : keys_(keys) {}

    byte_sink& sink(channel /*where*/) override { return text_; }
    line_chunk read_line(std::span<char> /*buffer*/) override { return {0, true}; }
    void keys_begin() override {}
    int read_key() override {
        after_input_ = text_.text().size();
        if (taken_ == keys_.size()) {
            return key_ended;
        }
        return static_cast<unsigned char>(keys_[taken_++]);
    }
    void keys_end() override {}

    [[nodiscard]] std::string_view written_after_input() const {
        return std::string_view(text_.text()).substr(after_input_);
    }

private:
    std::string_view keys_;
    std::size_t taken_ = 0;
    memory_output text_;
    std::size_t after_input_ = 0;
};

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

// Option 2 as the menu runs it, the stop written as the menu writes it.
std::string option_2_output(float hp, std::uint16_t feet, const nec2023::options* nec) {
    // Nine digits give back the very float, whatever form the field had.
    render_buffer hp_text{};
    render_buffer feet_text{};
    const std::string keys = std::string(render_g(static_cast<double>(hp), 9, hp_text)) + "\n" +
                             std::string(render_u(feet, feet_text)) + "\n";
    typed_console con(keys);
    const menu_line line = nec != nullptr ? nec_menu_line(*nec) : menu_line{};
    const sizing_basis basis{line.view(), nec != nullptr ? *nec : nec2023::options{}};
    session s = nec != nullptr ? session(con, basis) : session(con);
    const option_slot& slot = (nec != nullptr ? nec_report_slots : report_slots).at(1);
    try {
        slot.first(s);
        slot.second(s);
    } catch (const stop& ended) {
        static_cast<void>(
            con.sink(ended.to_stderr ? channel::err : channel::out).write(ended.text));
    }
    return std::string(con.written_after_input());
}

// The figures as the schedule writes them for one motor, by column name.
void add_figures(motor_answer& answer, std::string_view hp, std::string_view feet,
                 const nec2023::options* nec) {
    if (nec != nullptr) {
        nec_record record;
        record.hp = hp;
        record.feet = feet;
        nec_row_results row;
        nec_size_row(record, *nec, row);
        const auto names = nec_columns(false);
        for (std::size_t i = 0; i < row.count; ++i) {
            answer.figures.emplace_back(names[i], row.columns.at(i));
        }
        return;
    }
    row_results row;
    size_row(hp, feet, false, row);
    for (std::size_t i = 0; i < result_columns.size(); ++i) {
        answer.figures.emplace_back(result_columns.at(i), row.columns.at(i));
    }
}

} // namespace

motor_answer answer_motor(std::string_view hp, std::string_view feet, const nec2023::options* nec) {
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
    answer.lines = report_lines(option_2_output(hp_read.hp, feet_read.feet, nec));
    add_figures(answer, hp, feet, nec);
    memory_output working;
    memory_output refused;
    const std::optional<nec2023::options> basis =
        nec != nullptr ? std::optional<nec2023::options>(*nec) : std::nullopt;
    static_cast<void>(run_explain(hp, feet, basis, working, refused));
    answer.working = working.text();
    return answer;
}

} // namespace motor460
