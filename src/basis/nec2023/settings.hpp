#pragma once

// The command line's settings of the NEC basis, one row each: its option,
// its schedule column, the values it takes and how a value sets the options.
// The command line reads them (and the page, through it), and a schedule
// reads its columns with them.

#include "basis/basis_entry.hpp"
#include "basis/nec2023/nec.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace motor460::nec2023 {

struct setting {
    std::string_view name;   // "--conduit"
    std::string_view column; // a schedule's column of the same condition: "raceway"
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
    // The web page's field: its label, and what it takes in the page's words
    // (the range, never an option name), which its refusal shows.
    std::string_view label;
    std::string_view page_takes;
};

// --terminals, --conduit, --pf, --max-drop, --ambient, --metal, --wire,
// --breaker, --fuse and --design.
extern const std::array<setting, 10> settings;

} // namespace motor460::nec2023
