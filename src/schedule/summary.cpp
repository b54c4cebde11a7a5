// The lines that close a schedule's run.

#include "schedule/summary.hpp"

namespace motor460 {

std::string not_sized_summary(std::string_view name, const schedule_tally& tally) {
    std::string text(name);
    text += ": ";
    text += std::to_string(tally.not_sized);
    text += " of ";
    text += std::to_string(tally.motors);
    text += tally.motors == 1 ? " record" : " records";
    text += " not sized; the first, line ";
    text += std::to_string(tally.first_line);
    text += ": ";
    text += tally.first_reason;
    return text;
}

std::string no_motor_summary(std::string_view name) {
    std::string text(name);
    text += ": no motor found under the header";
    return text;
}

} // namespace motor460
