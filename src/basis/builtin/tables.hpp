#pragma once

// Every table and factor of the built-in chain, each number in one place.

#include "basis/builtin/circuit.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace motor460 {

inline constexpr double ampacity_factor = 1.25; // conductors carry 125 % of the full-load current
inline constexpr double feet_per_kft = 1000.0;  // resistances are per 1000 ft
inline constexpr double three_phase_factor = 1.732;
inline constexpr double drop_limit_volts = 13.8; // 3 % of 460 V
inline constexpr double volts_per_percent = 4.6; // 1 % of 460 V

// Tabulated full-load currents, keyed by whole horsepower.
struct fla_row {
    std::int16_t hp;
    double amperes;
};

inline constexpr std::array<fla_row, 11> fla_table{{
    {10, 14.0},
    {15, 21.0},
    {20, 27.0},
    {25, 34.0},
    {30, 40.0},
    {40, 52.0},
    {50, 65.0},
    {60, 77.0},
    {75, 96.0},
    {100, 124.0},
    {125, 156.0},
}};

// Ratings outside the table take rating times factor. A band holds for
// ratings above `above` and below `upper` (or at it, when `upper_included`).
struct fla_band {
    double above;
    double upper;
    bool upper_included;
    double factor;
};

constexpr bool band_holds(const fla_band& band, double hp) {
    return hp > band.above && (band.upper_included ? hp <= band.upper : hp < band.upper);
}

inline constexpr double no_bound = std::numeric_limits<double>::infinity();

inline constexpr std::array<fla_band, 6> fla_bands{{
    {-no_bound, 3.0, true, 1.7},
    {3.0, 9.0, true, 1.52},
    {10.0, 30.0, false, 1.36},
    {30.0, 60.0, false, 1.29},
    {60.0, 125.0, false, 1.26},
    {125.0, no_bound, false, 1.2},
}};

// Above 9 and below 10 hp no band holds; such a motor takes the current of
// 10 hp, the next rating up, so it is never sized below a 9 hp motor.
inline constexpr double between_bands_amperes = fla_table[0].amperes;
static_assert(fla_table[0].hp == 10 && fla_bands[1].upper == 9.0 && fla_bands[2].above == 10.0);

// Conductor catalogue, smallest first; `wire_index` 1 is the first row.
struct wire_row {
    std::string_view designation;
    std::uint16_t sets;                          // conductors in parallel
    double ohms_per_kft;                         // of one conductor
    std::optional<std::uint16_t> ampacity_bound; // largest required ampacity for this row
};

// Sizes that recur in parallel rows keep their one resistance.
inline constexpr double ohms_4_0awg = 0.08;
inline constexpr double ohms_350mcm = 0.06;
inline constexpr double ohms_500mcm = 0.05;
inline constexpr double ohms_750mcm = 0.043;

inline constexpr std::array<wire_row, 21> wire_table{{
    {"14awg", 1, 2.7, 15},
    {"12awg", 1, 1.7, 20},
    {"10awg", 1, 1.1, 35},
    {"8awg", 1, 0.7, 55},
    {"6awg", 1, 0.45, 70},
    {"4awg", 1, 0.3, 95},
    {"2awg", 1, 0.2, 125},
    {"1awg", 1, 0.16, 145},
    {"1/0awg", 1, 0.13, 165},
    {"2/0awg", 1, 0.11, 190},
    {"4/0awg", 1, ohms_4_0awg, 250},
    {"350MCM", 1, ohms_350mcm, 340},
    {"500MCM", 1, ohms_500mcm, 415},
    {"2x4/0awg", 2, ohms_4_0awg, 500},
    {"2x350MCM", 2, ohms_350mcm, 680},
    {"2x500MCM", 2, ohms_500mcm, 830},
    {"2x750MCM", 2, ohms_750mcm, 1030},
    {"3x500MCM", 3, ohms_500mcm, 1245},
    {"3x750MCM", 3, ohms_750mcm, std::nullopt}, // reached only by the voltage drop
    {"3x1000MCM", 3, 0.04, std::nullopt},
    {"3x1500MCM", 3, 0.038, std::nullopt},
}};

inline constexpr std::uint16_t first_wire_index = 1;
inline constexpr auto last_wire_index = static_cast<std::uint16_t>(wire_table.size());

constexpr const wire_row& wire_at(std::uint16_t index) {
    return wire_table[index - 1U];
}

// NEMA starter sizes; a band runs from above the previous bound up to and
// including its own. The future step-up steps through the same bounds.
struct starter_row {
    double upper_hp;
    std::string_view text;
};

inline constexpr std::array<starter_row, 8> starter_table{{
    {5.0, "Nema 0"},
    {10.0, "Nema 1"},
    {25.0, "Nema 2"},
    {50.0, "Nema 3"},
    {100.0, "Nema 4"},
    {200.0, "Nema 5"},
    {400.0, "Nema 6"},
    {600.0, "Nema 7"},
}};

// Rigid-conduit trade size in inches, indexed directly by `wire_index`; the
// smallest conductors, and a record not yet sized (index 0), share 3/4".
inline constexpr std::array<std::string_view, 22> conduit_table{{
    "3/4",   // 0
    "3/4",   // 1
    "3/4",   // 2
    "3/4",   // 3
    "3/4",   // 4
    "3/4",   // 5
    "1",     // 6
    "1-1/4", // 7
    "1-1/2", // 8
    "1-1/2", // 9
    "2",     // 10
    "2",     // 11
    "3",     // 12
    "3",     // 13
    "2x2",   // 14
    "2x3",   // 15
    "2x3",   // 16
    "2x4",   // 17
    "3x3",   // 18
    "3x4",   // 19
    "3x5",   // 20
    "3x5",   // 21
}};

// Consistency of the data, checked where it is written down.
namespace table_checks {

constexpr std::uint16_t prefix_count(std::string_view text) {
    if (text.size() > 2 && text[1] == 'x' && (text[0] == '2' || text[0] == '3')) {
        return static_cast<std::uint16_t>(text[0] - '0');
    }
    return 1;
}

template <typename Buffer> constexpr std::size_t capacity = std::tuple_size_v<Buffer>;

constexpr bool wires_consistent() {
    for (std::size_t i = 0; i < wire_table.size(); ++i) {
        const wire_row& row = wire_table[i];
        if (row.designation.size() >= capacity<decltype(circuit::wire_text)> ||
            prefix_count(row.designation) != row.sets ||
            prefix_count(conduit_table[i + 1]) != row.sets) {
            return false;
        }
        const auto& previous = wire_table[i > 0 ? i - 1 : 0].ampacity_bound;
        if (i > 0 && row.ampacity_bound && (!previous || *row.ampacity_bound <= *previous)) {
            return false; // the bounds must rise, and only the last rows go without
        }
    }
    return true;
}

constexpr bool texts_fit() {
    for (const starter_row& row : starter_table) {
        if (row.text.size() >= capacity<decltype(circuit::starter_text)>) {
            return false;
        }
    }
    for (std::string_view text : conduit_table) {
        if (text.size() >= capacity<decltype(circuit::conduit_text)>) {
            return false;
        }
    }
    return true;
}

static_assert(wires_consistent());
static_assert(texts_fit());

} // namespace table_checks

} // namespace motor460
