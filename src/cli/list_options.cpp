// How each option on reading a list sets it.

#include "cli/list_options.hpp"

#include "text/field_text.hpp"

#include <cstddef>

namespace motor460 {

namespace {

bool header_row(std::string_view value, list_reading& reading) {
    constexpr std::size_t most_digits = 6;
    if (value.empty() || value.size() > most_digits) {
        return false;
    }
    std::size_t row = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return false;
        }
        row = row * 10 + static_cast<std::size_t>(c - '0');
    }
    if (row == 0) {
        return false;
    }
    reading.header_row = row;
    return true;
}

bool decimal(std::string_view value, list_reading& reading) {
    if (same_word(value, "point") || same_word(value, "comma")) {
        reading.decimal_comma = same_word(value, "comma");
        return true;
    }
    return false;
}

bool quiet(std::string_view /*value*/, list_reading& reading) {
    reading.quiet = true;
    return true;
}

} // namespace

const std::array<list_option, 3> list_options{{
    {"--header-row", "N", "the header is row N, the rows above it a title", "a row number from 1",
     &header_row},
    {"--decimal", "point|comma", "the list's decimal mark, read and written", "point or comma",
     &decimal},
    {"--quiet", "", "no lines on which headings were read", "", &quiet},
}};

} // namespace motor460
