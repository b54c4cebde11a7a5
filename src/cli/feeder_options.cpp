// How each option of --feeder sets its request.

#include "cli/feeder_options.hpp"

#include "feeder/limits.hpp"
#include "text/field_text.hpp"
#include "text/quoted.hpp"

#include <string>

namespace motor460 {

namespace {

// Holds the options of --feeder as a table of name, value word and function, the function reading
// the value into the request or returning a usage refusal that quotes it. The request is changed
// only after the value is accepted, so a refusal leaves it as it was.
expected<void> max_drop(std::string_view value, feeder_request& request) {
    const std::optional<double> number = read_feeder_drop(value);
    if (!number) {
        return refusal{refusal_kind::usage, "option '--feeder-max-drop' takes " +
                                                std::string(feeder_drop_takes) + ", not " +
                                                quoted(value)};
    }
    request.max_drop_pct = *number;
    return {};
}

expected<void> format(std::string_view value, feeder_request& request) {
    if (same_word(value, "text") || same_word(value, "csv")) {
        // Both words have been tested above, so what is not csv here is text.
        request.format = same_word(value, "csv") ? feeder_format::csv : feeder_format::text;
        return {};
    }
    return refusal{refusal_kind::usage,
                   "option '--format' takes text or csv, not " + quoted(value)};
}

} // namespace

// The usage in --help lists these rows in this order.
const std::array<feeder_option, 2> feeder_options{{
    {"--feeder-max-drop", "PCT", &max_drop},
    {"--format", "text|csv", &format},
}};

} // namespace motor460
