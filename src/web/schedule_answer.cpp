// A schedule sized for the page: the file to save, the counts and the first
// records as the preview shows them, each named as it was sized.

#include "web/schedule_answer.hpp"

#include "basis/list/program_bases.hpp"
#include "basis/record.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/headings.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"
#include "schedule/summary.hpp"
#include "text/field_text.hpp"
#include "web/motor_answer.hpp"
#include "web/page_words.hpp"

#include <algorithm>
#include <utility>

namespace motor460 {

namespace {

constexpr int status_ended = 2;

// The basis the run sizes on, which keeps the motor it sized last, so that
// a record's card is named by the conditions that record was sized on.
class watched_basis final : public sizing_basis {
public:
    explicit watched_basis(sizing_basis& basis) : basis_(basis) {}

    [[nodiscard]] std::string_view menu_line() const override { return basis_.menu_line(); }
    const sized_motor& size(const motor& m, const carried& from) override {
        last_ = &basis_.size(m, from);
        return *last_;
    }
    [[nodiscard]] std::span<const input_column> input_columns() const override {
        return basis_.input_columns();
    }
    [[nodiscard]] std::span<const std::string_view>
    result_columns(std::span<const bool> present) const override {
        return basis_.result_columns(present);
    }
    expected<void> read_record(const record_inputs& inputs, row_cells& cells) override {
        return basis_.read_record(inputs, cells);
    }
    [[nodiscard]] expected<std::optional<std::string_view>>
    other_load(const record_inputs& inputs, std::string_view hp) const override {
        return basis_.other_load(inputs, hp);
    }
    [[nodiscard]] std::span<const std::string_view> columns_added_later() const override {
        return basis_.columns_added_later();
    }
    [[nodiscard]] std::vector<figure_name> figure_names() const override {
        return basis_.figure_names();
    }

    // The motor sized since the last forget(), if any.
    [[nodiscard]] const sized_motor* last() const { return last_; }
    void forget() { last_ = nullptr; }

private:
    sizing_basis& basis_;
    const sized_motor* last_ = nullptr;
};

// "NEC 2023: a, b, c" as its parts a, b and c.
std::vector<std::string_view> condition_parts(std::string_view cell) {
    std::vector<std::string_view> parts;
    if (const std::size_t colon = cell.find(": "); colon != std::string_view::npos) {
        cell.remove_prefix(colon + 2);
    }
    for (std::size_t comma = cell.find(", "); !cell.empty(); comma = cell.find(", ")) {
        parts.push_back(cell.substr(0, comma));
        cell.remove_prefix(comma == std::string_view::npos ? cell.size() : comma + 2);
    }
    return parts;
}

// The parts of a record's conditions that the list's own lack, in its order.
std::string differing(std::string_view record, std::string_view own) {
    const std::vector<std::string_view> theirs = condition_parts(own);
    std::string text;
    for (const std::string_view part : condition_parts(record)) {
        if (std::find(theirs.begin(), theirs.end(), part) == theirs.end()) {
            text += text.empty() ? "" : ", ";
            text += part;
        }
    }
    return text;
}

// The first records as they are written, each with how it was sized.
class preview_watcher final : public record_watcher {
public:
    preview_watcher(std::vector<preview_record>& preview, std::size_t most,
                    const memory_output& err, schedule_answer& answer, watched_basis& basis,
                    std::string_view own)
        : preview_(preview), most_(most), err_(err), answer_(answer), basis_(basis), own_(own) {}

    void motor_fields(std::size_t hp, std::size_t feet) override {
        answer_.hp_field = hp;
        answer_.feet_field = feet;
    }

