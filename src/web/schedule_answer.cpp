// A schedule sized for the page: the file to save, the counts and the first
// records as the preview shows them.

#include "web/schedule_answer.hpp"

#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"
#include "schedule/summary.hpp"
#include "web/motor_answer.hpp"

namespace motor460 {

namespace {

constexpr int status_ended = 2;

// The first records as they are written, each with how it was sized.
class preview_watcher final : public record_watcher {
public:
    preview_watcher(std::vector<preview_record>& preview, std::size_t most,
                    const memory_output& err, schedule_answer& answer)
        : preview_(preview), most_(most), err_(err), answer_(answer) {}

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
            record.verdict = verdict_of(*sized);
        }
        preview_.push_back(std::move(record));
    }

private:
    std::vector<preview_record>& preview_;
    std::size_t most_;
    const memory_output& err_;
    schedule_answer& answer_;
    bool header_seen_ = false;
};

} // namespace

schedule_answer answer_schedule(std::string_view input, std::string_view name,
                                std::size_t preview_records, sizing_basis& basis,
                                std::span<const refused_column> refused) {
    schedule_answer answer;
    memory_input in(input);
    memory_output out;
    memory_output err;
    schedule_tally tally;
    std::vector<preview_record> preview;
    preview_watcher watcher(preview, preview_records, err, answer);
    schedule_columns columns;
    columns.refused = refused;
    answer.status = run_schedule(in, name, out, err, basis, columns, tally, &watcher);
    answer.output = out.take();
    answer.messages = err.take();
    if (answer.status != status_ended) {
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
