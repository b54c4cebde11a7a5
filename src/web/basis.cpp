/*
 * Turns the page's pairs of option and text into a sizing basis or a feeder sizer by handing them
 * one after another to a single basis_request. The code is looked up before that pass, so the
 * settings of other bases are passed over wherever --code stands in the list. The first pair
 * refused ends the pass, and page_refusal words the reason by trying the value again on a request
 * of its own. page_settings runs the other way and lists what the fields are built from.
 */
#include "web/basis.hpp"

#include "basis/choice/choice.hpp"
#include "text/field_text.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace motor460 {

namespace {

constexpr std::string_view code_option = "--code";

// The code the choices name; the default basis' when they name none.
std::string code_of(std::span<const page_choice> choices) {
    const auto code = std::find_if(choices.begin(), choices.end(),
                                   [](const page_choice& c) { return c.option == code_option; });
    return code == choices.end() ? basis_request::shown_default(0)
                                 : std::string(trim_blanks(code->value));
}

} // namespace

std::string page_refusal(std::string_view option, std::string_view value) {
    const std::optional<std::size_t> setting = basis_request::setting_named(option);
    if (!setting) {
        return "This page has no such setting.";
    }
    // A request of its own, so the value is judged apart from the page's other choices.
    basis_request fresh;
    if (fresh.take(*setting, trim_blanks(value)) == basis_request::taken::ok) {
        return {};
    }
    // A setting that has a name but no description is the choice of basis itself, which has no
    // range to quote.
    const std::optional<basis_request::described> described = basis_request::describe(*setting);
    if (!described) {
        return "Choose one of the listed bases.";
    }
    std::string text = "Enter ";
    text += described->row.page_takes;
    text += ".";
    return text;
}

page_basis read_basis(std::span<const page_choice> choices, bool feeder) {
    const std::string code = code_of(choices);
    basis_request request;
    page_basis basis;
    for (const page_choice& choice : choices) {
        const std::optional<std::size_t> setting = basis_request::setting_named(choice.option);
        const std::optional<basis_request::described> described =
            setting ? basis_request::describe(*setting) : std::nullopt;
        // Only a described setting of another basis is skipped. --code and unknown options have no
        // description and go on to be taken or refused below.
        if (described && !same_word(described->code, code)) {
            continue;
        }
        const std::string_view value = trim_blanks(choice.value);
        if (!setting || request.take(*setting, value) != basis_request::taken::ok) {
            basis.problem = page_refusal(choice.option, value);
            basis.field = choice.option;
            return basis;
        }
    }
    if (!feeder) {
        // The caller gets one pointer at most: a stray setting found for the feeder leaves both
        // null and problem filled.
        basis.basis = request.make();
    } else if (basis.problem = request.feeder_stray(); basis.problem.empty()) {
        basis.feeder = request.make_feeder();
    }
    return basis;
}

std::vector<page_setting> page_settings() {
    std::vector<page_setting> list;
    // Index 0 is the code, so the settings start at 1 and run until describe has no more.
    std::size_t setting = 1;
    while (const std::optional<basis_request::described> d = basis_request::describe(setting++)) {
        list.push_back({std::string(d->code), std::string(d->row.name), std::string(d->row.label),
                        d->row.shown_default(), std::string(d->row.page_takes), d->row.choices()});
    }
    return list;
}

} // namespace motor460
