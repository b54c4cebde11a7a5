#pragma once

#include "basis/basis.hpp"
#include "schedule/streams.hpp"
#include "schedule/summary.hpp"

#include <span>
#include <string_view>

namespace motor460 {

// A basis' input column the user named, by the option that names it
// (input_column::option); an empty name for the built-in ones.
struct named_column {
    std::string_view option; // "--nameplate-column"
    std::string_view name;
};

// The names of the columns the user chose; empty for the built-in names.
struct schedule_columns {
    std::string_view hp;
    std::string_view feet;
    std::span<const named_column> named{};
};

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
