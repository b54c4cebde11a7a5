// The conditions in words: the menu's basis line and the schedule's basis
// column.

#include "basis/nec2023/conditions_text.hpp"

#include "text/render.hpp"

namespace motor460::nec2023 {

conditions_words conditions_text(const options& opts) {
    // longest_conditions counts 13 characters for a number on the strength of these six digits;
    // more digits need more room there.
    constexpr int digits = 6;
    // One buffer serves all three numbers: append copies each rendering into the words before the
    // next one reuses it.
    render_buffer number;
    conditions_words words;
    // The fixed parts are counted by hand in longest_conditions, " terminals, " as 12 for one. A
    // longer part must be counted there too, or the static_assert checks too small a length and
    // append could cut the end without notice.
    words.append(metal_name(opts.metal));
    words.append(" ");
    words.append(insulation_of(opts.wire).label);
    words.append(" at ");
    words.append(render_g(opts.ambient.degrees, digits, number));
    words.append(scale_letter(opts.ambient.scale));
    words.append(", ");
    words.append(terminal_row(opts.terminals).menu);
    words.append(" terminals, ");
    words.append(conduit_name(opts.conduit));
    words.append(", pf ");
    words.append(render_g(opts.pf, digits, number));
    words.append(", drop under ");
    words.append(render_g(opts.max_drop_pct, digits, number));
    words.append("%, ");
    words.append(breaker_of(opts.breaker).kind);
    words.append(" breaker, ");
    words.append(fuse_of(opts.fuse).text);
    if (opts.design == motor_design::premium) {
        words.append(premium_design_words);
    }
    return words;
}

} // namespace motor460::nec2023
