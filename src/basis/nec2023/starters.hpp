#pragma once

// NEMA starter sizes at 460 V: the largest horsepower of each. The future
// upgrade steps through the same bounds.

#include <array>
#include <string_view>

namespace motor460::nec2023 {

struct starter_row {
    double upto_hp;
    std::string_view text;
};

inline constexpr std::array<starter_row, 9> starter_table{{
    {2.0, "Nema 00"},
    {5.0, "Nema 0"},
    {10.0, "Nema 1"},
    {25.0, "Nema 2"},
    {50.0, "Nema 3"},
    {100.0, "Nema 4"},
    {200.0, "Nema 5"},
    {400.0, "Nema 6"},
    {600.0, "Nema 7"},
}};

} // namespace motor460::nec2023
