// The page's conditions read as the command line reads its options.

#include "web/basis.hpp"

#include "basis/request.hpp"
#include "text/field_text.hpp"
#include "web/page_words.hpp"

#include <algorithm>
#include <cstddef>

namespace motor460 {

namespace {

// The code the choices name; the default basis' when they name none.
std::string code_of(std::span<const basis_entry> bases, std::span<const page_choice> choices) {
    // The first "--code" in the list decides, even if a later one names another basis.
    const auto code = std::find_if(choices.begin(), choices.end(),
                                   [](const page_choice& c) { return c.option == code_option; });
    // `bases` must hold at least one entry, since `front()` is taken without a test when the
    // choices lack "--code".
    return code == choices.end() ? std::string(bases.front().code)
                                 : std::string(trim_blanks(code->value));
}

} // namespace

// Judges one value by itself: the request is built anew on each call, so nothing taken for another
// field can sway the answer. The tests run from unknown option to taken value to refused value,
// and an empty string means the value is taken.
std::string page_refusal(std::span<const basis_entry> bases, std::string_view option,
                         std::string_view value) {
    basis_request fresh(bases);
    if (!fresh.names_setting(option)) {
        return "This page has no such setting.";
    }
    if (fresh.take(option, trim_blanks(value))) {
        return {};
    }
    const setting_row* row = fresh.row_of(option);
    // An option the request knows but has no row for is worded as the choice of basis, as there is
    // no `page_takes` to quote.
    if (row == nullptr) {
        return "Choose one of the listed bases.";
    }
    std::string text = "Enter ";
    text += row->page_takes;
    text += ".";
    return text;
}

// Stops at the first choice refused, with `problem` and `field` set and both pointers still null,
// so a caller tests `problem` before it uses either pointer.
page_basis read_basis(std::span<const basis_entry> bases, std::span<const page_choice> choices,
                      bool feeder) {
    // Found before the loop, so that a setting standing ahead of "--code" in the list is still
    // matched against the right basis.
    const std::string code = code_of(bases, choices);
    basis_request request(bases);
    page_basis basis;
    for (const page_choice& choice : choices) {
        const std::string_view of = request.code_of(choice.option);
        // A setting of another basis is skipped before its value is read, so bad text left in its
        // field refuses nothing. An option with no basis of its own goes on to be taken or
        // refused.
        if (!of.empty() && !same_word(of, code)) {
            continue;
        }
        const std::string_view value = trim_blanks(choice.value);
        if (!request.names_setting(choice.option) || !request.take(choice.option, value)) {
            basis.problem = page_refusal(bases, choice.option, value);
            basis.field = choice.option;
            return basis;
        }
    }
    basis.refused = request.refused_columns();
    if (!feeder) {
        basis.basis = request.make();
    } else if (const expected<void> sizes = request.sizes_feeders(); !sizes) {
        // The command line's words name its options: the page names the basis.
        const auto sizer = std::find_if(bases.begin(), bases.end(), [](const basis_entry& e) {
            return e.make_feeder != nullptr;
        });
        basis.problem = sizer == bases.end()
                            ? page_words(sizes.error().words(), bases)
                            : "Choose " + std::string(page_name(*sizer)) + " to size a feeder.";
    } else {
        basis.feeder = request.make_feeder();
    }
    return basis;
}

std::vector<page_code> page_codes(std::span<const basis_entry> bases) {
    std::vector<page_code> list;
    for (const basis_entry& entry : bases) {
        // The flag is the same test by which `read_basis` picks the basis it advises for a feeder.
        list.push_back({std::string(entry.code), std::string(entry.words.page_label),
                        std::string(entry.words.page_short), entry.make_feeder != nullptr});
    }
    return list;
}

std::vector<page_setting> page_settings(std::span<const basis_entry> bases) {
    std::vector<page_setting> list;
    for (const basis_entry& entry : bases) {
        // Rows follow the order of the bases, then each basis' own order; an option that two bases
        // share is listed once under each code.
        for (const setting_row& row : entry.settings) {
            list.push_back({std::string(entry.code), std::string(row.name), std::string(row.label),
                            row.shown_default(), std::string(row.page_takes), row.choices()});
        }
    }
    return list;
}

} // namespace motor460
