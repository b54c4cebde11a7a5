#pragma once

#include <string_view>

namespace motor460 {

// The end of the program, carried up to the menu loop, which writes the text
// and returns the status. Texts are literals, so a stop allocates nothing.
struct stop {
    int status;
    bool to_stderr;
    std::string_view text;
};

// The message of a circuit that no conductor of the catalogue can carry, on
// every basis: the one stop a motor in range can meet.
inline constexpr std::string_view conductor_too_large =
    "\r\n\aError! Required conductor size too large!";

} // namespace motor460
