#pragma once

#include "basis/nec2023/nec.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace motor460 {

// The columns the schedule adds on the NEC basis, in order: the built-in
// ones with the NEC figures, the Table 430.250 row, protection and grounding
// of both circuits, the overloads (only when the input has nameplate
// currents), and the result last.
inline constexpr std::array<std::string_view, 24> nec_result_columns{
    "fla_a",
    "conductor",
    "conduit",
    "starter",
    "vd_v",
    "vd_pct",
    "future_hp",
    "future_starter",
    "future_conductor",
    "future_conduit",
    "future_fla_a",
    "future_vd_v",
    "future_vd_pct",
    "table_hp",
    "egc",
    "breaker_a",
    "fuse_a",
    "disconnect_a",
    "future_egc",
    "future_breaker_a",
    "future_fuse_a",
    "future_disconnect_a",
    "overload_a",
    "result",
};

// The column that is written only beside a nameplate current column.
inline constexpr std::size_t nec_overload_column = 22;

// The columns a schedule gets, with or without nameplate currents.
std::span<const std::string_view> nec_columns(bool with_overload);

// One record's fields that the NEC basis reads.
struct nec_record {
    std::string_view hp;
    std::string_view feet;
    bool has_nameplate = false; // the schedule has a nameplate_a column
    std::string_view nameplate_a;
    std::string_view service_factor;
    bool decimal_comma = false; // a comma in the horsepower is its decimal point
};

// One record's results, as row_results holds them for the built-in basis:
// the texts of nec_columns(record.has_nameplate), in its order.
struct nec_row_results {
    std::array<std::string_view, nec_result_columns.size()> columns{};
    std::size_t count = 0; // how many of `columns` are written
    bool error = false;

    std::array<nec2023::short_text, 4> conductors{}; // wire, conduit, future wire and conduit
    std::array<nec2023::short_text, 4> drops{};
    std::array<nec2023::short_text, 3> decimals{}; // disconnects, overload
    std::array<render_buffer, 5> numbers{};        // future_hp, breakers, fuses
};

// Sizes one motor, minimum and future, by the NEC tables, and fills the
// columns with what the long reports of option 2 show.
void nec_size_row(const nec_record& record, const nec2023::options& opts, nec_row_results& row);

} // namespace motor460
