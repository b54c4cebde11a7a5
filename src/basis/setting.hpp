#pragma once

// One setting of a basis, as every front end and the basis itself read it:
// its option, its schedule column, its words, its default and how a value
// sets the basis' options.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// A basis' options as its settings set them: each basis derives its own,
// and only that basis' rows are applied to it.
class basis_options {
public:
    basis_options() = default;
    basis_options(basis_options&&) = delete;
    basis_options& operator=(basis_options&&) = delete;
    virtual ~basis_options() = default;

    [[nodiscard]] virtual std::unique_ptr<basis_options> copy() const = 0;

protected:
    basis_options(const basis_options&) = default;
    basis_options& operator=(const basis_options&) = default;
};

// One value of a setting of a few, as a form offers it.
struct setting_choice {
    std::string value; // as the command line takes it: "rmc"
    std::string label; // "Rigid metal conduit"
};

// `--name VALUE` on the command line, a cell of `column` in a schedule, a
// field of the page: one value, read once.
struct setting_row {
    std::string_view name;   // "--pf"
    std::string_view column; // a schedule's column of the same condition, or empty
    // The page's field: its label, and what it takes in the page's words
    // (the range, never an option name), which its refusal shows.
    std::string_view label;
    std::string_view page_takes;
    // The values it takes, for the command line's refusal: "rmc, emt or pvc".
    std::string (*takes)();
    // The option with what it takes ("--pf X"), and what it sets, for --help.
    std::string (*usage)();
    std::string (*help)();
    // The value the basis has when the setting is not given, as the setting
    // takes it; and for a setting of a few values each of them, that one first.
    std::string (*shown_default)();
    std::vector<setting_choice> (*choices)();
    // Sets the basis' options from the value; false when the setting does
    // not take it, and the options are then as they were.
    bool (*apply)(std::string_view value, basis_options& opts);
};

} // namespace motor460
