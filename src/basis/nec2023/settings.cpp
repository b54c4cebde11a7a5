/*
 * Turns the text of a setting into a field of the options, and the default options and row tables
 * back into the texts that usage, help and forms show. The table at the end binds these functions
 * into one row per setting; a reader picks a row and calls its apply, which writes one field and
 * returns true, or returns false and leaves the options as they were. No state is kept between
 * calls: defaults come from a fresh options{}, and names from the same tables that apply searches.
 * A name added to a table therefore reaches the parser, the usage line and the choices together.
 */
#include "basis/nec2023/settings.hpp"

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "text/field_text.hpp"
#include "text/plain_decimal.hpp"
#include "text/render.hpp"
#include "text/word_list.hpp"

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
    // Only word_list's own separators are used here, the last pair being joined by "or".
    return word_list(rows, row_name);
}

// "60|75", as --help shows a setting's values.
template <typename Rows> std::string alternatives(const Rows& rows) {
    // Both separators are given, so that the last pair is joined like the others and no "or"
    // appears.
    return word_list(rows, row_name, "|", "|");
}

std::string terminals_takes() {
    return either(terminal_columns);
}

// Only the row's name is compared, not its menu, working or label texts, so those can be reworded
// without changing what is accepted.
bool apply_terminals(std::string_view value, options& opts) {
    for (const terminal_column& row : terminal_columns) {
        if (same_word(value, row.name)) {
            opts.terminals = row.rating;
            return true;
        }
    }
    // Nothing has been stored by now: the options keep the rating they came with, and the caller
    // learns of the refusal from the result alone.
    return false;
}

std::string conduit_takes() {
    return either(conduit_kinds);
}

bool apply_conduit(std::string_view value, options& opts) {
    for (const conduit_kind_row& row : conduit_kinds) {
        if (same_word(value, row.name)) {
            opts.conduit = row.kind;
            return true;
        }
    }
    return false;
}

// The range is spelled out here, in pf_help and in the row's page_takes, while apply_pf tests
// pf_min and pf_max: a change to the bounds has to reach all of them.
std::string pf_takes() {
    return "a number from 0.5 to 1";
}

// A text that is no plain decimal yields no value and is refused like one out of range. Both ends
// of the range are accepted, the same test that options_valid makes before sizing.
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

// The lower bound is itself refused and the upper one accepted, so a limit of exactly 10 passes.
// options_valid draws the same line, so a value stored here does not fail there.
bool apply_max_drop(std::string_view value, options& opts) {
    const std::optional<double> pct = plain_decimal(value);
    if (pct && *pct > max_drop_pct_above && *pct <= max_drop_pct_max) {
        opts.max_drop_pct = *pct;
        return true;
    }
    return false;
}

std::string ambient_takes() {
    return "whole degrees from -40 to 85, C by default or with C or F (-40F to 185F)";
}

// "40", "40C", "104F", "-5": an optional minus, at most four digits and the
// scale's letter, case-blind (none is Celsius); the row of Table 310.15(B)(1)(1) must have a
// factor.
bool apply_ambient(std::string_view value, options& opts) {
    constexpr std::size_t most_digits = 4;
    ambient_temperature ambient;
    ambient.scale = temperature_scale::celsius;
    // The position of a letter in scale_letters becomes the scale's enum value below, so the two
    // must stay in the same order.
    for (std::size_t i = 0; i < scale_letters.size(); ++i) {
        const std::string_view suffix = scale_letters.at(i);
        // The value must be longer than the suffix, so a lone "F" is not stripped to nothing; it
        // stays and is refused as a non-digit.
        if (value.size() > suffix.size() &&
            same_word(value.substr(value.size() - suffix.size()), suffix)) {
            value.remove_suffix(suffix.size());
            ambient.scale = static_cast<temperature_scale>(i);
            // Only one letter may go: with "40FC" the C is removed and the F left behind, which
            // the digit test then refuses.
            break;
        }
    }
    // The sign is read after the letter is gone and before the length test, so it does not count
    // towards the four digits. A lone "-" becomes empty and is refused next; a leading "+" fails
    // as a non-digit.
    const bool negative = value.starts_with('-');
    if (negative) {
        value.remove_prefix(1);
    }
    // Four digits give at most 9999, so neither the sum below nor the narrowing to 16 bits can
    // overflow. Leading zeros count too: "00040" is refused.
    if (value.empty() || value.size() > most_digits) {
        return false;
    }
    int degrees = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return false;
        }
        // For "-40F" the letter and the sign are already off; the digits give 0 * 10 + 4 = 4, then
        // 4 * 10 + 0 = 40, and the sign put back makes -40.
        degrees = degrees * 10 + (c - '0');
    }
    ambient.degrees = static_cast<std::int16_t>(negative ? -degrees : degrees);
    if (!ambient_valid(ambient)) {
        return false;
    }
    // Stored only once every test has passed, so a refused value never leaves a new scale with old
    // degrees.
    opts.ambient = ambient;
    return true;
}

std::string metal_takes() {
    return either(metals);
}

bool apply_metal(std::string_view value, options& opts) {
    for (const metal_row& row : metals) {
        if (same_word(value, row.name)) {
            opts.metal = row.metal;
            return true;
        }
    }
    return false;
}

std::string wire_takes() {
    return either(insulations);
}

bool apply_wire(std::string_view value, options& opts) {
    for (const insulation_row& row : insulations) {
        if (same_word(value, row.name)) {
            opts.wire = row.type;
            return true;
        }
    }
    return false;
}

