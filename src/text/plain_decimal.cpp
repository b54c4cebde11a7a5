// A plain decimal's text checked, then read as the nearest double.

#include "text/plain_decimal.hpp"

#include "text/exact_numbers.hpp"

#include <cstddef>

namespace motor460 {

std::optional<double> plain_decimal(std::string_view text) {
    constexpr std::size_t longest = 16;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1 || text.size() > longest) {
        return std::nullopt;
    }
    // Sixteen digits and a point never leave the range of a double.
    return nearest_double(text);
}

} // namespace motor460
