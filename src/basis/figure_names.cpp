// The names of the figures every basis reports, each with its columns for the
// minimum and the future.

#include "basis/figure_names.hpp"

#include "basis/shared_columns.hpp"

#include <string>

namespace motor460 {

// Only a first letter from a to z is raised, by its distance from 'a': 'r' is 17 past it and
// becomes 'R', 17 past 'A'. Empty text, or text that starts with anything else, comes back
// unchanged.
std::string capitalised(std::string_view text) {
    std::string name(text);
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    }
    return name;
}

// Appends to what `names` already holds and clears nothing, so the order of the calls is the order
// of the names.
void name_circuit(std::vector<figure_name>& names, const circuit_texts& c) {
    using namespace shared_column;
    names.push_back({"Full-load current (A)", shared_columns[fla_a], shared_columns[future_fla_a]});
    // The metal is a view, so it is made a string before it is joined to the label.
    names.push_back({"Conductor, " + std::string(c.metal), shared_columns[conductor],
                     shared_columns[future_conductor]});
    names.push_back(
        {capitalised(c.conduit_kind), shared_columns[conduit], shared_columns[future_conduit]});
    names.push_back({"Starter", shared_columns[starter], shared_columns[future_starter]});
}

void name_drop(std::vector<figure_name>& names) {
    using namespace shared_column;
    names.push_back({"Voltage drop (V)", shared_columns[vd_v], shared_columns[future_vd_v]});
    names.push_back({"Voltage drop (%)", shared_columns[vd_pct], shared_columns[future_vd_pct]});
}

} // namespace motor460
