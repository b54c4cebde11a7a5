#include "web/schedule_answer.hpp"

#include "schedule/csv_reader.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"
#include "schedule/summary.hpp"

namespace motor460 {

namespace {

constexpr int status_ended = 2;
constexpr std::string_view error_prefix = "error: ";

// The first records of the output read back with the schedule's own reader,
// so the preview splits fields as a spreadsheet would; the result column is
// the last. The rest are not read: the run counted them.
void read_back(schedule_answer& answer, std::size_t preview_records) {
    memory_input sized(answer.output);
    csv_reader reader(sized);
    while (answer.preview.size() < preview_records &&
           reader.next() == csv_reader::outcome::record) {
        const std::string_view result =
            reader.fields() > 0 ? reader.field(reader.fields() - 1) : std::string_view{};
        const bool error = !answer.preview.empty() && result.starts_with(error_prefix);
        preview_record record;
        for (std::size_t i = 0; i < reader.fields(); ++i) {
            record.fields.emplace_back(reader.field(i));
        }
        record.error = error;
        answer.preview.push_back(std::move(record));
    }
}

} // namespace

schedule_answer answer_schedule(std::string_view input, std::string_view name,
                                std::size_t preview_records, sizing_basis& basis) {
    schedule_answer answer;
    memory_input in(input);
    memory_output out;
    memory_output err;
    schedule_tally tally;
    answer.status = run_schedule(in, name, out, err, basis, {}, tally);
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
        read_back(answer, preview_records);
        // The names follow the basis' conditions alone: any motor gives them.
        constexpr motor any{1.0F, 100};
        answer.names = basis.size(any, {}).figure_names();
    }
    return answer;
}

} // namespace motor460
