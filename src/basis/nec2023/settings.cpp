#include "basis/nec2023/settings.hpp"

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "text/plain_decimal.hpp"
#include "text/render.hpp"
#include "text/word_list.hpp"

#include <cstddef>
#include <optional>

namespace motor460::nec2023 {

namespace {

constexpr auto row_name = [](const auto& row) { return row.name; };

// The rows' names as a sentence lists them: "60 or 75", "rmc, emt or pvc".
template <typename Rows> std::string either(const Rows& rows) {
    return word_list(rows, row_name);
}

// "60|75", as --help shows a setting's values.
template <typename Rows> std::string alternatives(const Rows& rows) {
    return word_list(rows, row_name, "|", "|");
}

std::string terminals_takes() {
    return either(terminal_columns);
}

bool apply_terminals(std::string_view value, options& opts) {
    for (const terminal_column& row : terminal_columns) {
        if (value == row.name) {
            opts.terminals = row.rating;
            return true;
        }
    }
    return false;
}

std::string conduit_takes() {
    return either(conduit_kinds);
}

bool apply_conduit(std::string_view value, options& opts) {
    for (const conduit_kind_row& row : conduit_kinds) {
        if (value == row.name) {
            opts.conduit = row.kind;
            return true;
        }
    }
    return false;
}

std::string pf_takes() {
    return "a number from 0.5 to 1";
}

bool apply_pf(std::string_view value, options& opts) {
    const std::optional<double> pf = plain_decimal(value);
    if (pf && *pf >= pf_min && *pf <= pf_max) {
        opts.pf = *pf;
        return true;
    }
    return false;
}

std::string max_drop_takes() {
    return "a number above 0 and at most 10";
}

bool apply_max_drop(std::string_view value, options& opts) {
    const std::optional<double> pct = plain_decimal(value);
    if (pct && *pct > max_drop_pct_above && *pct <= max_drop_pct_max) {
        opts.max_drop_pct = *pct;
        return true;
    }
    return false;
}

// A table's rows as choices, the default first, then the rest in order.
template <typename Rows>
std::vector<setting_choice> choices_of(const Rows& rows, std::size_t default_row) {
    std::vector<setting_choice> list{
        {std::string(rows.at(default_row).name), std::string(rows.at(default_row).label)}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i != default_row) {
            list.push_back({std::string(rows.at(i).name), std::string(rows.at(i).label)});
        }
    }
    return list;
}

std::string shown(double value) {
    constexpr int digits = 6;
    render_buffer number{};
    return std::string(render_g(value, digits, number));
}

std::string terminals_default() {
    return std::string(terminal_row(options{}.terminals).name);
}

std::vector<setting_choice> terminals_choices() {
    return choices_of(terminal_columns, index_of(options{}.terminals));
}

std::string conduit_default() {
    return std::string(conduit_row(options{}.conduit).name);
}

std::vector<setting_choice> conduit_choices() {
    return choices_of(conduit_kinds, index_of(options{}.conduit));
}

std::string pf_default() {
    return shown(options{}.pf);
}

std::string max_drop_default() {
    return shown(options{}.max_drop_pct);
}

std::vector<setting_choice> any_number() {
    return {};
}

std::string terminals_usage() {
    return "--terminals " + alternatives(terminal_columns);
}

std::string terminals_help() {
    return "termination temperature column of Table 310.16";
}

std::string conduit_usage() {
    return "--conduit " + alternatives(conduit_kinds);
}

std::string conduit_help() {
    return word_list(conduit_kinds, [](const conduit_kind_row& row) { return row.help_name; });
}

std::string pf_usage() {
    return "--pf X";
}

std::string pf_help() {
    return "power factor of the voltage drop, 0.5 to 1";
}

std::string max_drop_usage() {
    return "--max-drop PCT";
}

std::string max_drop_help() {
    return "drop limit, % of 460 V, above 0, at most 10";
}

} // namespace

const std::array<setting, 4> settings{{
    {"--terminals", &terminals_takes, &apply_terminals, &terminals_default, &terminals_choices,
     &terminals_usage, &terminals_help},
    {"--conduit", &conduit_takes, &apply_conduit, &conduit_default, &conduit_choices,
     &conduit_usage, &conduit_help},
    {"--pf", &pf_takes, &apply_pf, &pf_default, &any_number, &pf_usage, &pf_help},
    {"--max-drop", &max_drop_takes, &apply_max_drop, &max_drop_default, &any_number,
     &max_drop_usage, &max_drop_help},
}};

} // namespace motor460::nec2023
