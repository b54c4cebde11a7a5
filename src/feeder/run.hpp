#pragma once

// --feeder FEET FILE: a list's feeder, from its records.

#include "basis/feeder.hpp"
#include "schedule/records.hpp"
#include "schedule/streams.hpp"

#include <string_view>

namespace motor460 {

// The feeder of a schedule's motors: every record of `in` added to the
// feeder, its branch sized once on its own conditions, blank records
// skipped, then the feeder's working and result written to `out`. Records that cannot be used are
// named in `err`
// (`name`:line: reason) and the feeder is not sized. Returns 0 sized, 1 some
// motor cannot be used or no conductor will do, 2 when the input could not
// be read to its end or the output failed. `finished`, when given, gets the
// feeder as it was sized, for a front end that shows its figures.
int run_feeder(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
               feeder_sizer& feeder, const feeder_request& request,
               const schedule_columns& columns = {}, sized_feeder* finished = nullptr);

} // namespace motor460
