#pragma once

// The NEC basis in a schedule: its input and result columns, a sized motor's
// cells, and the names of its figures.

#include "basis/basis.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/shared_columns.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace motor460 {

// The columns the schedule adds on the NEC basis, in order: the shared ones
// with the NEC figures, the Table 430.250 row, protection and grounding of
// both circuits, the overloads (only when the input has nameplate currents),
// the basis and the result last.
inline constexpr auto nec_result_columns = with_shared_columns(std::array<std::string_view, 16>{
    "table_hp",
    "egc",
    "breaker_a",
    "breaker_setting_a",
    "fuse_a",
    "disconnect_a",
    "disconnect_hp",
    "future_egc",
    "future_breaker_a",
    "future_breaker_setting_a",
    "future_fuse_a",
    "future_disconnect_a",
    "future_disconnect_hp",
    "overload_a",
    basis_column,
    "result",
});

// The result columns added after the rest: a file sized before them lacks
// them and is sized again all the same.
inline constexpr std::array<std::string_view, 4> nec_columns_added_later{
    "breaker_setting_a", "disconnect_hp", "future_breaker_setting_a", "future_disconnect_hp"};

// The column that is written only beside a nameplate current column.
inline constexpr std::size_t nec_overload_column = 26;
static_assert(nec_result_columns[nec_overload_column] == "overload_a");

// The columns a schedule gets, with or without nameplate currents.
std::span<const std::string_view> nec_columns(bool with_overload);

// The input columns the NEC basis reads where a schedule has them: the
// nameplate current, the service factor, then one a setting (settings.hpp),
// in the settings' order, each a condition of the sizing; then the plant's
// (plant_columns.hpp), which place a record in its feeder or make it a load
// other than a motor.
std::span<const input_column> nec_input_columns();
inline constexpr std::size_t nec_nameplate_input = 0;
inline constexpr std::size_t nec_service_factor_input = 1;
inline constexpr std::size_t nec_first_condition_input = 2;
inline constexpr std::size_t nec_first_plant_input = 12;

// A sized motor's cells, as the long reports of option 2 show it, with the
// words of the conditions it was sized on; the overloads are the record's
// own (read before the sizing). Aluminum conductors and grounding
// conductors are marked so ("2x250MCM Al"), copper ones not.
void fill_nec_row(const nec2023::motor_result& r, std::string_view conditions,
                  const nec2023::options& opts, row_cells& cells);

// The figures' names in the words of the options, the breaker's and the
// fuses' as the circuit has them; with `every_breaker` every kind of
// breaker's too, after the circuit's, for records that name their own.
std::vector<figure_name> nec_figure_names(const nec2023::options& opts,
                                          const nec2023::circuit_result& c, bool every_breaker);

} // namespace motor460
