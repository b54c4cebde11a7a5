#pragma once

// Sizing of one 460 V three-phase motor circuit by the NEC 2023 tables:
// copper or aluminum, THHN/THWN-2 or XHHW-2, conductor by 125 % ampacity
// (corrected for the ambient) then enlarged for the voltage drop, NEMA
// starter, conduit, protection and grounding. Pure
// functions: inputs in, a result value out, errors as values; nothing is
// allocated and nothing is kept between calls.

#include "text/refusal.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460::nec2023 {

// ---- Options -------------------------------------------------------------

// Termination temperature column of Table 310.16; a row of terminal_columns
// (terminal_columns.hpp) each.
enum class terminal_rating : std::uint8_t { c60, c75 };

// Raceway: rigid metal conduit, electrical metallic tubing, rigid PVC
// schedule 40, intermediate metal conduit, rigid PVC schedule 80; a row of
// conduit_kinds (conduit_kinds.hpp) each.
enum class conduit_kind : std::uint8_t { rmc, emt, pvc, imc, pvc80 };

// The breaker and fuses of Table 430.52(C)(1), and the motor's row of it
// where the breaker's percent depends on it; a row of devices.hpp each.
enum class breaker_type : std::uint8_t { inverse, instantaneous };
enum class fuse_type : std::uint8_t { dual, nontime };
// Design B energy-efficient or premium efficiency ("premium"), or another.
enum class motor_design : std::uint8_t { standard, premium };

// Conductor metal: the copper or the Al/CCA columns of Table 310.16 and
// Table 250.122, and the R of Chapter 9 Table 9; a row of metals
// (metals.hpp) each.
enum class conductor_metal : std::uint8_t { copper, aluminum };

// Insulation, both rated 90 °C: THHN/THWN-2 or XHHW-2; a row of insulations
// (insulations.hpp) each, with its Chapter 9 Table 5 areas.
enum class insulation : std::uint8_t { thhn, xhhw };

enum class temperature_scale : std::uint8_t { celsius, fahrenheit };

// The ambient in whole degrees of its scale; its row of Table
// 310.15(B)(1)(1) (ambient.hpp) gives the factor.
struct ambient_temperature {
    std::int16_t degrees = 30;
    temperature_scale scale = temperature_scale::celsius;
};

inline constexpr double pf_min = 0.5;
inline constexpr double pf_max = 1.0;
inline constexpr double max_drop_pct_above = 0.0; // the limit must lie above this
inline constexpr double max_drop_pct_max = 10.0;

struct options {
    terminal_rating terminals = terminal_rating::c75;
    conduit_kind conduit = conduit_kind::rmc;
    double pf = 0.85;          // 0.5 to 1
    double max_drop_pct = 3.0; // above 0, at most 10
    breaker_type breaker = breaker_type::inverse;
    fuse_type fuse = fuse_type::dual;
    motor_design design = motor_design::standard;
    ambient_temperature ambient{};
    conductor_metal metal = conductor_metal::copper;
    insulation wire = insulation::thhn;
};

// True when pf and max_drop_pct lie in the ranges above (NaN does not), the
// terminals, conduit, devices, design, metal and insulation have rows and the
// ambient a factor.
bool options_valid(const options& opts);

// ---- Exact decimals ------------------------------------------------------

// units / 10^scale, e.g. {1265, 3} is 1.265 A. Ratings are computed on these,
// never on a binary float.
struct decimal {
    std::uint64_t units = 0;
    std::uint8_t scale = 0;
};

// A short text held by value; view() is valid while the object lives.
struct short_text {
    std::array<char, 32> chars{};
    std::uint8_t length = 0;
    [[nodiscard]] std::string_view view() const { return {chars.data(), length}; }
};

// ---- Conductors ----------------------------------------------------------

// Sizes offered, smallest first (nothing above 500 kcmil: larger loads take
// parallel sets); aluminum from 12 AWG.
enum class wire_size : std::uint8_t {
    awg14,
    awg12,
    awg10,
    awg8,
    awg6,
    awg4,
    awg3,
    awg2,
    awg1,
    awg1_0,
    awg2_0,
    awg3_0,
    awg4_0,
    kcmil250,
    kcmil300,
    kcmil350,
    kcmil400,
    kcmil500,
};

struct conductor {
    wire_size size = wire_size::awg14;
    std::uint8_t sets = 1; // conductors in parallel per phase, one conduit each
};

