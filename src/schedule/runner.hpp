#pragma once

#include "basis/basis.hpp"
#include "schedule/records.hpp"
#include "schedule/streams.hpp"

#include <string_view>

namespace motor460 {

// The schedule: every record of `in` written to `out` with its results on
// `basis`, in the input's delimiter and line end. `name` names the input in
// messages, which go to `err`. Returns 0 when every record could be used, 1
// when some record has an error, 2 when the run ended early or the output
// failed.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns = {});

} // namespace motor460
