#pragma once

// The columns that place a list's records in a plant: the feeder each is fed
// from and that feeder's length, and the loads that are not motors.

#include "basis/basis.hpp"
#include "basis/nec2023/other_load.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace motor460::nec2023 {

namespace plant_headings {
inline constexpr std::array<std::string_view, 5> feeder{"fed from", "mcc", "panel", "bus",
                                                        "source"};
inline constexpr std::array<std::string_view, 4> feeder_feet{"feeder feet", "feeder ft",
                                                             "feeder length", "feeder run"};
inline constexpr std::array<std::string_view, 3> load_a{"load", "load amps", "load current"};
inline constexpr std::array<std::string_view, 2> load_kva{"kva", "load kva"};
inline constexpr std::array<std::string_view, 2> load_kw{"kw", "load kw"};
inline constexpr std::array<std::string_view, 2> continuous{"continuous load", "cont"};

inline constexpr std::array<std::string_view, 3> feet_units{"ft", "feet", "foot"};
inline constexpr std::array<std::string_view, 4> amperes{"a", "amps", "amp", "amperes"};

inline constexpr std::array<std::string_view, 4> feeder_hints{"feeder", "fed", "mcc",
                                                              "switchboard"};
inline constexpr std::array<std::string_view, 2> load_a_hints{"load", "amps"};
inline constexpr std::array<std::string_view, 4> load_kva_hints{"kva", "heater", "lighting",
                                                                "transformer"};
inline constexpr std::array<std::string_view, 2> load_kw_hints{"kilowatt", "kilowatts"};
inline constexpr std::array<std::string_view, 2> continuous_hints{"continuous", "duty"};
} // namespace plant_headings

std::string feeder_takes();
std::string feeder_feet_takes_words();
std::string load_takes();
std::string continuous_takes();

// In the order of plant_input; none a condition of a motor's sizing, so a
// basis that does not read them keeps them as the list's own.
inline constexpr std::array<input_column, 6> plant_columns{{
    {"feeder",
     "feeder it is fed from",
     plant_headings::feeder,
     {},
     false,
     {},
     {},
     {},
     false,
     false,
     plant_headings::feeder_hints,
     &feeder_takes},
    {"feeder_feet",
     "feeder's length",
     plant_headings::feeder_feet,
     {},
     false,
     {},
     {},
     plant_headings::feet_units,
     false,
     true,
     plant_headings::feeder_hints,
     &feeder_feet_takes_words},
    {"load_a",
     "load in amperes",
     plant_headings::load_a,
     {},
     false,
     {},
     {},
     plant_headings::amperes,
     false,
     true,
     plant_headings::load_a_hints,
     &load_takes},
    {"load_kva",
     "load in kVA",
     plant_headings::load_kva,
     {},
     false,
     {},
     {},
     {},
     false,
     true,
     plant_headings::load_kva_hints,
     &load_takes},
    {"load_kw",
     "load in kW",
     plant_headings::load_kw,
     {},
     false,
     {},
     {},
     {},
     false,
     true,
     plant_headings::load_kw_hints,
     &load_takes},
    {"continuous",
     "load's duty",
     plant_headings::continuous,
     {},
     false,
     {},
     {},
     {},
     false,
     false,
     plant_headings::continuous_hints,
     &continuous_takes},
}};

enum class plant_column : std::uint8_t {
    feeder,
    feeder_feet,
    load_a,
    load_kva,
    load_kw,
    continuous
};

constexpr std::size_t index_of(plant_column input) {
    return static_cast<std::size_t>(input);
}

// A record's cell of a plant column, trimmed; empty where the list has none.
std::string_view plant_value(const record_inputs& inputs, plant_column which);

// The record's other load, nothing for a motor, or why the record cannot
// be used: a load and a horsepower both, or a load's cell not read.
expected<std::optional<other_load>> record_load(const record_inputs& inputs, std::string_view hp);

} // namespace motor460::nec2023
