/*
 * Turns the options that pick a sizing basis and set it up into that basis or its feeder, and
 * words the messages for options that do not fit together. The settings share one numbering across
 * the bases: setting_named finds the number, take checks the value and stores it under that
 * number, and make hands the chosen basis its own slice. stray has to be asked after the last take
 * and before make, since --code may come after the settings it governs.
 */
#include "basis/choice/choice.hpp"

#include "basis/basis_entry.hpp"
#include "basis/builtin/builtin_entry.hpp"
#include "basis/nec2023/nec_entry.hpp"
#include "text/field_text.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace motor460 {

namespace {

// The bases, one line each, the default first.
std::span<const basis_entry> bases() {
    // Built on the first call and kept to the end of the run, so the spans handed out stay valid.
    // The order matters: code_ starts at 0, which makes the first line the default, and settings
    // are numbered line by line. builtin has none, so number 1 is the first setting of nec2023.
    static const std::array list{
        basis_entry{"builtin", {}, make_builtin_basis, {}, nullptr},
        basis_entry{"nec2023", nec_settings(), make_nec_basis, nec_schedule_columns(),
                    make_nec_feeder},
    };
    return list;
}

constexpr std::string_view code_option = "--code";

// Setting 0 is --code; then every basis' settings in the bases' order.
struct located {
    std::size_t basis;
    std::size_t row;
};

// `at` is the number of the current basis' first setting. Setting 0 and numbers past the end fall
// in no range and give none. A basis without settings has an empty range and is passed over: for
// setting 3, builtin leaves `at` at 1 and nec2023 gives row 3 - 1 = 2, if it has that many.
std::optional<located> locate(std::size_t setting) {
    std::size_t at = 1;
    for (std::size_t b = 0; b < bases().size(); ++b) {
        const std::size_t n = bases()[b].settings.size();
        if (setting >= at && setting < at + n) {
            return located{b, setting - at};
        }
        at += n;
    }
    return std::nullopt;
}

std::string quoted(std::string_view text) {
    // Built by appending: g++ -O3 misreads a literal plus a string as an
    // overlapping copy.
    std::string quoted = "'";
    quoted += text;
    quoted += "'";
    return quoted;
}

std::string codes_text() {
    return word_list(bases(), [](const basis_entry& entry) { return entry.code; });
}

} // namespace

std::optional<std::size_t> basis_request::setting_named(std::string_view option) {
    if (option == code_option) {
        return 0;
    }
    // Counts in the same order as locate, which has to turn this number back into the same row.
    std::size_t at = 1;
    for (const basis_entry& entry : bases()) {
        for (const setting_row& row : entry.settings) {
            if (row.name == option) {
                return at;
            }
            ++at;
        }
    }
    return std::nullopt;
}

std::string_view basis_request::setting_name(std::size_t setting) {
    const std::optional<located> at = locate(setting);
    return at ? bases()[at->basis].settings[at->row].name : code_option;
}

std::string basis_request::shown_default(std::size_t setting) {
    const std::optional<located> at = locate(setting);
    return at ? bases()[at->basis].settings[at->row].shown_default()
              : std::string(bases().front().code);
}

std::vector<setting_choice> basis_request::choices(std::size_t setting) {
    const std::optional<located> at = locate(setting);
    return at ? bases()[at->basis].settings[at->row].choices() : std::vector<setting_choice>{};
}

std::optional<basis_request::described> basis_request::describe(std::size_t setting) {
    const std::optional<located> at = locate(setting);
    if (!at) {
        return std::nullopt;
    }
    return described{bases()[at->basis].code, bases()[at->basis].settings[at->row]};
}

// Words as lines of at most 78 columns, each indented by two blanks.
std::string wrapped(std::string_view text) {
    constexpr std::size_t width = 78;
    std::string lines;
    std::size_t line_start = 0;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A line breaks only when it already holds a word, so a word wider than the limit still
        // gets its own line. The 1 is the blank before the word: at 70 columns a word of 7 letters
        // ends at 78 and stays, one of 8 moves down.
        if (lines.size() > line_start + 2 && lines.size() - line_start + 1 + word.size() > width) {
            lines += '\n';
            line_start = lines.size();
        }
        lines += lines.size() == line_start ? "  " : " ";
        lines += word;
    }
    return lines.empty() ? lines : lines + '\n';
}

std::string basis_request::help_lines() {
    constexpr std::size_t usage_width = 23;
    std::string lines;
    for (const basis_entry& entry : bases()) {
        for (const setting_row& row : entry.settings) {
            const std::string usage = row.usage();
            lines += "  ";
            lines += usage;
            // Lines up the help texts: a usage of 10 characters gets 13 blanks, one of 22 or more
            // gets just 2 and pushes its help to the right. The test comes first because the
            // unsigned subtraction would wrap for a longer usage.
            lines.append(usage.size() + 2 > usage_width ? 2 : usage_width - usage.size(), ' ');
            lines += row.help();
            lines += " (";
            lines += row.shown_default();
            lines += ")\n";
        }
        std::vector<const setting_row*> with_column;
        for (const setting_row& row : entry.settings) {
            if (!row.column.empty()) {
                with_column.push_back(&row);
            }
        }
        if (!with_column.empty()) {
            // "raceway (--conduit)" where the names differ.
            const auto named = [](const setting_row* row) {
                std::string option = "--";
                for (const char c : row->column) {
                    option += c == '_' ? '-' : c;
                }
                std::string text(row->column);
                return option == row->name ? text : text + " (" + std::string(row->name) + ")";
            };
            lines += wrapped("A schedule's columns " + word_list(with_column, named, " and ") +
                             " set these for each motor, in the same words; a blank cell keeps "
                             "the option's value.");
        }
    }
    return lines;
}

