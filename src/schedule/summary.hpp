#pragma once

// The closing lines of a schedule's run, from the count of its records.

#include <cstddef>
#include <string>
#include <string_view>

namespace motor460 {

// What a schedule's run made of its records, for the line that closes it.
struct schedule_tally {
    std::size_t motors = 0;     // the records neither header nor blank
    std::size_t not_sized = 0;  // of those, the ones with an error
    std::size_t first_line = 0; // the first of those: its line
    std::string first_reason;   // and why, "horsepower not a number"
    std::size_t written = 0;    // the records written, the header and blank lines among them
};

// "list.csv: 3 of 25 records not sized; the first, line 17: horsepower not a
// number", for a run with records not sized; `name` names the input.
std::string not_sized_summary(std::string_view name, const schedule_tally& tally);

// "list.csv: no motor found under the header", for a run with none.
std::string no_motor_summary(std::string_view name);

} // namespace motor460
