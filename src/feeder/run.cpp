// The feeder's run over a list: its records added, then the feeder written.

#include "feeder/run.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace motor460 {

namespace {

constexpr int status_unusable = 1;
constexpr std::string_view tag_column = "tag";

} // namespace

int run_feeder(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
               feeder_sizer& feeder, const feeder_request& request, const schedule_columns& columns,
               sized_feeder* finished) {
    schedule_records records(in, name, err);
    if (const int status = records.open(feeder.input_columns(), columns, feeder.written_columns());
        status != schedule_records::status_ok) {
        return status;
    }
    const std::optional<std::size_t> tag = records.column_named(tag_column);
    std::size_t unusable = 0;
    for (;;) {
        const schedule_records::kind record = records.next();
        if (record == schedule_records::kind::end) {
            break;
        }
        if (record == schedule_records::kind::problem) {
            return records.report();
        }
        if (record != schedule_records::kind::record) {
            continue;
        }
        const std::size_t line = records.reader().line();
        const expected<void> added =
            feeder.add(records.fields(), line, tag ? records.field(*tag) : "");
        if (!added) {
            records.tell_at(line, "error: " + std::string(added.error().words()));
            ++unusable;
        }
    }
    if (unusable > 0) {
        records.tell("the feeder is not sized: " + std::to_string(unusable) +
                     (unusable == 1 ? " motor" : " motors") + " cannot be used");
        return status_unusable;
    }
    const expected<sized_feeder> sized = feeder.finish(request);
    if (!sized) {
        records.tell("error: " + std::string(sized.error().words()));
        return sized.error().unusable() ? status_unusable : schedule_records::status_ended;
    }
    if (finished != nullptr) {
        *finished = *sized;
    }
    if (!out.write(sized->working)) {
        return records.output_failed(out.reason());
    }
    return sized->sized ? 0 : status_unusable;
}

} // namespace motor460
