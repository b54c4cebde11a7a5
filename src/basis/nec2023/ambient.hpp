#pragma once

// Table 310.15(B)(1)(1): ambient temperature correction factors based on
// 30 °C (86 °F), the 90 °C conductor column (the rating of both insulations
// offered). Each row holds the ambients up to its bounds; the first reaches
// down to -40, the lowest ambient taken.

#include "basis/nec2023/nec.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

struct ambient_row {
    std::int16_t upto_c;
    std::int16_t upto_f;
    std::uint8_t factor; // hundredths
};

inline constexpr std::array<ambient_row, 16> ambient_table{{
    {10, 50, 115}, // 10 or less, 50 or less
    {15, 59, 112}, // 11-15, 51-59
    {20, 68, 108}, // 16-20, 60-68
    {25, 77, 104}, // 21-25, 69-77
    {30, 86, 100}, // 26-30, 78-86
    {35, 95, 96},  // 31-35, 87-95
    {40, 104, 91}, // 36-40, 96-104
    {45, 113, 87}, // 41-45, 105-113
    {50, 122, 82}, // 46-50, 114-122
    {55, 131, 76}, // 51-55, 123-131
    {60, 140, 71}, // 56-60, 132-140
    {65, 149, 65}, // 61-65, 141-149
    {70, 158, 58}, // 66-70, 150-158
    {75, 167, 50}, // 71-75, 159-167
    {80, 176, 41}, // 76-80, 168-176
    {85, 185, 29}, // 81-85, 177-185
}};

// The scales' letters, in temperature_scale's order: --ambient's suffix
// and the working's unit.
inline constexpr std::array<std::string_view, 2> scale_letters{"C", "F"};

constexpr std::string_view scale_letter(temperature_scale scale) {
    return scale_letters.at(static_cast<std::size_t>(scale));
}

// -40 °C is -40 °F: one bound for both scales.
inline constexpr std::int16_t lowest_ambient = -40;

constexpr std::int16_t upper_bound(const ambient_row& row, temperature_scale scale) {
    return scale == temperature_scale::fahrenheit ? row.upto_f : row.upto_c;
}

// The row that holds the ambient; none (size()) below -40 or above the
// last row, where the column has no factor, or for a scale not offered.
constexpr std::size_t ambient_index(const ambient_temperature& ambient) {
    const bool scale_known = ambient.scale == temperature_scale::celsius ||
                             ambient.scale == temperature_scale::fahrenheit;
    if (!scale_known || ambient.degrees < lowest_ambient) {
        return ambient_table.size();
    }
    for (std::size_t i = 0; i < ambient_table.size(); ++i) {
        if (ambient.degrees <= upper_bound(ambient_table[i], ambient.scale)) {
            return i;
        }
    }
    return ambient_table.size();
}

constexpr bool ambient_valid(const ambient_temperature& ambient) {
    return ambient_index(ambient) < ambient_table.size();
}

// The factor of a valid ambient, in hundredths.
constexpr std::uint8_t ambient_factor(const ambient_temperature& ambient) {
    return ambient_table[ambient_index(ambient)].factor;
}

static_assert(ambient_factor({}) == 100, "the default ambient is the table's base");

} // namespace motor460::nec2023
