#pragma once

// The result columns every basis shares, where they stand, and a sized
// circuit's cells in them.

#include "basis/circuit_texts.hpp"
#include "basis/row_cells.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace motor460 {

// The result columns every basis writes first, in order, and where they stand.
inline constexpr std::array<std::string_view, 13> shared_columns{
    "fla_a",        "conductor",   "conduit",        "starter",          "vd_v",
    "vd_pct",       "future_hp",   "future_starter", "future_conductor", "future_conduit",
    "future_fla_a", "future_vd_v", "future_vd_pct",
};

// The column every basis writes before its result (row_cells::basis): what
// the record was sized by. Files sized before it was added lack it.
inline constexpr std::string_view basis_column = "basis";

namespace shared_column {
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
} // namespace shared_column

// A basis' columns: the shared ones, then its own.
template <std::size_t N>
constexpr std::array<std::string_view, shared_columns.size() + N>
with_shared_columns(const std::array<std::string_view, N>& own) {
    std::array<std::string_view, shared_columns.size() + N> all{};
    std::size_t at = 0;
    for (const std::string_view name : shared_columns) {
        all.at(at++) = name;
    }
    for (const std::string_view name : own) {
        all.at(at++) = name;
    }
    return all;
}

// A sized circuit's shared cells: the minimum's, or with `future` the
// future's. The texts must live as long as the row (row_cells::set).
void fill_shared(row_cells& cells, const circuit_texts& c, bool future);

// The raised rating, as the reports write it ("%.g").
void fill_future_hp(row_cells& cells, double future_hp);
// Its text alone, in `room`.
std::string_view future_hp_text(double future_hp, render_buffer& room);

} // namespace motor460
