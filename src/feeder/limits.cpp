// The feeder's drop limit read from its text.

#include "feeder/limits.hpp"

#include "basis/feeder.hpp"
#include "text/plain_decimal.hpp"

namespace motor460 {

std::optional<double> read_feeder_drop(std::string_view text) {
    const std::optional<double> number = plain_decimal(text);
    if (!number || !(*number > 0.0 && *number <= feeder_drop_most)) {
        return std::nullopt;
    }
    return number;
}

} // namespace motor460
