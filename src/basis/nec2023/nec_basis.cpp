// The NEC basis as the front ends call it: its menu line, a motor sized on
// its record's conditions, and that motor's reports, cells and working.

#include "basis/nec2023/nec_basis.hpp"

#include "basis/nec2023/plant_columns.hpp"

#include "basis/nec2023/nec_print.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/settings.hpp"
#include "text/field_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include <optional>

namespace motor460 {

namespace {

struct nameplate_inputs {
    std::string_view nameplate;
    std::string_view service_factor; // empty where the record has none
};

// The record's nameplate current and service factor, when it has the first.
std::optional<nameplate_inputs> nameplate_of(const record_inputs& inputs) {
    if (inputs.present.size() <= nec_service_factor_input ||
        inputs.values.size() <= nec_service_factor_input || !inputs.present[nec_nameplate_input]) {
        return std::nullopt;
    }
    return nameplate_inputs{inputs.values[nec_nameplate_input],
                            inputs.values[nec_service_factor_input]};
}

} // namespace

menu_line nec_menu_line(const nec2023::options& opts) {
    // A line may not reach the 80th column: a console that wraps there would
    // add an empty line.
    constexpr std::size_t widest = 79;
    constexpr std::string_view heading = "Sizing by NEC 2023: ";
    constexpr std::string_view between = ", ";
    menu_line line;
    line.append(heading);
    std::size_t column = heading.size();
    bool line_start = true;
    // Held here: its view is valid only while it lives.
    const nec2023::conditions_words conditions = nec2023::conditions_text(opts);
    std::string_view rest = conditions.view();
    while (!rest.empty()) {
        const std::size_t end = rest.find(between);
        const std::string_view part = rest.substr(0, end);
        rest =
            end == std::string_view::npos ? std::string_view{} : rest.substr(end + between.size());
        // The part with the comma or the full stop after it.
        const std::size_t width = part.size() + 1;
        if (!line_start && column + 1 + width > widest) {
            line.append("\r\n");
            column = 0;
            line_start = true;
        }
        if (!line_start) {
            line.append(" ");
            ++column;
        }
        line.append(part);
        line.append(rest.empty() ? "." : ",");
        column += width;
        line_start = false;
    }
    line.append("\r\n");
    return line;
}

namespace {

// Why a circuit of the motor cannot be reported, if it cannot.
std::optional<refusal> unreported(const nec2023::motor_result& result, bool future) {
    if (result.result != nec2023::outcome::ok) {
        // The prompts and the command line let no such motor or option through.
        return refusal{refusal_kind::fault, "Error in the NEC sizing!"};
    }
    const nec2023::circuit_result& c = future ? result.future : result.minimum;
    if (c.result == nec2023::outcome::conductor_too_large) {
        return refusal{refusal_kind::too_large, conductor_too_large};
    }
    return std::nullopt;
}

} // namespace

expected<void> nec_sized::report(line_writer& out, report_form form, bool future) const {
    if (std::optional<refusal> why = unreported(result, future)) {
        return *why;
    }
    write_nec_report(out, *this, form, future);
    return {};
}

carried nec_sized::carried_after(bool /*future*/) const {
    return from;
}

void nec_sized::fill(row_cells& cells) const {
    fill_nec_row(result, conditions, opts, cells);
}

expected<sized_working> nec_sized::working(const record_inputs& inputs) const {
    if (result.result != nec2023::outcome::ok) {
        // The field readers and the command line let no such motor or option through.
        return refusal{refusal_kind::fault, "motor or options out of range"};
    }
    overload_step step;
    if (const std::optional<nameplate_inputs> plate = nameplate_of(inputs)) {
        expected<nec2023::overload_result> overload =
            nec2023::overload(plate->nameplate, plate->service_factor);
        if (!overload) {
            return overload.error();
        }
        step = {true, plate->nameplate, *overload};
    }
    // The candidates tried are sized here alone: no other output needs them.
    nec2023::motor_result again;
    nec2023::motor_working tried;
    nec2023::size_motor(sized_motor_in.hp, sized_motor_in.feet, opts, again, &tried);
    sized_working worked{nec_working_text(*this, tried, step), std::nullopt};
    for (const bool future : {false, true}) {
        if (const std::optional<refusal> why = unreported(result, future); why && !worked.ended) {
            worked.ended = why->kind();
        }
    }
    return worked;
}

std::vector<figure_name> nec_sized::figure_names() const {
    return nec_figure_names(opts, result.minimum, false);
}

// Options out of range size nothing (the command line lets none through),
// and name no row of the tables in a menu line.
nec_basis::nec_basis(const nec2023::options& opts)
    : line_(nec2023::options_valid(opts) ? nec_menu_line(opts) : motor460::menu_line{}),
      conditions_(opts) {}

const sized_motor& nec_basis::size(const motor& m, const carried& from) {
    const bool own = next_.opts != nullptr;
    sized_.opts = own ? *next_.opts : conditions_.base();
    sized_.conditions = own ? next_.words : conditions_.base_words();
    nec2023::circuit_plans& plans = own ? *next_.plans : conditions_.base_plans();
    next_ = {};
    sized_.sized_motor_in = m;
    sized_.from = from;
    nec2023::size_motor(m.hp, m.feet, plans, sized_.result);
    return sized_;
}

std::span<const input_column> nec_basis::input_columns() const {
    return nec_input_columns();
}

std::span<const std::string_view> nec_basis::result_columns(std::span<const bool> present) const {
    return nec_columns(present.size() > nec_nameplate_input && present[nec_nameplate_input]);
}

expected<void> nec_basis::read_record(const record_inputs& inputs, row_cells& cells) {
    const expected<std::optional<nec2023::decimal>> read = take_record(inputs);
    if (!read) {
        return read.error();
    }
    if (const std::optional<nec2023::decimal>& overload = *read) {
        cells.keep(nec_overload_column, nec2023::decimal_text(*overload).view());
    }
    return {};
}

expected<std::optional<std::string_view>> nec_basis::other_load(const record_inputs& inputs,
                                                                std::string_view hp) const {
    const expected<std::optional<nec2023::other_load>> load = nec2023::record_load(inputs, hp);
    if (!load) {
        return load.error();
    }
    return *load ? std::optional<std::string_view>("other load") : std::nullopt;
}

std::span<const std::string_view> nec_basis::columns_added_later() const {
    return nec_columns_added_later;
}

std::vector<figure_name> nec_basis::figure_names() const {
    // As every motor of the options is named: the breaker's kind, and fuses
    // of the smallest motors, whose rating no other kind's words take. A
    // record may name another breaker, whose figure has its own columns.
    const nec2023::options& opts = options();
    nec2023::circuit_result c;
    c.breaker_kind = opts.breaker;
    c.fuse_kind = opts.fuse;
    return nec_figure_names(opts, c, true);
}

expected<std::optional<nec2023::decimal>> nec_basis::take_record(const record_inputs& inputs) {
    next_ = {};
    // Most schedules have none of the basis' own columns.
    if (std::none_of(inputs.present.begin(), inputs.present.end(), [](bool p) { return p; })) {
        return std::optional<nec2023::decimal>{};
    }
    const auto value = [&](std::size_t k) {
        return k < inputs.present.size() && k < inputs.values.size() && inputs.present[k]
                   ? inputs.values[k]
                   : std::string_view{};
    };
    std::array<std::string_view, nec2023::settings.size()> conditions{};
    for (std::size_t k = 0; k < conditions.size(); ++k) {
        conditions.at(k) = value(nec_first_condition_input + k);
    }
    const expected<nec2023::record_conditions::reading> read = conditions_.read(conditions);
    if (!read) {
        return read.error();
    }
    // A blank nameplate is one not known: the motor is sized without overloads.
    std::optional<nec2023::decimal> overload_a;
    const std::string_view nameplate = value(nec_nameplate_input);
    if (!trim_blanks(nameplate).empty()) {
        const expected<nec2023::overload_result> overload =
            nec2023::overload(nameplate, value(nec_service_factor_input));
        if (!overload) {
            return overload.error();
        }
        overload_a = overload->amperes;
    }
    next_ = *read;
    return overload_a;
}

} // namespace motor460
