/*
 * Constant data that ties each condition column to the text by which a list's heading can be
 * recognised. The word lists come first, and the table after them views them through spans, so a
 * list must be defined before the row that names it. Nothing is computed or copied here: a word
 * added to a list shows up in its row with no change to the table.
 */
#pragma once

// The headings a list may give the NEC basis' condition columns, the units
// a heading may add and the words of headings that look like them: one row
// a column, by the column's own name.

#include <array>
#include <span>
#include <string_view>

namespace motor460::nec2023 {

// Rows are filled by position, and the two flags stand side by side with the same type, so
// swapping them would still compile.
struct input_heading_row {
    std::string_view column; // the settings' column: "ambient"
    std::string_view what;   // for the messages: "ambient temperature"
    // Other full headings, without the column's own name. Columns spelled with an underscore have
    // their spaced form here, as "max drop" for max_drop.
    std::span<const std::string_view> also;
    // Empty where the heading has no unit to add, as for pf, which is a number all the same.
    std::span<const std::string_view> units;
    bool unit_on_values;
    bool number;
    // Looser than the full headings, and the two overlap across rows: "terminal temperature" is a
    // heading of terminals, yet holds ambient's hint "temperature".
    std::span<const std::string_view> hints;
};

namespace headings {
inline constexpr std::array<std::string_view, 4> ambient{"ambient temperature", "ambient temp",
                                                         "temperature", "temp"};
inline constexpr std::array<std::string_view, 3> metal{"conductor material", "material",
                                                       "conductor metal"};
// "conductor type" means the insulation here, although "conductor" alone is a hint for metal.
inline constexpr std::array<std::string_view, 3> wire{"insulation", "wire type", "conductor type"};
inline constexpr std::array<std::string_view, 2> raceway{"conduit type", "raceway type"};
inline constexpr std::array<std::string_view, 3> terminals{"termination rating", "terminal rating",
                                                           "terminal temperature"};
inline constexpr std::array<std::string_view, 1> pf{"power factor"};
inline constexpr std::array<std::string_view, 3> max_drop{"max drop", "voltage drop limit",
                                                          "drop limit"};
inline constexpr std::array<std::string_view, 3> breaker{"breaker type", "protection type",
                                                         "ocpd type"};
inline constexpr std::array<std::string_view, 2> fuse{"fuse type", "fuse class"};
inline constexpr std::array<std::string_view, 2> design{"motor design", "design letter"};

// Two different units, so which one was matched matters to the value; the two entries of percent
// are one unit spelled two ways.
inline constexpr std::array<std::string_view, 2> degrees{"c", "f"};
inline constexpr std::array<std::string_view, 1> celsius{"c"};
inline constexpr std::array<std::string_view, 2> percent{"%", "percent"};

inline constexpr std::array<std::string_view, 4> ambient_hints{"ambient", "amb", "temp",
                                                               "temperature"};
// Holds values as well as names, since a heading may name the metal itself.
inline constexpr std::array<std::string_view, 8> metal_hints{
    "metal", "material", "cable", "conductor", "copper", "aluminum", "aluminium", "cu"};
inline constexpr std::array<std::string_view, 4> wire_hints{"wire", "insulation", "thhn", "xhhw"};
inline constexpr std::array<std::string_view, 7> raceway_hints{"raceway", "conduit", "pipe", "emt",
                                                               "rmc",     "imc",     "pvc"};
inline constexpr std::array<std::string_view, 5> terminals_hints{"terminal", "terminals",
                                                                 "termination", "lug", "lugs"};
inline constexpr std::array<std::string_view, 2> pf_hints{"pf", "cos"};
inline constexpr std::array<std::string_view, 2> max_drop_hints{"drop", "vd"};
inline constexpr std::array<std::string_view, 6> breaker_hints{"breaker", "ocpd", "protection",
                                                               "mcp",     "cb",   "protector"};
inline constexpr std::array<std::string_view, 2> fuse_hints{"fuse", "fuses"};
inline constexpr std::array<std::string_view, 2> design_hints{"design", "efficiency"};
} // namespace headings

// The size is fixed by hand: a row too many fails to compile, but one too few leaves a last row
// with an empty column name.
inline constexpr std::array<input_heading_row, 10> input_headings{{
    {"terminals", "terminals' rating", headings::terminals, headings::celsius, false, false,
     headings::terminals_hints},
    {"raceway", "raceway", headings::raceway, {}, false, false, headings::raceway_hints},
    {"pf", "power factor", headings::pf, {}, false, true, headings::pf_hints},
    {"max_drop", "drop limit", headings::max_drop, headings::percent, false, true,
     headings::max_drop_hints},
    {"ambient", "ambient temperature", headings::ambient, headings::degrees, true, true,
     headings::ambient_hints},
    {"metal", "conductor's metal", headings::metal, {}, false, false, headings::metal_hints},
    {"wire", "insulation", headings::wire, {}, false, false, headings::wire_hints},
    {"breaker_type",
     "breaker's type",
     headings::breaker,
     {},
     false,
     false,
     headings::breaker_hints},
    {"fuse_type", "fuses' type", headings::fuse, {}, false, false, headings::fuse_hints},
    {"design", "motor's design", headings::design, {}, false, false, headings::design_hints},
}};

} // namespace motor460::nec2023