// One candidate of the search, in the order tried: 14 AWG (12 AWG
// aluminum) .. 500 kcmil single, then 2 sets of 1/0 .. 500, 3 sets, ... 8 sets.
struct candidate {
    conductor wire;
    std::uint16_t ampacity = 0;       // one conductor, the terminals' column of Table 310.16
    std::uint16_t ampacity_total = 0; // times the sets
    std::uint16_t ampacity_90 = 0;    // one conductor, the 90 °C column
    decimal corrected;                // ampacity_90 x the ambient factor, hundredths
    bool terminals_limit = false;     // 110.14(C): ampacity <= corrected
    decimal allowable;                // the smaller of ampacity and corrected
    decimal allowable_total;          // times the sets
    bool covers_ampacity = false;     // allowable_total >= 125 % of the current
    double r_ohm_per_kft = 0.0;       // Chapter 9 Table 9, per conductor
    double x_ohm_per_kft = 0.0;
    double ze_ohm_per_kft = 0.0; // R x pf + X x sqrt(1 - pf x pf)
    double drop_volts = 0.0;     // sqrt(3) x current x Ze x feet / 1000 / sets
    bool below_limit = false;    // drop_volts < limit, strictly
};

// Largest number of candidates: 18 single sizes and 7 x 9 parallel ones.
inline constexpr std::size_t max_candidates = 81;

// ---- Result --------------------------------------------------------------

enum class outcome : std::uint8_t {
    ok,
    conductor_too_large,  // no candidate keeps the drop below the limit
    future_not_in_table,  // the raised rating is above 500 hp (future only)
    hp_out_of_range,      // not 0 to 500 hp (or NaN)
    options_out_of_range, // see options_valid
};

// The Table 430.250 row used.
struct table_row {
    double hp = 0.0;               // 0.5, 7.5, 500
    std::string_view hp_text;      // "1/2", "7-1/2", "500"
    bool raised = false;           // the motor's rating lay below the row
    std::uint16_t tenths_a = 0;    // 460 V current in tenths of an ampere
    std::string_view current_text; // as the table prints it: "1.1", "3.0", "14", "302"
};

struct conduit_fill {
    std::string_view trade_size;    // "1/2", "3/4", "1-1/4" (no inch mark)
    std::uint8_t trade_at = 0xFF;   // its place among the trade sizes; 0xFF for none
    std::uint8_t sets = 1;          // one conduit per set
    std::uint32_t phase_area = 0;   // Table 5, one phase conductor, 1/10000 in2
    std::uint32_t egc_area = 0;     // Table 5, the EGC, 1/10000 in2
    std::uint32_t total_area = 0;   // 3 x phase + EGC
    std::uint32_t fill40_area = 0;  // Table 4 "over 2 wires, 40 %" of trade_size
    bool has_size_below = false;    // false when trade_size is the first (1/2)
    std::string_view size_below;    // the next smaller trade size, which failed
    std::uint32_t fill40_below = 0; // its 40 % area
};

struct egc_sizing {
    std::uint16_t table_rating_a = 0; // row of Table 250.122 for the breaker
    wire_size table_size = wire_size::awg14;
    bool enlarged = false;                 // 250.122(B): chosen conductor beyond the minimum
    std::uint64_t chosen_cmil = 0;         // chosen size x sets
    std::uint64_t minimum_cmil = 0;        // the minimum (after the ambient factor), size x sets
    std::uint64_t required_cmil = 0;       // table EGC x chosen / minimum, rounded up
    wire_size uncapped = wire_size::awg14; // before the cap (kcmil500 when beyond every size)
    // 250.122(A): limited to one phase conductor, the size in each conduit
    // (not the sets together).
    bool capped = false;
    wire_size size = wire_size::awg14; // the result, one in each conduit
};

struct rating_choice {
    decimal exact;              // the percent of the current, exact
    std::uint16_t rating_a = 0; // next standard rating at or above it; 0 for a setting
    std::uint16_t percent = 0;  // Table 430.52(C)(1)
    // An instantaneous-trip breaker's setting: `exact` itself, not rounded
    // to a standard rating.
    bool setting = false;
};

// 250.122(D): the ratings Table 250.122 is read for. The grounding conductor
// serves either device the reports offer, so it takes the larger.
struct egc_devices {
    // (D)(2), an instantaneous-trip breaker: breaker_a is the rating of
    // dual element fuses at 175 %, up to a standard fuse rating. Else (D)(1).
    bool by_dual_fuse = false;
    std::uint16_t breaker_a = 0;
    std::uint16_t fuse_a = 0; // (D)(1), the fuses' rating
    [[nodiscard]] std::uint16_t larger() const { return breaker_a < fuse_a ? fuse_a : breaker_a; }
};

