#pragma once

#include "basis/basis.hpp"
#include "schedule/records.hpp"
#include "schedule/streams.hpp"
#include "schedule/summary.hpp"

#include <string_view>

namespace motor460 {

// The schedule: every record of `in` written to `out` with its results on
// `basis`, in the input's delimiter and line end. `name` names the input in
// messages, which go to `err`. Returns 0 when every record could be used, 1
// when some record has an error, 2 when the run ended early or the output
// failed. On status 1 the messages end with a line of how many records
// were not sized; a header without records is said too.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns = {});
// The same, giving what the run made of its records.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns, schedule_tally& tally);

} // namespace motor460
