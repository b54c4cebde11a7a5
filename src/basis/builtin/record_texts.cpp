// A sized record's figures rendered as its reports write them, into an
// object's own room or a schedule's row.

#include "basis/builtin/record_texts.hpp"

#include "text/writer.hpp"

#include <algorithm>
#include <string_view>

namespace motor460 {

namespace {

// The reports' conversion of every figure.
constexpr int figure_digits = format_detail::parse_conversion("%.2g", 0).digits;

// Views the text up to its first NUL, or the whole array if it has none. Nothing is copied, so the
// array must outlive the view.
template <std::size_t N> std::string_view text_of(const std::array<char, N>& text) {
    return {text.data(),
            static_cast<std::size_t>(std::find(text.begin(), text.end(), '\0') - text.begin())};
}

} // namespace

circuit_texts texts_of(const circuit& c, const record_text_room& room) {
    const std::string_view conduit = text_of(c.conduit_text);
    // The room is one character longer than the record's conduit text, so the inch mark fits even
    // after a full one. No NUL is written; the view below takes its length from `end`.
    auto* end = std::copy(conduit.begin(), conduit.end(), room.conduit->begin());
    *end++ = '"';
    circuit_texts texts;
    texts.conductor = text_of(c.wire_text);
    texts.metal = "copper";
    texts.starter = text_of(c.starter_text);
    texts.conduit = {room.conduit->data(), static_cast<std::size_t>(end - room.conduit->begin())};
    texts.conduit_kind = "rigid conduit";
    // Each figure needs a buffer of its own, because all three views are in use together.
    texts.fla = render_g(static_cast<double>(c.motor_fla), figure_digits, *room.fla);
    texts.drop_volts = render_g(static_cast<double>(c.flvd_volts), figure_digits, *room.volts);
    texts.drop_percent =
        render_g(static_cast<double>(c.flvd_percent), figure_digits, *room.percent);
    return texts;
}

circuit_texts texts_in_row(const circuit& c, row_cells& cells) {
    std::array<char, std::tuple_size_v<decltype(circuit::conduit_text)> + 1> conduit{};
    circuit_texts texts =
        texts_of(c, {&cells.number_room(), &cells.number_room(), &cells.number_room(), &conduit});
    // `conduit` is a local array, so its view must be replaced by the row's before the return, or
    // it would dangle.
    texts.conduit = cells.hold(texts.conduit);
    return texts;
}

} // namespace motor460
