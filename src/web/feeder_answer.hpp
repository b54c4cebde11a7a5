#pragma once

// The page's answer for the feeder of a schedule.

#include "basis/feeder.hpp"
#include "web/schedule_answer.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// The feeder of a schedule sized in memory: each field's refusal (empty
// when the field is taken), and, when both are taken, what `motor460
// --feeder` writes for the same input to standard output and standard error
// with its status, and a card for each feeder, the main last.
struct feeder_answer {
    std::string feet_refusal;
    std::string drop_refusal;
    int status = 0;
    std::string working;
    std::string messages;
    std::vector<feeder_card> feeders;
};

// `feet` in a schedule's forms (250, 250 ft), `max_drop` in % of 460 V;
// `name` names the input in the messages, as the file's name does on the
// command line, in the page's words; the motor read from the `chosen`
// columns.
feeder_answer answer_feeder(std::string_view input, std::string_view name, std::string_view feet,
                            std::string_view max_drop, feeder_sizer& feeder,
                            std::span<const refused_column> refused = {},
                            const motor_headings& chosen = {});

// What the page writes beside the feeder's length ("--feeder", blank for no
// feeder) or drop limit ("--feeder-max-drop") as the user types; empty when
// taken, nothing for another option.
std::optional<std::string> feeder_refusal(std::string_view option, std::string_view value);

} // namespace motor460
