// The NEC basis' settings: each option's values, its words for --help, and
// how a value sets the options.

#include "basis/nec2023/settings.hpp"

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "text/field_text.hpp"
#include "text/plain_decimal.hpp"
#include "text/render.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace motor460::nec2023 {

namespace {

constexpr auto row_name = [](const auto& row) { return row.name; };

// The rows' names as a sentence lists them: "60 or 75", "rmc, emt or pvc".
template <typename Rows> std::string either(const Rows& rows) {
    return word_list(rows, row_name);
}

// "60|75", as --help shows a setting's values.
template <typename Rows> std::string alternatives(const Rows& rows) {
    // The first separator goes between names and the second before the last one, so passing "|"
    // for both replaces the sentence form that either() gives.
    return word_list(rows, row_name, "|", "|");
}

// The options a row sets.
options& options_of(basis_options& opts) {
    // The cast is to a reference, so options of another basis throw std::bad_cast here instead of
    // giving a null to test. Callers must pass a nec_options.
    return dynamic_cast<nec_options&>(opts).value;
}

// A table's rows as choices, the default first, then the rest in order.
template <typename Rows>
std::vector<setting_choice> choices_of(const Rows& rows, std::size_t default_row) {
    // The names and labels are copied into strings, so the list owns its text. An index past the
    // table's end throws from at() rather than reading beyond it.
    std::vector<setting_choice> list{
        {std::string(rows.at(default_row).name), std::string(rows.at(default_row).label)}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The default already stands first and must not come twice: with three rows and default 1
        // the order is 1, 0, 2.
        if (i != default_row) {
            list.push_back({std::string(rows.at(i).name), std::string(rows.at(i).label)});
        }
    }
    return list;
}

// A setting of one of a table's rows, each taken by its name or its other
// words: the row's `Value` is stored in the options' `Option`. The refusal
// names only the names.
template <const auto& Rows, auto Value, auto Option> struct row_setting {
    // Checked at compile time because apply stops at the first row that takes the value: a word
    // shared by two rows could never choose the later one.
    static_assert(words_apart(Rows));
    static std::string takes() { return either(Rows); }
    static std::string alternatives_text() { return alternatives(Rows); }
    static bool apply(std::string_view value, basis_options& opts) {
        for (const auto& row : Rows) {
            if (row_takes(row, value)) {
                // Both sides are member pointers fixed by the template arguments, so for the
                // terminals this copies a row's rating into options::terminals. A value that no
                // row takes leaves the options as they were.
                options_of(opts).*Option = row.*Value;
                return true;
            }
        }
        return false;
    }
    // The default comes from a default-constructed options, so it is not written down a second
    // time. Its index is used as a position in Rows, so each table must keep its rows in the order
    // index_of counts, or another row would be shown as the default.
    static std::size_t default_row() { return index_of(options{}.*Option); }
    static std::string shown_default() { return std::string(Rows.at(default_row()).name); }
    static std::vector<setting_choice> choices() { return choices_of(Rows, default_row()); }
};

using terminals_setting =
    row_setting<terminal_columns, &terminal_column::rating, &options::terminals>;
using conduit_setting = row_setting<conduit_kinds, &conduit_kind_row::kind, &options::conduit>;
using metal_setting = row_setting<metals, &metal_row::metal, &options::metal>;
using wire_setting = row_setting<insulations, &insulation_row::type, &options::wire>;
using breaker_setting = row_setting<breaker_types, &breaker_row::type, &options::breaker>;
using fuse_setting = row_setting<fuse_types, &fuse_row::type, &options::fuse>;
using design_setting = row_setting<motor_designs, &design_row::design, &options::design>;

std::string shown(double value) {
    constexpr int digits = 6;
    render_buffer number{};
    // The buffer ends with this call, so the text is copied into a string before returning.
    return std::string(render_g(value, digits, number));
}

// A number within its range (`Within`), stored in the options' `Option`.
template <auto Option, bool (*Within)(double)> struct number_setting {
    static bool apply(std::string_view value, basis_options& opts) {
        const std::optional<double> number = plain_decimal(value);
        // The test for a number comes first, as reading an empty optional would be undefined. Text
        // that is no number and a number out of range are refused alike, with the options
        // untouched.
        if (number && Within(*number)) {
            options_of(opts).*Option = *number;
            return true;
        }
        return false;
    }
    static std::string shown_default() { return shown(options{}.*Option); }
};

bool pf_within(double pf) {
    return pf >= pf_min && pf <= pf_max;
}

bool max_drop_within(double pct) {
    // The lower bound is excluded and the upper one included: 0 is refused and 10 accepted, as
    // max_drop_takes says.
    return pct > max_drop_pct_above && pct <= max_drop_pct_max;
}

using pf_setting = number_setting<&options::pf, pf_within>;
using max_drop_setting = number_setting<&options::max_drop_pct, max_drop_within>;

// "2", "2%" or "2 %".
bool apply_max_drop(std::string_view value, basis_options& opts) {
    // For "2 %" the sign goes first, leaving "2 ", and then the space, leaving "2". Only one sign
    // is removed, and spaces are dropped here only when a sign followed them.
    if (value.ends_with('%')) {
        value.remove_suffix(1);
        while (value.ends_with(' ')) {
            value.remove_suffix(1);
        }
    }
    return max_drop_setting::apply(value, opts);
}

std::string pf_takes() {
    // The limits are spelled out here, in pf_help and in the settings row, while pf_within tests
    // pf_min and pf_max. A changed limit has to be changed in all of these places.
    return "a number from 0.5 to 1";
}

std::string max_drop_takes() {
    return "a number above 0 and at most 10";
}

std::string ambient_takes() {
    // The two ranges are the same: -40 is equal on both scales, and 85 C is 85 * 9 / 5 + 32 = 185
    // F.
    return "whole degrees from -40 to 85, C by default or with C or F (-40F to 185F)";
}

// "40", "-5", "40.0", "40C", "40 C", "40 \u00b0C", "104F": an optional
// minus, at most four digits and a fraction of zeros alone, then the scale's
// letter, case-blind, after any spaces and the degree sign (none is
// Celsius). The row of Table 310.15(B)(1)(1) must have a factor.
std::optional<ambient_temperature> ambient_of(std::string_view value) {
    // Four digits reach at most 9999, which fits the int16_t stored below. Without this limit
    // 65576 would wrap round to 40 and pass as an ordinary ambient.
    constexpr std::size_t most_digits = 4;
    constexpr std::string_view degree_sign = "\u00b0";
    const bool negative = value.starts_with('-');
    if (negative) {
        value.remove_prefix(1);
    }
    // When digits run to the end the search returns npos, which min turns into the length. A count
    // of 0 refuses an empty value, a lone minus and a leading letter or plus sign.
    const std::size_t digits = std::min(value.find_first_not_of("0123456789"), value.size());
    if (digits == 0 || digits > most_digits) {
        return std::nullopt;
    }
    int degrees = 0;
    for (const char c : value.substr(0, digits)) {
        degrees = degrees * 10 + (c - '0');
    }
    value.remove_prefix(digits);
    if (value.starts_with('.')) {
        // The search starts after the point, so for ".0C" it stops at 2 and counts one zero. A
        // bare "." and ".5" both count none and are refused; ".05" leaves "5", which then fails as
        // a scale letter.
        const std::size_t zeros = std::min(value.find_first_not_of('0', 1), value.size()) - 1;
        if (zeros == 0) {
            return std::nullopt;
        }
        value.remove_prefix(1 + zeros);
    }
    ambient_temperature ambient;
    ambient.degrees = static_cast<std::int16_t>(negative ? -degrees : degrees);
    ambient.scale = temperature_scale::celsius;
    value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
    const bool degree_marked = value.starts_with(degree_sign);
    if (degree_marked) {
        // Removed by its full size, since the sign is more than one byte in UTF-8.
        value.remove_prefix(degree_sign.size());
    }
    if (!value.empty() || degree_marked) {
        const auto* letter =
            std::find_if(scale_letters.begin(), scale_letters.end(),
                         [value](std::string_view l) { return same_word(value, l); });
        if (letter == scale_letters.end()) {
            return std::nullopt;
        }
        // The letter's position becomes the enum value, so scale_letters must keep the order of
        // temperature_scale.
        ambient.scale = static_cast<temperature_scale>(letter - scale_letters.begin());
    }
    // Tested last because the range depends on the scale: 104F is 40 C, while 104 alone means
    // Celsius and lies above 85.
    if (!ambient_valid(ambient)) {
        return std::nullopt;
    }
    return ambient;
}

bool apply_ambient(std::string_view value, basis_options& opts) {
    const std::optional<ambient_temperature> ambient = ambient_of(value);
    // The value is parsed whole before anything is stored, so a refused one leaves the earlier
    // ambient in place.
    if (ambient) {
        options_of(opts).ambient = *ambient;
    }
    return ambient.has_value();
}

std::string ambient_default() {
    const ambient_temperature ambient = options{}.ambient;
    return std::to_string(ambient.degrees) + std::string(scale_letter(ambient.scale));
}

std::vector<setting_choice> any_number() {
    // Empty because these settings take a typed value and have no table rows to offer.
    return {};
}

std::string terminals_usage() {
    return "--terminals " + terminals_setting::alternatives_text();
}

std::string terminals_help() {
    return "termination temperature column of Table 310.16";
}

std::string conduit_usage() {
    return "--conduit " + conduit_setting::alternatives_text();
}

std::string conduit_help() {
    // Help uses the rows' help_name, while the usage text shows the names that can be typed.
    return word_list(conduit_kinds, [](const conduit_kind_row& row) { return row.help_name; });
}

std::string breaker_usage() {
    return "--breaker " + breaker_setting::alternatives_text();
}

std::string breaker_help() {
    return "breaker type, Table 430.52(C)(1)";
}

std::string fuse_usage() {
    return "--fuse " + fuse_setting::alternatives_text();
}

std::string fuse_help() {
    return "dual element or nontime delay fuses";
}

std::string design_usage() {
    return "--design " + design_setting::alternatives_text();
}

// The design sets the breaker's percentage together with the breaker type; size_protection reads
// the fuses' percentage from the fuse type alone.
std::string design_help() {
    return "the motor's row of Table 430.52(C)(1)";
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

std::string ambient_usage() {
    return "--ambient T";
}

std::string ambient_help() {
    return "ambient, C or with F, Table 310.15(B)(1)(1)";
}

std::string metal_usage() {
    return "--metal " + metal_setting::alternatives_text();
}

std::string metal_help() {
    return "conductor metal: " +
           word_list(metals, [](const metal_row& row) { return row.report_name; });
}

std::string wire_usage() {
    return "--wire " + wire_setting::alternatives_text();
}

std::string wire_help() {
    return "insulation: " +
           word_list(insulations, [](const insulation_row& row) { return row.label; });
}

} // namespace

// The order is a contract: record_conditions matches its cells to these rows by position, and the
// first refused cell in this order gives the message. In each row takes, usage, help and shown
// default have the same function type, so swapping two of them would still compile. The drop limit
// uses apply_max_drop rather than its number_setting's apply, so that a percent sign is accepted.
const std::array<setting_row, 10> settings{{
    {"--terminals", "terminals", "Termination rating", "one of the listed ratings",
     &terminals_setting::takes, &terminals_usage, &terminals_help,
     &terminals_setting::shown_default, &terminals_setting::choices, &terminals_setting::apply},
    {"--conduit", "raceway", "Raceway", "one of the listed raceways", &conduit_setting::takes,
     &conduit_usage, &conduit_help, &conduit_setting::shown_default, &conduit_setting::choices,
     &conduit_setting::apply},
    {"--pf", "pf", "Power factor", "a number from 0.5 to 1", &pf_takes, &pf_usage, &pf_help,
     &pf_setting::shown_default, &any_number, &pf_setting::apply},
    {"--max-drop", "max_drop", "Voltage drop under (%)", "a percentage above 0, at most 10",
     &max_drop_takes, &max_drop_usage, &max_drop_help, &max_drop_setting::shown_default,
     &any_number, &apply_max_drop},
    {"--ambient", "ambient", "Ambient", "a whole number of degrees, C or F", &ambient_takes,
     &ambient_usage, &ambient_help, &ambient_default, &any_number, &apply_ambient},
    {"--metal", "metal", "Conductor metal", "one of the listed metals", &metal_setting::takes,
     &metal_usage, &metal_help, &metal_setting::shown_default, &metal_setting::choices,
     &metal_setting::apply},
    {"--wire", "wire", "Insulation", "one of the listed insulations", &wire_setting::takes,
     &wire_usage, &wire_help, &wire_setting::shown_default, &wire_setting::choices,
     &wire_setting::apply},
    {"--breaker", "breaker_type", "Breaker", "one of the listed breakers", &breaker_setting::takes,
     &breaker_usage, &breaker_help, &breaker_setting::shown_default, &breaker_setting::choices,
     &breaker_setting::apply},
    {"--fuse", "fuse_type", "Fuses", "one of the listed fuses", &fuse_setting::takes, &fuse_usage,
     &fuse_help, &fuse_setting::shown_default, &fuse_setting::choices, &fuse_setting::apply},
    {"--design", "design", "Motor design", "one of the listed designs", &design_setting::takes,
     &design_usage, &design_help, &design_setting::shown_default, &design_setting::choices,
     &design_setting::apply},
}};

} // namespace motor460::nec2023
