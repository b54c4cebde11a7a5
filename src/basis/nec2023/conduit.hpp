#pragma once

// One conduit per set, holding the three phase conductors and the EGC.

#include "basis/nec2023/nec.hpp"

namespace motor460::nec2023 {

conduit_fill fill_conduit(const conductor& phase, wire_size egc, conduit_kind kind,
                          insulation type = insulation::thhn);

} // namespace motor460::nec2023
