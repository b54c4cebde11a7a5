// The lines that close a schedule's run.

#include "schedule/summary.hpp"

namespace motor460 {

std::string not_sized_summary(std::string_view name, const schedule_tally& tally) {
    const std::string not_sized = std::to_string(tally.not_sized);
    const std::string motors = std::to_string(tally.motors);
    const std::string line = std::to_string(tally.first_line);
    // The noun agrees with the total, not with the failures: "1 of 5 records", but "1 of 1
    // record".
    const std::string_view records = tally.motors == 1 ? " record" : " records";
    constexpr std::string_view of = " of ";
    constexpr std::string_view first = " not sized; the first, line ";
    constexpr std::string_view colon = ": ";
    std::string text;
    // Room taken once: a run allocates the same whatever its counts' digits.
    text.reserve(name.size() + colon.size() + not_sized.size() + of.size() + motors.size() +
                 records.size() + first.size() + line.size() + colon.size() +
                 tally.first_reason.size());
    // Each piece appended from here on is counted in the reserve above, colon twice; a new piece
    // needs its size added there, or the text may allocate again.
    text += name;
    text += colon;
    text += not_sized;
    text += of;
    text += motors;
    text += records;
    text += first;
    text += line;
    text += colon;
    text += tally.first_reason;
    return text;
}

// Blank rows and empty lines do not count as motors, so a list holding nothing else gets this line
// too, and the run's status stays 0.
std::string no_motor_summary(std::string_view name) {
    std::string text(name);
    text += ": no motor found under the header";
    return text;
}

} // namespace motor460