// A table's rows as choices, the default first, then the rest in order.
template <typename Rows>
std::vector<setting_choice> choices_of(const Rows& rows, std::size_t default_row) {
    // With default_row 1 the two terminal ratings come out as 75, 60. The names and labels are
    // copied into strings, so the list owns its text; a default_row past the end throws from at().
    std::vector<setting_choice> list{
        {std::string(rows.at(default_row).name), std::string(rows.at(default_row).label)}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i != default_row) {
            list.push_back({std::string(rows.at(i).name), std::string(rows.at(i).label)});
        }
    }
    return list;
}

// A setting of a table's rows of devices or designs, each taken by its name
// in any case.
template <const auto& Rows, auto Value, auto Option> struct row_setting {
    static std::string takes() { return either(Rows); }
    static std::string alternatives_text() { return alternatives(Rows); }
    static bool apply(std::string_view value, options& opts) {
        for (const auto& row : Rows) {
            if (same_word(value, row.name)) {
                // Value picks the row's member and Option the field it goes to: for
                // breaker_setting this is opts.breaker = row.type.
                opts.*Option = row.*Value;
                return true;
            }
        }
        return false;
    }
    static std::string shown_default() {
        // The default's row is found by its enum number, not by a search, so the rows must stand
        // in the enum's order or a form would show the wrong name.
        return std::string(Rows.at(index_of(options{}.*Option)).name);
    }
    static std::vector<setting_choice> choices() {
        return choices_of(Rows, index_of(options{}.*Option));
    }
};

using breaker_setting = row_setting<breaker_types, &breaker_row::type, &options::breaker>;
using fuse_setting = row_setting<fuse_types, &fuse_row::type, &options::fuse>;
using design_setting = row_setting<motor_designs, &design_row::design, &options::design>;

// Returns a string of its own, since the buffer rendered into ends with the call.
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

// Writes the number with the scale's letter directly after it, a form that apply_ambient reads, so
// the shown default can be entered again unchanged.
std::string ambient_default() {
    const ambient_temperature ambient = options{}.ambient;
    return std::to_string(ambient.degrees) + std::string(scale_letter(ambient.scale));
}

std::string metal_default() {
    return std::string(metal_of(options{}.metal).name);
}

std::vector<setting_choice> metal_choices() {
    return choices_of(metals, index_of(options{}.metal));
}

std::string wire_default() {
    return std::string(insulation_of(options{}.wire).name);
}

std::vector<setting_choice> wire_choices() {
    return choices_of(insulations, index_of(options{}.wire));
}

// For settings that take a range: the list is empty, but the row still has a function to call, so
// readers need no null test.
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

// The usage line already lists the names, so the help text lists each row's help_name instead.
std::string conduit_help() {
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
    return "--metal " + alternatives(metals);
}

std::string metal_help() {
    return "conductor metal: " +
           word_list(metals, [](const metal_row& row) { return row.report_name; });
}

std::string wire_usage() {
    return "--wire " + alternatives(insulations);
}

std::string wire_help() {
    return "insulation: " +
           word_list(insulations, [](const insulation_row& row) { return row.label; });
}

} // namespace

// The initialisers go by position. takes, shown_default, usage and help have the same function
// type, so swapping two of them compiles and only shows the wrong text. The order of the rows is
// also the order of the cells that record_conditions::read takes, and their number is repeated in
// the header's declaration.
const std::array<setting, 10> settings{{
    {"--terminals", "terminals", &terminals_takes, &apply_terminals, &terminals_default,
     &terminals_choices, &terminals_usage, &terminals_help, "Termination rating",
     "one of the listed ratings"},
    {"--conduit", "raceway", &conduit_takes, &apply_conduit, &conduit_default, &conduit_choices,
     &conduit_usage, &conduit_help, "Raceway", "one of the listed raceways"},
    {"--pf", "pf", &pf_takes, &apply_pf, &pf_default, &any_number, &pf_usage, &pf_help,
     "Power factor", "a number from 0.5 to 1"},
    {"--max-drop", "max_drop", &max_drop_takes, &apply_max_drop, &max_drop_default, &any_number,
     &max_drop_usage, &max_drop_help, "Voltage drop under (%)", "a percentage above 0, at most 10"},
    {"--ambient", "ambient", &ambient_takes, &apply_ambient, &ambient_default, &any_number,
     &ambient_usage, &ambient_help, "Ambient", "a whole number of degrees, C or F"},
    {"--metal", "metal", &metal_takes, &apply_metal, &metal_default, &metal_choices, &metal_usage,
     &metal_help, "Conductor metal", "one of the listed metals"},
    {"--wire", "wire", &wire_takes, &apply_wire, &wire_default, &wire_choices, &wire_usage,
     &wire_help, "Insulation", "one of the listed insulations"},
    {"--breaker", "breaker_type", &breaker_setting::takes, &breaker_setting::apply,
     &breaker_setting::shown_default, &breaker_setting::choices, &breaker_usage, &breaker_help,
     "Breaker", "one of the listed breakers"},
    {"--fuse", "fuse_type", &fuse_setting::takes, &fuse_setting::apply,
     &fuse_setting::shown_default, &fuse_setting::choices, &fuse_usage, &fuse_help, "Fuses",
     "one of the listed fuses"},
    {"--design", "design", &design_setting::takes, &design_setting::apply,
     &design_setting::shown_default, &design_setting::choices, &design_usage, &design_help,
     "Motor design", "one of the listed designs"},
}};

} // namespace motor460::nec2023
