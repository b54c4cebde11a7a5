#pragma once

// The figure names every basis shares: a circuit's figures and its drop.

#include "basis/basis.hpp"
#include "basis/circuit_texts.hpp"

#include <string_view>
#include <vector>

namespace motor460 {

// The names of the figures every basis reports, from a circuit's texts: the
// current, the conductor with its metal, the raceway by its kind, the starter.
void name_circuit(std::vector<figure_name>& names, const circuit_texts& c);

// The drop, in volts and in percent.
void name_drop(std::vector<figure_name>& names);

// "Rigid conduit" for the reports' "rigid conduit".
std::string capitalised(std::string_view text);

} // namespace motor460
