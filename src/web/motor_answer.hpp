#pragma once

// The page's answer for one motor.

#include "basis/basis.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace motor460 {

// What the page shows for one motor: each field's refusal (empty when the
// field is taken), and, when both are taken, the lines option 2 writes once
// the length is entered, the same figures as the schedule's result columns,
// by name, with the names a person reads for them, and the verdict on the
// motor in a few words (empty when both circuits are sized).
struct motor_answer {
    std::string hp_refusal;
    std::string feet_refusal;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string_view, std::string>> figures;
    std::vector<figure_name> names;
    std::string verdict;
    std::string note;    // what the future lacks, where the motor's own circuit is sized
    std::string working; // what --explain writes for the motor, its lines in LF
};

// `hp` in any form a schedule takes (7.5, 3/4, 1-1/2, 5 hp), `feet` whole;
// the motor sized once on `basis`.
motor_answer answer_motor(std::string_view hp, std::string_view feet, sizing_basis& basis);

// A record's verdict as a card says it: "" sized whole, "Not sized: ..."
// refused, else what its result cell says was not sized; where the motor's
// own circuit is sized (it has a conductor) and only the future is not,
// that is the note under the figures and the verdict stays "".
struct card_verdict {
    std::string verdict;
    std::string note;
};
card_verdict verdict_of(const row_cells& cells);

} // namespace motor460
