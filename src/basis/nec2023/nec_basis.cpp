#include "basis/nec2023/nec_basis.hpp"

#include "basis/nec2023/nec_print.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/terminal_columns.hpp"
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

std::optional<stop> nec_sized::stop_of(bool future) const {
    if (result.result != nec2023::outcome::ok) {
        // The prompts and the command line let no such motor or option through.
        return stop{0, false, "\aError in the NEC sizing!\r\n"};
    }
    const nec2023::circuit_result& c = future ? result.future : result.minimum;
    if (c.result == nec2023::outcome::conductor_too_large) {
        return stop{0, false, conductor_too_large};
    }
    return std::nullopt;
}

void nec_sized::write_report(byte_sink& out, report_form form, bool future) const {
    write_nec_report(out, *this, form, future);
}

carried nec_sized::carried_after(bool /*future*/) const {
    return from;
}

void nec_sized::fill(row_cells& cells) const {
    fill_nec_row(result, opts.metal, cells);
}

working_text nec_sized::working() const {
    if (result.result != nec2023::outcome::ok) {
        // The field readers and the command line let no such motor or option through.
        return {{}, 2, "error: motor or options out of range"};
    }
    return {nec_working_text(*this), 0, {}};
}

// Options out of range size nothing (the command line lets none through),
// and name no row of the tables in a menu line.
nec_basis::nec_basis(const nec2023::options& opts)
    : line_(nec2023::options_valid(opts) ? nec_menu_line(opts) : motor460::menu_line{}) {
    sized_.opts = opts;
}

const sized_motor& nec_basis::size(const motor& m, const carried& from) {
    sized_.sized_motor_in = m;
    sized_.from = from;
    nec2023::size_motor(m.hp, m.feet, sized_.opts, sized_.result);
    return sized_;
}

std::span<const input_column> nec_basis::input_columns() const {
    return nec_input_columns;
}

std::span<const std::string_view> nec_basis::result_columns(std::span<const bool> present) const {
    return nec_columns(present.size() > nec_nameplate_input && present[nec_nameplate_input]);
}

std::string_view nec_basis::read_record(const record_inputs& inputs, row_cells& cells) const {
    if (inputs.present.size() <= nec_service_factor_input ||
        inputs.values.size() <= nec_service_factor_input || !inputs.present[nec_nameplate_input]) {
        return {};
    }
    const nec2023::overload_result overload = nec2023::overload(
        inputs.values[nec_nameplate_input], inputs.values[nec_service_factor_input]);
    if (!overload.ok) {
        return overload.error;
    }
    cells.keep(nec_overload_column, nec2023::decimal_text(overload.amperes).view());
    return {};
}

} // namespace motor460
