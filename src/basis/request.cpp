// --code and the bases' settings, read against the list of bases.

#include "basis/request.hpp"

#include "text/field_text.hpp"
#include "text/quoted.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <string>

namespace motor460 {

namespace {

refusal usage(std::string text) {
    return {refusal_kind::usage, std::move(text)};
}

// "option '--x' needs --code nec2023", naming the bases that `reads`.
template <typename Reads>
std::string needs_code(std::span<const basis_entry> bases, std::string_view option, Reads reads) {
    // Codes are gathered in the order of the list, and the same test that failed for the chosen
    // basis picks them.
    std::vector<std::string_view> codes;
    for (const basis_entry& entry : bases) {
        if (reads(entry)) {
            codes.push_back(entry.code);
        }
    }
    std::string text = "option ";
    text += quoted(option);
    if (codes.empty()) {
        return text + " is read by no basis";
    }
    text += " needs --code ";
    text += word_list(codes, [](std::string_view code) { return code; });
    return text;
}

// The chosen basis passes when one of its columns satisfies `picks`. Otherwise the same test runs
// over the whole list to name the bases that would pass. `chosen` must be an index into `bases`,
// so the list cannot be empty.
template <typename Picks>
expected<void> chosen_reads(std::span<const basis_entry> bases, std::size_t chosen,
                            std::string_view option, Picks picks) {
    const auto reads = [&picks](const basis_entry& entry) {
        return std::any_of(entry.columns.begin(), entry.columns.end(), picks);
    };
    if (reads(bases[chosen])) {
        return {};
    }
    return usage(needs_code(bases, option, reads));
}

} // namespace

// Both vectors run parallel to the list of bases: index b means the same basis in bases_, options_
// and given_, and given_[b] has one flag for each of its setting rows.
basis_request::basis_request(std::span<const basis_entry> bases) : bases_(bases) {
    for (const basis_entry& entry : bases_) {
        options_.push_back(entry.defaults());
        given_.emplace_back(entry.settings.size(), false);
    }
}

// The first match in list order wins, so a setting name shared by two bases would lead to the
// earlier one.
std::optional<basis_request::located> basis_request::locate(std::string_view option) const {
    for (std::size_t b = 0; b < bases_.size(); ++b) {
        const std::span<const setting_row> rows = bases_[b].settings;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].name == option) {
                return located{b, r};
            }
        }
    }
    return std::nullopt;
}

const setting_row* basis_request::row_of(std::string_view option) const {
    const std::optional<located> at = locate(option);
    // The pointer goes into the basis' own rows, not into this object.
    return at ? &bases_[at->basis].settings[at->row] : nullptr;
}

std::string_view basis_request::code_of(std::string_view option) const {
    const std::optional<located> at = locate(option);
    return at ? bases_[at->basis].code : std::string_view{};
}

expected<void> basis_request::take(std::string_view option, std::string_view value) {
    const auto refused = [&](const std::string& takes) {
        return usage("option " + quoted(option) + " takes " + takes + ", not " + quoted(value));
    };
    // --code is handled before locate, which searches only the setting rows.
    if (option == code_option) {
        if (code_given_) {
            return usage("option " + quoted(option) + " given twice");
        }
        // Marked before the value is matched: after a refused code, a second --code is still
        // refused as given twice, and code_ stays as it was, 0 for the default.
        code_given_ = true;
        for (std::size_t b = 0; b < bases_.size(); ++b) {
            if (same_word(bases_[b].code, value)) {
                code_ = b;
                return {};
            }
        }
        return refused(word_list(bases_, [](const basis_entry& entry) { return entry.code; }));
    }
    const std::optional<located> at = locate(option);
    if (!at) {
        return usage("unknown option " + quoted(option));
    }
    if (given_[at->basis][at->row]) {
        return usage("option " + quoted(option) + " given twice");
    }
    // As with --code, a value refused below still counts as given.
    given_[at->basis][at->row] = true;
    const setting_row& row = bases_[at->basis].settings[at->row];
    // The value goes into the options of the basis that owns the row, chosen or not, since --code
    // may come after the setting.
    if (!row.apply(value, *options_[at->basis])) {
        return refused(row.takes());
    }
    // Only accepted values are listed, for settings_fit to check.
    taken_.push_back(*at);
    return {};
}

// Call this once every option has been taken, as a later --code changes the answer. The first
// misplaced setting in the order given is the one reported.
expected<void> basis_request::settings_fit() const {
    for (const located& at : taken_) {
        if (at.basis != code_) {
            return usage("option " + quoted(bases_[at.basis].settings[at.row].name) +
                         " needs --code " + std::string(bases_[at.basis].code));
        }
    }
    return {};
}

// Only the chosen basis' options are passed on; values held for other bases would go unused
// without a word, hence settings_fit first.
std::unique_ptr<sizing_basis> basis_request::make() const {
    return bases_[code_].make(*options_[code_]);
}

expected<void> basis_request::sizes_feeders() const {
    // A null make_feeder marks a basis that sizes no feeders; the same test picks the codes to
    // suggest.
    if (bases_[code_].make_feeder == nullptr) {
        return usage(needs_code(bases_, "--feeder", [](const basis_entry& entry) {
            return entry.make_feeder != nullptr;
        }));
    }
    return {};
}

std::unique_ptr<feeder_sizer> basis_request::make_feeder() const {
    const basis_entry& entry = bases_[code_];
    // Null when the basis sizes no feeders, so a caller that skipped sizes_feeders must test the
    // result.
    return entry.make_feeder == nullptr ? nullptr : entry.make_feeder(*options_[code_]);
}

expected<void> basis_request::reads_column_option(std::string_view option) const {
    return chosen_reads(bases_, code_, option,
                        [option](const input_column& c) { return c.option == option; });
}

expected<void> basis_request::reads_explain_option(std::string_view option) const {
    return chosen_reads(bases_, code_, option,
                        [option](const input_column& c) { return c.explain_option == option; });
}

// Columns are matched by name alone. The chosen basis is visited too, but adds nothing, as each of
// its columns matches itself. A condition column that two other bases read and this one does not
// is listed twice, once with each code.
std::vector<refused_column> basis_request::refused_columns() const {
    const std::span<const input_column> own = bases_[code_].columns;
    std::vector<refused_column> refused;
    for (const basis_entry& other : bases_) {
        for (const input_column& column : other.columns) {
            const bool read = std::any_of(own.begin(), own.end(), [&](const input_column& mine) {
                return mine.name == column.name;
            });
            if (column.condition && !read) {
                refused.push_back({column, other.code});
            }
        }
    }
    return refused;
}

} // namespace motor460
