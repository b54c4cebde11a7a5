#pragma once

// The command line's settings of the NEC basis, one row each: its option,
// the values it takes and how a value sets the options. The command line
// reads them (and the page, through it).

#include "basis/basis_entry.hpp"
#include "basis/nec2023/nec.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace motor460::nec2023 {

struct setting {
    std::string_view name; // "--conduit"
    // The values it takes, for the usage message: "rmc, emt or pvc".
    std::string (*takes)();
    // Stores the value; false when the setting does not take it.
    bool (*apply)(std::string_view value, options& opts);
    // What a form shows: the default options' value, and for a setting of a
    // few values each of them, the default first.
    std::string (*shown_default)();
    std::vector<setting_choice> (*choices)();
    // The option with what it takes, and what it sets, for --help.
    std::string (*usage)();
    std::string (*help)();
};

// --terminals, --conduit, --pf, --max-drop, --ambient, --metal and --wire.
extern const std::array<setting, 7> settings;

} // namespace motor460::nec2023
