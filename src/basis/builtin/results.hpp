#pragma once

#include "text/render.hpp"
#include "text/writer.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460 {

// The columns the schedule adds to every record, in order.
inline constexpr std::array<std::string_view, 14> result_columns{
    "fla_a",        "conductor",   "conduit",        "starter",          "vd_v",
    "vd_pct",       "future_hp",   "future_starter", "future_conductor", "future_conduit",
    "future_fla_a", "future_vd_v", "future_vd_pct",  "result",
};

// Where the sizing columns of result_columns stand: all of them but the
// result, which follows. The NEC basis writes the same columns first and
// goes on with its own before its result.
namespace result_column {
enum index : std::size_t {
    fla_a,
    conductor,
    conduit,
    starter,
    vd_v,
    vd_pct,
    future_hp,
    future_starter,
    future_conductor,
    future_conduit,
    future_fla_a,
    future_vd_v,
    future_vd_pct,
};
} // namespace result_column

// The reports' conversion of the raised rating, "%.g", on either basis.
inline constexpr int rating_digits = format_detail::parse_conversion("%.g", 0).digits;

// One record's results: the texts of the result columns, and whether the
// record could not be used. The texts point into the row itself.
struct row_results {
    std::array<std::string_view, result_columns.size()> columns{};
    bool error = false;

    std::array<render_buffer, 7> numbers{};
    std::array<char, 11> wire{};
    std::array<char, 7> starter{};
    std::array<char, 10> conduit{};
    std::array<char, 11> future_wire{};
    std::array<char, 7> future_starter{};
    std::array<char, 10> future_conduit{};
    std::array<char, 64> message{};
};

// Sizes one motor, minimum and future, on a fresh circuit record, as option
// 2 does, and fills the columns with what its long report shows, conduit
// sizes with their inch mark. `decimal_comma`: a comma in the horsepower is
// its decimal point.
void size_row(std::string_view hp_text, std::string_view feet_text, bool decimal_comma,
              row_results& row);

} // namespace motor460
