#include "basis/nec2023/conditions_text.hpp"

#include "basis/nec2023/terminal_columns.hpp"
#include "text/render.hpp"

namespace motor460::nec2023 {

conditions_words conditions_text(const options& opts) {
    constexpr int digits = 6;
    render_buffer number;
    conditions_words words;
    words.append(terminal_row(opts.terminals).menu);
    words.append(" terminals, ");
    words.append(conduit_name(opts.conduit));
    words.append(", pf ");
    words.append(render_g(opts.pf, digits, number));
    words.append(", drop under ");
    words.append(render_g(opts.max_drop_pct, digits, number));
    words.append("%");
    return words;
}

} // namespace motor460::nec2023
