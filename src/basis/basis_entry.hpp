#pragma once

#include "basis/basis.hpp"

#include <memory>
#include <span>
#include <string_view>

namespace motor460 {

// One setting of a basis on the command line: `--name VALUE`.
struct setting_row {
    std::string_view name;  // "--pf"
    std::string_view takes; // the values it takes, for the message
    bool (*valid)(std::string_view value);
};

// What a basis offers the command line: its --code name, its settings, and
// the basis made from the values given (empty where a setting was not given,
// every given one valid).
struct basis_entry {
    std::string_view code;
    std::span<const setting_row> settings;
    std::unique_ptr<sizing_basis> (*make)(std::span<const std::string_view> values);
};

} // namespace motor460
