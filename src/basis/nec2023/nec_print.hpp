#pragma once

#include "basis/nec2023/nec_basis.hpp"

#include <cstdint>
#include <string>

namespace motor460 {

// The overloads from the motor's nameplate current, when it was given.
struct overload_step {
    bool given = false;
    std::string_view nameplate;
    nec2023::overload_result result; // ok when given
};

// The working on the NEC 2023 basis, in the same form as the built-in one:
// the engine's result, which keeps every step, and the candidates its
// searches tried, for the motor and options it was sized with, and the
// overload step; the last lines are the NEC report of option 2.
std::string nec_working_text(const nec_sized& sized, const nec2023::motor_working& tried,
                             const overload_step& overload);

} // namespace motor460
