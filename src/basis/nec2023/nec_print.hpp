#pragma once

#include "basis/nec2023/nec.hpp"

#include <cstdint>
#include <string>

namespace motor460::explain {

// The working on the NEC 2023 basis, in the same form as the built-in one:
// the engine's result, which keeps every step, for the motor and options it
// was sized with; the last lines are the NEC report of option 2.
std::string nec_working_text(float hp, std::uint16_t feet, const nec2023::options& opts,
                             const nec2023::motor_result& r);

} // namespace motor460::explain
