#pragma once

#include "basis/basis.hpp"
#include "basis/feeder.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// One value of a setting of a few, as a form offers it.
struct setting_choice {
    std::string value; // as the command line takes it: "rmc"
    std::string label; // "Rigid metal conduit"
};

// One setting of a basis on the command line: `--name VALUE`.
struct setting_row {
    std::string_view name;   // "--pf"
    std::string_view column; // a schedule's column of the same setting, or empty
    std::string (*takes)();  // the values it takes, for the message
    bool (*valid)(std::string_view value);
    // What a form shows: the value the setting has when not given, and for a
    // setting of a few values each of them, that one first.
    std::string (*shown_default)();
    std::vector<setting_choice> (*choices)();
    // The option with what it takes ("--pf X"), and what it sets, for --help.
    std::string (*usage)();
    std::string (*help)();
    // A form's label for it, and what it takes in the form's words: the
    // range, never an option name.
    std::string_view label;
    std::string_view page_takes;
};

// What a basis offers the command line: its --code name, its settings, the
// basis made from the values given (empty where a setting was not given,
// every given one valid), the schedule columns it reads (as its
// input_columns()), and for a basis that sizes feeders the feeder of a list
// sized on those values (null for one that does not).
struct basis_entry {
    std::string_view code;
    std::span<const setting_row> settings;
    std::unique_ptr<sizing_basis> (*make)(std::span<const std::string_view> values);
    std::span<const input_column> columns;
    std::unique_ptr<feeder_sizer> (*make_feeder)(std::span<const std::string_view> values);
};

} // namespace motor460
