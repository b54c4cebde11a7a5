// A sized circuit's shared cells, and the raised rating's text.

#include "basis/shared_columns.hpp"

#include "text/render.hpp"
#include "text/writer.hpp"

namespace motor460 {

namespace {

// Puts a sized circuit's texts into a row's shared columns and renders the raised rating.
// fill_shared stores views alone, while the rating is rendered into the row's own number room. Its
// digits come at compile time from "%.g", the conversion say_future_opening uses, so cell and
// sentence agree.
constexpr int rating_digits = format_detail::parse_conversion("%.g", 0).digits;

} // namespace

// The future's columns stand in another order than the minimum's, so each is chosen by name; a
// fixed offset would misplace them.
void fill_shared(row_cells& cells, const circuit_texts& c, bool future) {
    using namespace shared_column;
    cells.set(future ? future_fla_a : fla_a, c.fla);
    cells.set(future ? future_conductor : conductor, c.conductor);
    cells.set(future ? future_conduit : conduit, c.conduit);
    cells.set(future ? future_starter : starter, c.starter);
    cells.set(future ? future_vd_v : vd_v, c.drop_volts);
    cells.set(future ? future_vd_pct : vd_pct, c.drop_percent);
}

std::string_view future_hp_text(double future_hp, render_buffer& room) {
    return render_g(future_hp, rating_digits, room);
}

void fill_future_hp(row_cells& cells, double future_hp) {
    cells.set(shared_column::future_hp, future_hp_text(future_hp, cells.number_room()));
}

} // namespace motor460
