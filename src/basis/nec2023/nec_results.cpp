#include "basis/nec2023/nec_results.hpp"

#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>

namespace motor460 {

namespace {

using namespace shared_column;

// The NEC basis' own columns, after the shared ones.
enum nec_column : std::size_t {
    table_hp = future_vd_pct + 1,
    egc,
    breaker_a,
    fuse_a,
    disconnect_a,
    future_egc,
    future_breaker_a,
    future_fuse_a,
    future_disconnect_a,
};
static_assert(future_disconnect_a + 1 == nec_overload_column);

// A conductor's text with the metal's mark, held by the row.
std::string_view marked(row_cells& cells, std::string_view text, std::string_view mark) {
    if (mark.empty()) {
        return cells.hold(text);
    }
    nec2023::short_text both;
    for (const std::string_view part : {text, mark}) {
        for (const char c : part) {
            if (both.length < both.chars.size()) {
                both.chars.at(both.length++) = c;
            }
        }
    }
    return cells.hold(both.view());
}

void fill(row_cells& cells, const nec2023::circuit_result& c, nec2023::conductor_metal metal,
          bool future) {
    // The row holds the texts the sizing made for it; the rest are the tables'.
    const nec_texts texts(c, {}, metal);
    const std::string_view mark = nec2023::metal_of(metal).cell_mark;
    circuit_texts held = texts.view();
    held.conductor = marked(cells, held.conductor, mark);
    held.conduit = cells.hold(held.conduit);
    held.drop_volts = cells.hold(held.drop_volts);
    held.drop_percent = cells.hold(held.drop_percent);
    fill_shared(cells, held, future);
    const std::string_view egc_text = nec2023::size_text(c.egc.size);
    cells.set(future ? future_egc : egc, mark.empty() ? egc_text : marked(cells, egc_text, mark));
    cells.set(future ? future_breaker_a : breaker_a,
              render_u(c.breaker.rating_a, cells.number_room()));
    cells.set(future ? future_fuse_a : fuse_a, render_u(c.fuse.rating_a, cells.number_room()));
    cells.keep(future ? future_disconnect_a : disconnect_a,
               nec2023::decimal_text(c.disconnect).view());
}

constexpr std::array<std::string_view, nec_result_columns.size() - 1> without_overload = [] {
    std::array<std::string_view, nec_result_columns.size() - 1> names{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < nec_result_columns.size(); ++i) {
        if (i != nec_overload_column) {
            names.at(at++) = nec_result_columns.at(i);
        }
    }
    return names;
}();

} // namespace

std::span<const std::string_view> nec_columns(bool with_overload) {
    if (with_overload) {
        return nec_result_columns;
    }
    return without_overload;
}

void fill_nec_row(const nec2023::motor_result& r, nec2023::conductor_metal metal,
                  row_cells& cells) {
    if (r.result != nec2023::outcome::ok) {
        // The field readers let no such motor through, the command line no
        // such options.
        cells.refuse("error: not sized by the NEC tables");
        return;
    }
    if (r.minimum.result != nec2023::outcome::ok) {
        cells.result("conductor too large");
        return;
    }
    fill(cells, r.minimum, metal, false);
    cells.set(table_hp, r.minimum.row.hp_text);
    fill_future_hp(cells, r.future_hp);
    switch (r.future.result) {
    case nec2023::outcome::ok:
        fill(cells, r.future, metal, true);
        cells.result("ok");
        return;
    case nec2023::outcome::future_not_in_table:
        cells.result("future rating not in Table 430.250");
        return;
    default:
        cells.result("future conductor too large");
        return;
    }
}

} // namespace motor460
