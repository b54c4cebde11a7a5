/*
 * Introduces a run sized by the NEC 2023 tables with one line that names the chosen options, then
 * hands that line, the options and the report slots to run_program and returns its result.
 */
#include "dialogue/menu.hpp"
#include "dialogue/render.hpp"
#include "nec_reports/nec_reports.hpp"

namespace motor460 {

std::string nec_menu_line(const nec2023::options& opts) {
    constexpr int digits = 6;
    render_buffer pf;
    render_buffer drop;
    std::string line = "Sizing by NEC 2023 tables: ";
    line += opts.terminals == nec2023::terminal_rating::c60 ? "60C" : "75C";
    line += " terminations, ";
    line += nec2023::conduit_name(opts.conduit);
    line += ", power factor ";
    line += render_g(opts.pf, digits, pf);
    line += ", voltage drop under ";
    line += render_g(opts.max_drop_pct, digits, drop);
    line += "%.\r\n";
    return line;
}

int run_nec_program(console& con, const nec2023::options& opts) {
    const std::string line = nec_menu_line(opts);
    // The text has a name of its own so that it lives through the whole run_program call.
    const sizing_basis basis{line, opts};
    return run_program(con, nec_report_slots, basis);
}

} // namespace motor460
