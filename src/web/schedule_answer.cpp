#include "web/schedule_answer.hpp"

#include "schedule/csv_reader.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

namespace motor460 {

namespace {

constexpr int status_ended = 2;
constexpr std::string_view error_prefix = "error: ";

// The output read back with the schedule's own reader, so the preview splits
// fields as a spreadsheet would; the result column is the last.
void read_back(schedule_answer& answer, std::size_t preview_records) {
    memory_input sized(answer.output);
    csv_reader reader(sized);
    while (reader.next() == csv_reader::outcome::record) {
        ++answer.records;
        answer.motors += answer.records > 1 && !reader.empty_line() ? 1 : 0;
        const std::string_view result =
            reader.fields() > 0 ? reader.field(reader.fields() - 1) : std::string_view{};
        const bool error = answer.records > 1 && result.starts_with(error_prefix);
        if (error && answer.error_records++ == 0) {
            // The output keeps the input's records and line ends: the same line.
            answer.first_error_line = reader.line();
            answer.first_error = result.substr(error_prefix.size());
        }
        if (answer.preview.size() < preview_records) {
            preview_record record;
            for (std::size_t i = 0; i < reader.fields(); ++i) {
                record.fields.emplace_back(reader.field(i));
            }
            record.error = error;
            answer.preview.push_back(std::move(record));
        }
    }
}

} // namespace

schedule_answer answer_schedule(std::string_view input, std::string_view name,
                                std::size_t preview_records, sizing_basis& basis) {
    schedule_answer answer;
    memory_input in(input);
    memory_output out;
    memory_output err;
    answer.status = run_schedule(in, name, out, err, basis);
    answer.output = out.text();
    answer.messages = err.text();
    if (answer.status != status_ended) {
        read_back(answer, preview_records);
        // The names follow the basis' conditions alone: any motor gives them.
        constexpr motor any{1.0F, 100};
        answer.names = basis.size(any, {}).figure_names();
    }
    return answer;
}

} // namespace motor460