    void written(std::span<const std::string_view> fields, const row_cells* sized) override {
        // The header is written before any record: what the messages say by
        // then is how the headings were read.
        if (!header_seen_) {
            header_seen_ = true;
            answer_.headings = err_.text();
        }
        const sized_motor* motor = basis_.last();
        basis_.forget();
        if (preview_.size() >= most_) {
            return;
        }
        preview_record record;
        record.fields.assign(fields.begin(), fields.end());
        // A line with nothing on it is a row of one empty field, as a
        // spreadsheet shows it.
        if (record.fields.empty()) {
            record.fields.emplace_back();
        }
        if (sized != nullptr) {
            record.error = sized->error();
            card_verdict verdict = verdict_of(*sized);
            record.verdict = std::move(verdict.verdict);
            record.note = std::move(verdict.note);
            const std::span<const std::string_view> cells = sized->written();
            if (motor != nullptr && !record.error && cells.size() >= row_cells::basis_from_end) {
                record.names = motor->figure_names();
                if (!own_.empty()) {
                    record.conditions =
                        differing(cells[cells.size() - row_cells::basis_from_end], own_);
                }
            }
        }
        preview_.push_back(std::move(record));
    }

private:
    std::vector<preview_record>& preview_;
    std::size_t most_;
    const memory_output& err_;
    schedule_answer& answer_;
    watched_basis& basis_;
    std::string_view own_;
    bool header_seen_ = false;
};

// The list's title above the header, and where a run found no horsepower
// or length column to read, the row the user would choose them from: the
// first that names a horsepower column, else the fullest of the rows a
// header is looked for in.
void read_header(std::string_view input, const schedule_columns& columns, schedule_answer& answer) {
    memory_input in(input);
    csv_reader reader(in);
    std::vector<std::string> fullest;
    bool fullest_has_feet = false;
    std::string title;
    for (std::size_t row = 0; row < schedule_records::header_rows; ++row) {
        if (reader.next() != csv_reader::outcome::record) {
            break;
        }
        std::vector<std::string> headings;
        std::size_t hp = 0;
        std::size_t feet = 0;
        for (std::size_t i = 0; i < reader.fields(); ++i) {
            hp += heading_names(reader.field(i), motor_columns[0], columns.hp) ? 1 : 0;
            feet += heading_names(reader.field(i), motor_columns[1], columns.feet) ? 1 : 0;
            if (const std::string_view heading = trim_blanks(reader.field(i)); !heading.empty()) {
                headings.emplace_back(heading);
            }
        }
        if (hp > 0) {
            answer.title = std::move(title);
            answer.hp_missing = hp != 1;
            answer.feet_missing = feet != 1;
            if (answer.hp_missing || answer.feet_missing) {
                answer.header = std::move(headings);
            }
            return;
        }
        for (const std::string& words : headings) {
            title += title.empty() ? "" : " ";
            title += words;
        }
        if (headings.size() > fullest.size()) {
            fullest = std::move(headings);
            fullest_has_feet = feet == 1;
        }
    }
    if (!fullest.empty()) {
        answer.hp_missing = true;
        answer.feet_missing = !fullest_has_feet;
        answer.header = std::move(fullest);
    }
}

} // namespace

std::string list_conditions(sizing_basis& basis) {
    row_cells cells;
    cells.reset(basis.result_columns({}).size());
    basis.size(motor{25.0F, 300}, {}).fill(cells);
    const std::span<const std::string_view> written = cells.written();
    return written.size() < row_cells::basis_from_end
               ? std::string()
               : std::string(written[written.size() - row_cells::basis_from_end]);
}

schedule_answer answer_schedule(std::string_view input, std::string_view name,
                                std::size_t preview_records, sizing_basis& basis,
                                std::span<const refused_column> refused,
                                const motor_headings& chosen, std::string_view conditions) {
    schedule_answer answer;
    memory_input in(input);
    memory_output out;
    memory_output err;
    schedule_tally tally;
    std::vector<preview_record> preview;
    watched_basis watched(basis);
    preview_watcher watcher(preview, preview_records, err, answer, watched, conditions);
    schedule_columns columns;
    columns.hp = chosen.hp;
    columns.feet = chosen.feet;
    columns.refused = refused;
    answer.status = run_schedule(in, name, out, err, watched, columns, tally, &watcher);
    answer.output = out.take();
    answer.messages = page_words(err.take(), program_bases());
    answer.headings = page_words(answer.headings, program_bases());
    read_header(input, columns, answer);
    if (answer.status != status_ended) {
        // Found, the motor's columns are not to be chosen.
        answer.header.clear();
        answer.hp_missing = false;
        answer.feet_missing = false;
        answer.conditions = conditions;
        // The counts and the summary are the run's own, as the command line
        // writes them.
        answer.records = tally.written;
        answer.motors = tally.motors;
        answer.error_records = tally.not_sized;
        answer.first_error_line = tally.first_line;
        answer.first_error = tally.first_reason;
        if (tally.not_sized > 0) {
            answer.summary = not_sized_summary(name, tally);
        }
        answer.preview = std::move(preview);
        answer.names = basis.figure_names();
    }
    return answer;
}

} // namespace motor460
