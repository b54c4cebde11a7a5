#pragma once

// The protective devices of Table 430.52(C)(1) offered, and the motor rows
// whose percent differs: one row each, with its texts and percent.

#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/nec.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

struct breaker_row {
    breaker_type type;
    std::string_view name;  // --breaker's value
    other_words words;      // the value's other words
    std::string_view label; // the choice of a form
    std::string_view text;  // in the reports: "an inverse time breaker"
    std::string_view title; // in the working: "Inverse time breaker"
    std::string_view kind;  // a label's: "inverse time"
    // Percent of the current by motor_design: other motors, Design B
    // energy-efficient or premium efficiency.
    std::array<std::uint16_t, 2> percent;
    // Rounded up to a standard rating of 240.6(A) (430.52(C)(1)(a)); else a
    // setting, at most the percent (430.52(C)(3)), and the grounding
    // conductor by 250.122(D)(2).
    bool standard_rating;
};

// In breaker_type's order.
inline constexpr std::array<breaker_row, 2> breaker_types{{
    {breaker_type::inverse,
     "inverse",
     {"inverse time", "thermal magnetic"},
     "Inverse time",
     "an inverse time breaker",
     "Inverse time breaker",
     "inverse time",
     {250, 250},
     true},
    {breaker_type::instantaneous,
     "instantaneous",
     {"instantaneous trip", "mcp"},
     "Instantaneous trip (motor circuit protector)",
     "an instantaneous-trip breaker",
     "Instantaneous-trip breaker",
     "instantaneous trip",
     {800, 1100},
     false},
}};

// Dual element fuses are made up to 600 A; the larger ones of the same
// column are time-delay fuses, and are named so.
inline constexpr std::uint16_t largest_dual_element_a = 600;

struct fuse_row {
    fuse_type type;
    std::string_view name;  // --fuse's value
    other_words words;      // the value's other words
    std::string_view label; // the choice of a form
    std::string_view text;  // in the reports, up to 600 A: "dual element fuses"
    std::string_view above_600;
    // A label's words for them: "dual element", and above 600 A.
    std::string_view kind;
    std::string_view kind_above_600;
    std::uint16_t percent;
};

// In fuse_type's order.
inline constexpr std::array<fuse_row, 2> fuse_types{{
    {fuse_type::dual,
     "dual",
     {"dual element", "time delay"},
     "Dual element (time-delay)",
     "dual element fuses",
     "time-delay fuses",
     "dual element",
     "time-delay",
     175},
    {fuse_type::nontime,
     "nontime",
     {"non time delay"},
     "Nontime delay",
     "nontime delay fuses",
     "nontime delay fuses",
     "nontime delay",
     "nontime delay",
     300},
}};

// 250.122(D)(2): with an instantaneous-trip breaker the grounding conductor
// is read for the rating of these fuses, whichever fuses are offered.
inline constexpr fuse_type setting_egc_fuse = fuse_type::dual;

struct design_row {
    motor_design design;
    std::string_view name;  // --design's value
    other_words words;      // the value's other words
    std::string_view label; // the choice of a form, and the working's line
};

// In motor_design's order.
inline constexpr std::array<design_row, 2> motor_designs{{
    {motor_design::standard, "standard", {}, "Other than Design B energy-efficient or premium"},
    {motor_design::premium,
     "premium",
     {"energy efficient", "design b premium"},
     "Design B energy-efficient or premium efficiency"},
}};

constexpr std::size_t index_of(breaker_type type) {
    return static_cast<std::size_t>(type);
}
constexpr std::size_t index_of(fuse_type type) {
    return static_cast<std::size_t>(type);
}
constexpr std::size_t index_of(motor_design design) {
    return static_cast<std::size_t>(design);
}

// A type that has no row is refused by options_valid before any of these.
constexpr const breaker_row& breaker_of(breaker_type type) {
    return breaker_types[index_of(type)];
}
constexpr const fuse_row& fuse_of(fuse_type type) {
    return fuse_types[index_of(type)];
}
constexpr const design_row& design_of(motor_design design) {
    return motor_designs[index_of(design)];
}

constexpr std::uint16_t breaker_percent(breaker_type type, motor_design design) {
    return breaker_of(type).percent[index_of(design)];
}

// The fuses as the reports and the working name them at this rating.
constexpr std::string_view fuse_text(fuse_type type, std::uint16_t rating_a) {
    return rating_a > largest_dual_element_a ? fuse_of(type).above_600 : fuse_of(type).text;
}
constexpr std::string_view fuse_kind_text(fuse_type type, std::uint16_t rating_a) {
    return rating_a > largest_dual_element_a ? fuse_of(type).kind_above_600 : fuse_of(type).kind;
}

template <typename Rows> constexpr bool rows_in_order(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (index_of(rows[i].type) != i) {
            return false;
        }
    }
    return true;
}

static_assert(rows_in_order(breaker_types) && rows_in_order(fuse_types));
static_assert(index_of(motor_designs[0].design) == 0 && index_of(motor_designs[1].design) == 1);

} // namespace motor460::nec2023