// One circuit: the motor's rating, or the future one.
// Always filled (outcome ok or conductor_too_large): row, required_ampacity,
// minimum, limit_volts, starter, breaker, fuse, egc_for, disconnect and
// disconnect_hp.
// Filled only with outcome ok: chosen, drop_volts, drop_percent, conduit, egc.
struct circuit_result {
    outcome result = outcome::ok;
    table_row row;
    decimal required_ampacity; // 125 % of the current
    candidate minimum;         // first candidate covering the ampacity, after the factor
    // The first covering on the terminals' column alone: where it is smaller
    // than the minimum, the ambient enlarged the conductor (no 250.122(B)).
    conductor uncorrected_minimum;
    candidate chosen;         // the last one tried when ok
    double limit_volts = 0.0; // 460 x PCT / 100
    double drop_volts = 0.0;
    double drop_percent = 0.0; // drop / 460 x 100
    std::string_view starter;  // "Nema 00" .. "Nema 7"
    conduit_fill conduit;
    egc_sizing egc;
    breaker_type breaker_kind = breaker_type::inverse;
    rating_choice breaker; // inverse time 250 %, or an instantaneous-trip setting
    fuse_type fuse_kind = fuse_type::dual;
    rating_choice fuse; // dual element 175 %, or nontime delay 300 %
    egc_devices egc_for;
    decimal disconnect; // 115 %, exact
    // 430.109(A)(1): the motor's own rating, also where the table's row is
    // above it; the future's is the future rating.
    double disconnect_hp = 0.0;
    // The breaker's, the fuses' and the disconnect's amperes as written,
    // made with them: a schedule writes them on every row.
    short_text breaker_text;
    short_text fuse_text;
    short_text disconnect_text;
};

struct motor_result {
    outcome result = outcome::ok; // hp_out_of_range / options_out_of_range, else ok
    circuit_result minimum;       // the motor's own rating
    double future_hp = 0.0;       // next NEMA step strictly above the motor's table row
    circuit_result future;        // outcome future_not_in_table above 500 hp
};

// The working of one circuit's conductor search: from the minimum on, in
// order, up to the chosen one (or all when none passes); those below the
// ampacity stay in with covers_ampacity false.
struct search_working {
    std::array<candidate, max_candidates> tried{};
    std::uint8_t tried_count = 0;
};

// Both circuits' searches; a circuit not searched tried none.
struct motor_working {
    search_working minimum;
    search_working future;
};

// hp as the field reader and the prompt store it; feet a whole number.
motor_result size_motor(float hp, std::uint16_t feet, const options& opts);
// The same into a result that is kept; the candidates tried only where a
// working is asked for (it is large, and only --explain prints it). The
// result is the same either way.
void size_motor(float hp, std::uint16_t feet, const options& opts, motor_result& motor,
                motor_working* working = nullptr);

// ---- Overload (schedule) -------------------------------------------------

// 125 % of the nameplate current when the service factor is 1.15 or more,
// else 115 %; an empty service factor counts as below 1.15.
inline constexpr std::uint8_t overload_service_factor_percent = 125; // 430.32(A)(1)
inline constexpr std::uint8_t overload_other_percent = 115;
struct overload_result {
    std::uint8_t percent = 0; // 125 or 115
    decimal amperes;
};

// Or why the nameplate current or the service factor cannot be used:
// "nameplate current not a positive number", ...
expected<overload_result> overload(std::string_view nameplate_a, std::string_view service_factor);

// ---- Texts ---------------------------------------------------------------

std::string_view size_text(wire_size size); // "14awg", "1/0awg", "250MCM"
// The article a size is read with: "an" 8awg, 8x500MCM, 18..., else "a".
std::string_view article(std::string_view size);
short_text conductor_text(const conductor& wire);   // "14awg", "2x350MCM"
short_text conduit_text(const conduit_fill& fill);  // "3/4\"", "2x3\""
short_text decimal_text(const decimal& value);      // "39.1", "1.265", "14" (no trailing zeros)
short_text rating_text(const rating_choice& value); // the standard rating, or a setting exact
short_text drop_text(double value);                 // C's %.3g
// A drop below `limit`, in as many more digits as it takes to show it so
// where three would round it to the limit's figures.
short_text drop_text(double value, double limit);
std::string_view drop_text(double value, double limit, render_buffer& room); // the same, in `room`
// A schedule's conductor cell: the conductor's text, with the metal's mark
// (" Al") after it where the metal has one. It lives as long as the program.
std::string_view conductor_cell(const conductor& wire, conductor_metal metal);
// A schedule's conduit cell, conduit_text's; it lives as long as the program.
std::string_view conduit_cell(const conduit_fill& fill);
std::string_view conduit_name(conduit_kind kind);   // "rigid conduit", "EMT", "PVC conduit"
std::string_view metal_name(conductor_metal metal); // "copper", "aluminum"

} // namespace motor460::nec2023
