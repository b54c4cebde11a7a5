// The feeder's run over a list: its records added, then the feeder written.

#include "feeder/run.hpp"

#include "schedule/csv_writer.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace motor460 {

namespace {

constexpr int status_unusable = 1;
constexpr std::string_view tag_column = "tag";

// One row a feeder, in the list's delimiter and decimal mark.
bool write_table(byte_sink& out, const sized_feeder& sized, const feeder_request& request) {
    csv_writer writer(out, request.delimiter, request.line_end);
    for (const feeder_table_column& column : feeder_table_columns) {
        writer.header_field(column.name);
    }
    writer.end_record();
    std::string comma;
    for (const feeder_card& card : sized.feeders) {
        // Bounded by both lengths: a row longer than the column table is cut, a shorter one gives
        // a shorter record.
        for (std::size_t i = 0; i < card.row.size() && i < feeder_table_columns.size(); ++i) {
            // Only figure columns change their mark, 12.5 to 12,5; a point in a text column stays
            // as it is.
            if (feeder_table_columns.at(i).figure && request.decimal_comma) {
                comma = card.row[i];
                std::replace(comma.begin(), comma.end(), '.', ',');
                writer.field(comma);
            } else {
                writer.field(card.row[i]);
            }
        }
        writer.end_record();
    }
    return writer.flush();
}

} // namespace

int run_feeder(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
               feeder_sizer& feeder, const feeder_request& request, const schedule_columns& columns,
               sized_feeder* finished) {
    schedule_records records(in, name, err);
    // The columns are settled here, so this comes before the tag lookup and the first next(); a
    // failing status goes back unchanged.
    if (const int status = records.open(feeder.input_columns(), columns, feeder.written_columns());
        status != schedule_records::status_ok) {
        return status;
    }
    const std::optional<std::size_t> tag = records.column_named(tag_column);
    // A copy, so that the list's own delimiter, line end and decimal mark replace the caller's; a
    // delimiter of 0 becomes a comma.
    feeder_request told = request;
    const char delimiter = records.reader().delimiter();
    told.delimiter = delimiter == 0 ? ',' : delimiter;
    told.line_end = records.reader().line_end();
    told.decimal_comma = records.decimal_comma();
    feeder.start(told);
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
        // The loop goes on after a refused motor, so one run names each of them. With 2 refused
        // out of 5, two errors and the count are written, finish() is not called, `out` gets
        // nothing and the status is 1.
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
    const expected<sized_feeder> sized = feeder.finish();
    if (!sized) {
        records.tell("error: " + std::string(sized.error().words()));
        return sized.error().unusable() ? status_unusable : schedule_records::status_ended;
    }
    // Filled before the output is tried, so the caller has the feeder even when the write then
    // fails; the earlier returns leave it untouched.
    if (finished != nullptr) {
        *finished = *sized;
    }
    // Either arm is true on failure: the table for csv, the working's text for any other format.
    if (told.format == feeder_format::csv ? !write_table(out, *sized, told)
                                          : !out.write(sized->working)) {
        return records.output_failed(out.reason());
    }
    // A feeder that finished without being sized is still written above; only the status, 1, sets
    // it apart.
    return sized->sized ? 0 : status_unusable;
}

} // namespace motor460
