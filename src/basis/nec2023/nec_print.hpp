#pragma once

#include "basis/nec2023/nec_basis.hpp"

#include <cstdint>
#include <string>

namespace motor460 {

// The working on the NEC 2023 basis, in the same form as the built-in one:
// the engine's result, which keeps every step, for the motor and options it
// was sized with; the last lines are the NEC report of option 2.
std::string nec_working_text(const nec_sized& sized);

} // namespace motor460
