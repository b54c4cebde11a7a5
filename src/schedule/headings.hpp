#pragma once

// A list's headings as engineers write them: a name in any case, with
// spaces, underscores or hyphens, and perhaps a unit after it ("Length (ft)",
// "Run length, ft", "Ambient [°F]"); and the headings that look like a
// column's without naming it.

#include "basis/basis.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace motor460 {

// A heading's name and its unit, the unit in its short form ("f" for "°F",
// "ft" for " ft"), empty for none.
struct heading_parts {
    std::string_view name;
    std::string unit;
};
heading_parts split_heading(std::string_view heading);

// A unit as a heading or a value writes it, in the form the columns list:
// case, blanks and the degree sign left out ("°F", "deg F" and "F" are "f").
std::string unit_form(std::string_view unit);

// Names match without regard to case and the blanks around them, runs of
// spaces, underscores and hyphens alike: "Service Factor" is "service_factor".
bool names_column(std::string_view field, std::string_view name);

// How a heading names a column: not at all, by its own name, or by another
// of its headings; with the unit the heading gives it, one the column knows.
struct heading_match {
    bool own = false;
    std::string unit;
};
// `chosen`, where the user named the column, replaces its headings.
std::optional<heading_match> heading_names(std::string_view heading, const input_column& column,
                                           std::string_view chosen = {});

// A heading no column reads that looks like `column`'s: it has a word of
// the column's hints, or one a letter or two off a long one ("Condiut").
bool looks_like(std::string_view heading, const input_column& column);

} // namespace motor460
