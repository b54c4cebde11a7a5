/*
 * Gives the 460 V current of motor ratings from 1/2 to 500 hp as compile-time rows, each pairing
 * numbers to compute with and the texts to print for them.
 */
#pragma once

// Table 430.250, induction-type squirrel cage and wound rotor, 460 V column.

#include <array>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

struct motor_current_row {
    double hp;
    std::string_view hp_text;
    // Whole tenths keep the current exact: 7.6 A is 76, and the largest, 590 A, is 5900, well
    // within 16 bits.
    std::uint16_t tenths_a;
    std::string_view current_text; // as the table prints it
};

// Rows rise strictly in hp, and the last must stay the largest, since largest_table_hp reads it.
inline constexpr std::array<motor_current_row, 27> motor_current_table{{
    {0.5, "1/2", 11, "1.1"},     {0.75, "3/4", 16, "1.6"},    {1.0, "1", 21, "2.1"},
    {1.5, "1-1/2", 30, "3.0"},   {2.0, "2", 34, "3.4"},       {3.0, "3", 48, "4.8"},
    {5.0, "5", 76, "7.6"},       {7.5, "7-1/2", 110, "11"},   {10.0, "10", 140, "14"},
    {15.0, "15", 210, "21"},     {20.0, "20", 270, "27"},     {25.0, "25", 340, "34"},
    {30.0, "30", 400, "40"},     {40.0, "40", 520, "52"},     {50.0, "50", 650, "65"},
    {60.0, "60", 770, "77"},     {75.0, "75", 960, "96"},     {100.0, "100", 1240, "124"},
    {125.0, "125", 1560, "156"}, {150.0, "150", 1800, "180"}, {200.0, "200", 2400, "240"},
    {250.0, "250", 3020, "302"}, {300.0, "300", 3610, "361"}, {350.0, "350", 4140, "414"},
    {400.0, "400", 4770, "477"}, {450.0, "450", 5150, "515"}, {500.0, "500", 5900, "590"},
}};

inline constexpr double largest_table_hp = motor_current_table.back().hp;

} // namespace motor460::nec2023
