// The feeder of a schedule sized for the page, and its fields' refusals.

#include "web/feeder_answer.hpp"

#include "basis/list/program_bases.hpp"
#include "feeder/limits.hpp"
#include "feeder/run.hpp"
#include "schedule/memory_streams.hpp"
#include "text/field_text.hpp"
#include "text/fields.hpp"
#include "web/page_words.hpp"

namespace motor460 {

namespace {

// Compared whole and exactly with the option the page sends, so the page has to spell them the
// same way.
constexpr std::string_view feet_option = "--feeder";
constexpr std::string_view drop_option = "--feeder-max-drop";

// The range, as the page's other fields say theirs.
std::string enter(bool taken, std::string_view takes) {
    return taken ? std::string() : "Enter " + std::string(takes) + ".";
}

} // namespace

// An empty text and no value differ: the first says that the option is the feeder's and is taken,
// the second that the option belongs elsewhere.
std::optional<std::string> feeder_refusal(std::string_view option, std::string_view value) {
    if (option == feet_option) {
        // The blank length is let through only here, while the user types; `answer_feeder` passes
        // the field straight to `read_length`.
        return enter(trim_blanks(value).empty() || read_length(value).has_value(),
                     feeder_feet_takes);
    }
    if (option == drop_option) {
        return enter(read_feeder_drop(trim_blanks(value)).has_value(), feeder_drop_takes);
    }
    return std::nullopt;
}

feeder_answer answer_feeder(std::string_view input, std::string_view name, std::string_view feet,
                            std::string_view max_drop, feeder_sizer& feeder,
                            std::span<const refused_column> refused, const motor_headings& chosen) {
    feeder_answer answer;
    const expected<std::uint16_t> length = read_length(feet);
    const std::optional<double> drop = read_feeder_drop(trim_blanks(max_drop));
    // Both refusals are written before the return below, so that two bad fields are both marked at
    // once.
    answer.feet_refusal = enter(length.has_value(), feeder_feet_takes);
    answer.drop_refusal = enter(drop.has_value(), feeder_drop_takes);
    if (!length || !drop) {
        return answer;
    }
    memory_input in(input);
    memory_output out;
    memory_output err;
    sized_feeder sized;
    schedule_columns columns;
    columns.hp = chosen.hp;
    columns.feet = chosen.feet;
    columns.refused = refused;
    // Runs on memory in place of files; `out`, `err` and `sized` hold results only once it
    // returns.
    answer.status = run_feeder(in, name, out, err, feeder, {*length, *drop}, columns, &sized);
    answer.working = out.text();
    // The messages and the cards' notes are put in the page's words, but `working` stays as the
    // run wrote it.
    answer.messages = page_words(err.text(), program_bases());
    answer.feeders = std::move(sized.feeders);
    for (feeder_card& card : answer.feeders) {
        card.note = page_words(card.note, program_bases());
    }
    return answer;
}

} // namespace motor460
