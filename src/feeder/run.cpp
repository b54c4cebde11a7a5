/*
 * Sizes a schedule's motors one record at a time, hands each to the feeder sizer, and finishes the
 * feeder once after the last record. An unusable motor is told and counted while reading goes on,
 * so one run names them all, but a single one keeps the feeder from being finished.
 */
#include "feeder/run.hpp"

#include "basis/record.hpp"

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
    sizing_basis& basis = feeder.branches();
    if (const int status = records.open(basis, columns); status != schedule_records::status_ok) {
        return status;
    }
    const std::optional<std::size_t> tag = records.column_named(tag_column);
    std::size_t unusable = 0;
    row_cells cells;
    for (;;) {
        const schedule_records::kind record = records.next();
        if (record == schedule_records::kind::end) {
            break;
        }
        // Unlike an unusable motor, a problem ends the run at once, with the status report()
        // gives.
        if (record == schedule_records::kind::problem) {
            return records.report();
        }
        if (record != schedule_records::kind::record) {
            continue;
        }
        const std::size_t line = records.reader().line();
        const sized_motor* motor = size_record(basis, records.fields(), cells);
        // Without a sized motor the reason is the last cell written, or "error" when there is
        // none. Otherwise it is the answer of take(), where empty text means the motor was
        // accepted.
        const std::string_view why =
            motor == nullptr ? (cells.written().empty() ? "error" : cells.written().back())
                             : feeder.take(*motor, line, tag ? records.field(*tag) : "");
        if (!why.empty()) {
            records.tell_at(line, why);
            ++unusable;
        }
    }
    if (unusable > 0) {
        records.tell("the feeder is not sized: " + std::to_string(unusable) +
                     (unusable == 1 ? " motor" : " motors") + " cannot be used");
        return status_unusable;
    }
    sized_feeder own;
    // The result lands in the caller's object when one was given, and does so before the error
    // check, so the caller gets it even when the working carries an error.
    sized_feeder& sized = finished != nullptr ? *finished : own;
    sized = feeder.finish(request);
    const working_text& working = sized.working;
    if (!working.error.empty()) {
        records.tell(working.error);
        return working.status;
    }
    if (!out.write(working.text)) {
        return records.output_failed(out.reason());
    }
    return working.status;
}

} // namespace motor460
