#pragma once

// A record's load that is not a motor, in amperes on the 480 V system: the
// amperes given, or kVA or kW converted at the nominal 480 V of 220.5(A),
// and whether it is continuous (blank is continuous, the safe reading).

#include "basis/nec2023/nec.hpp"
#include "text/refusal.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace motor460::nec2023 {

inline constexpr double nominal_volts = 480.0; // 220.5(A), for loads other than motors

enum class load_unit : std::uint8_t { amperes, kva, kw };

struct other_load {
    load_unit unit = load_unit::amperes;
    decimal given;          // as written, in its unit
    decimal pf{1, 0};       // a kW load's power factor
    decimal amperes;        // exact for amperes; kVA and kW to the thousandth
    bool continuous = true; // 3 hours or more
};

// The cells of a record's loads, as its list wrote them (numbers with
// points).
struct load_cells {
    std::string_view amperes;
    std::string_view kva;
    std::string_view kw;
    std::string_view pf;
    std::string_view continuous;
};

// The record's load, nothing when it gives none, or why it cannot be used.
expected<std::optional<other_load>> read_other_load(const load_cells& cells);

// "10 kVA x 1000 / (1.73205 x 480 V) = 12.028 A", or "20 A" as given.
std::string load_working(const other_load& load);

} // namespace motor460::nec2023