basis_request::taken basis_request::take(std::size_t setting, std::string_view value) {
    if (setting >= most_settings) {
        return taken::refused;
    }
    if (given_.at(setting)) {
        return taken::twice;
    }
    // Marked before the value is judged, so a second value after a refused one answers twice, not
    // ok.
    given_.at(setting) = true;
    if (setting == 0) {
        for (std::size_t b = 0; b < bases().size(); ++b) {
            if (same_word(bases()[b].code, value)) {
                code_ = b;
                return taken::ok;
            }
        }
        return taken::refused;
    }
    const std::optional<located> at = locate(setting);
    if (!at || !bases()[at->basis].settings[at->row].valid(value)) {
        return taken::refused;
    }
    // Only a view is kept: the caller's text has to live until make or make_feeder has read it.
    values_.at(setting) = value;
    // First in the order given, not by number; --code returns earlier and never counts.
    if (!first_basis_setting_) {
        first_basis_setting_ = setting;
    }
    return taken::ok;
}

std::string basis_request::refusal(std::size_t setting, std::string_view value) {
    const std::optional<located> at = locate(setting);
    const std::string takes = at ? bases()[at->basis].settings[at->row].takes() : codes_text();
    std::string text = "option ";
    text += quoted(setting_name(setting));
    text += " takes ";
    text += takes;
    text += ", not ";
    text += quoted(value);
    return text;
}

std::string basis_request::stray() const {
    if (!first_basis_setting_) {
        return {};
    }
    const std::optional<located> at = locate(*first_basis_setting_);
    // code_ is the default when no --code came, so a nec2023 setting on its own is reported too.
    if (!at || at->basis == code_) {
        return {};
    }
    std::string text = "option ";
    text += quoted(setting_name(*first_basis_setting_));
    text += " needs --code ";
    text += bases()[at->basis].code;
    return text;
}

std::span<const basis_entry> every_basis() {
    return bases();
}

namespace {

// "option '--x' needs --code nec2023" when the chosen basis reads no input
// column that `reads` picks and another does; empty when the chosen one
// does, `none` when no basis does.
template <typename Reads>
std::string needs_code(std::span<const basis_entry> entries, std::size_t chosen,
                       std::string_view option, Reads reads, std::string_view none) {
    const auto reads_one = [&reads](const basis_entry& entry) {
        return std::any_of(entry.columns.begin(), entry.columns.end(), reads);
    };
    if (reads_one(entries[chosen])) {
        return {};
    }
    std::string text = "option ";
    text += quoted(option);
    // The first basis in list order that reads the column is the one named. When no basis does,
    // `none` ends the sentence already begun, and an empty `none` drops it: column_stray stays
    // silent there, unread reports it.
    for (const basis_entry& entry : entries) {
        if (reads_one(entry)) {
            text += " needs --code ";
            text += entry.code;
            return text;
        }
    }
    return none.empty() ? std::string{} : text + std::string(none);
}

} // namespace

std::string basis_request::column_stray(std::string_view option) const {
    return needs_code(bases(), code_, option,
                      [option](const input_column& c) { return c.option == option; }, {});
}

std::string basis_request::unread(std::string_view option, std::string_view column) const {
    return needs_code(
        bases(), code_, option, [column](const input_column& c) { return c.name == column; },
        " is read by no basis");
}

// One value for each setting of the chosen basis, in row order, an empty view where none was
// given. The start skips --code and the settings of the bases before it: 1 + 0 = 1 for nec2023.
// --code and all the settings together have to fit in most_settings for the slice to lie inside
// values_.
std::span<const std::string_view> basis_request::chosen_values() const {
    std::size_t at = 1;
    for (std::size_t b = 0; b < code_; ++b) {
        at += bases()[b].settings.size();
    }
    return std::span(values_).subspan(at, bases()[code_].settings.size());
}

std::unique_ptr<sizing_basis> basis_request::make() const {
    return bases()[code_].make(chosen_values());
}

std::string basis_request::feeder_stray() const {
    // A null make_feeder pointer marks a basis that sizes no feeders; make_feeder below tests the
    // same pointer, so the two agree.
    if (bases()[code_].make_feeder != nullptr) {
        return {};
    }
    std::vector<std::string_view> codes;
    for (const basis_entry& entry : bases()) {
        if (entry.make_feeder != nullptr) {
            codes.push_back(entry.code);
        }
    }
    return "option '--feeder' needs --code " +
           word_list(codes, [](std::string_view code) { return code; });
}

std::unique_ptr<feeder_sizer> basis_request::make_feeder() const {
    const basis_entry& entry = bases()[code_];
    return entry.make_feeder == nullptr ? nullptr : entry.make_feeder(chosen_values());
}

} // namespace motor460
