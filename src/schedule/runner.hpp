#pragma once

#include "basis/nec2023/nec.hpp"
#include "schedule/streams.hpp"

#include <string_view>

namespace motor460 {

// The names of the horsepower and length columns the user chose; empty for
// the built-in names.
struct schedule_columns {
    std::string_view hp;
    std::string_view feet;
};

// The schedule: every record of `in` written to `out` with its results, in
// the input's delimiter and line end. `name` names the input in messages,
// which go to `err`. Returns 0 when every record could be used, 1 when some
// record has an error, 2 when the run ended early or the output failed.
// With `nec` the records are sized by the NEC tables on those options.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 const schedule_columns& columns = {}, const nec2023::options* nec = nullptr);

} // namespace motor460
