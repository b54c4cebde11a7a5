#pragma once

// The figures every basis reports for a sized circuit, as the reports and the
// schedule write them.

#include <string_view>

namespace motor460 {

struct circuit_texts {
    std::string_view conductor;    // "8awg", "2x350MCM"
    std::string_view starter;      // "Nema 2"
    std::string_view conduit;      // with its inch mark: "3/4\"", "2x3\""
    std::string_view conduit_kind; // "rigid conduit"
    std::string_view fla;          // amperes
    std::string_view drop_volts;
    std::string_view drop_percent;
    std::string_view metal = "copper"; // of the conductors, as the long reports name it
};

} // namespace motor460
