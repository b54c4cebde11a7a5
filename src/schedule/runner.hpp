#pragma once

// A schedule run over its input on a basis, and what a front end sees of the
// records it writes.

#include "basis/basis.hpp"
#include "schedule/records.hpp"
#include "schedule/streams.hpp"
#include "schedule/summary.hpp"

#include <span>
#include <string_view>

namespace motor460 {

// What a front end sees of the records a schedule writes, beside their
// bytes: each record's fields as written, the header first, and for a
// motor's record the cells it was sized into (null for the header and for
// blank records and lines).
class record_watcher {
public:
    record_watcher() = default;
    record_watcher(const record_watcher&) = delete;
    record_watcher& operator=(const record_watcher&) = delete;
    record_watcher(record_watcher&&) = delete;
    record_watcher& operator=(record_watcher&&) = delete;
    virtual ~record_watcher() = default;

    // Before the header: where the horsepower and length columns stand among
    // the fields as written, as the headings were read.
    virtual void motor_fields(std::size_t hp, std::size_t feet) {
        static_cast<void>(hp);
        static_cast<void>(feet);
    }
    virtual void written(std::span<const std::string_view> fields, const row_cells* sized) = 0;
};

// The schedule: every record of `in` written to `out` with its results on
// `basis`, in the input's delimiter and line end. `name` names the input in
// messages, which go to `err`. Returns 0 when every record could be used, 1
// when some record has an error, 2 when the run ended early or the output
// failed. On status 1 the messages end with a line of how many records
// were not sized; a header without records is said too.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns = {});
// The same, giving what the run made of its records, and showing each
// record written to `watcher` where there is one.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns, schedule_tally& tally,
                 record_watcher* watcher = nullptr);

} // namespace motor460
