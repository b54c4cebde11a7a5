/*
 * Builds the menu line that states the sizing conditions, then runs the interactive program with
 * the NEC reports. The line is put together part by part in a buffer that does not grow: append
 * drops the characters that no longer fit.
 */
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "dialogue/menu.hpp"
#include "text/render.hpp"

namespace motor460 {

namespace {

void append(menu_line& line, std::string_view part) {
    for (const char c : part) {
        if (line.length == line.chars.size()) {
            return;
        }
        line.chars.at(line.length++) = c;
    }
}

} // namespace

menu_line nec_menu_line(const nec2023::options& opts) {
    constexpr int digits = 6;
    render_buffer number;
    menu_line line;
    append(line, "Sizing by NEC 2023: ");
    append(line, nec2023::terminal_row(opts.terminals).menu);
    append(line, " terminals, ");
    append(line, nec2023::conduit_name(opts.conduit));
    append(line, ", pf ");
    append(line, render_g(opts.pf, digits, number));
    append(line, ", drop under ");
    append(line, render_g(opts.max_drop_pct, digits, number));
    append(line, "%.\r\n");
    return line;
}

int run_nec_program(console& con, const nec2023::options& opts) {
    const menu_line line = nec_menu_line(opts);
    // The basis is built from a view of line, so line has to live until run_program returns.
    const sizing_basis basis{line.view(), opts};
    return run_program(con, nec_report_slots, basis);
}

} // namespace motor460
