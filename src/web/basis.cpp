#include "web/basis.hpp"

#include "basis/choice/choice.hpp"
#include "text/field_text.hpp"

#include <array>
#include <utility>

namespace motor460 {

page_basis read_basis(std::string_view code, std::string_view terminals, std::string_view conduit,
                      std::string_view pf, std::string_view max_drop) {
    // The page's fields, in the command line's order.
    const std::array<std::pair<std::string_view, std::string_view>, 5> choices{{
        {"--code", code},
        {"--terminals", terminals},
        {"--conduit", conduit},
        {"--pf", pf},
        {"--max-drop", max_drop},
    }};
    basis_request request;
    page_basis basis;
    for (const auto& [option, value] : choices) {
        if (option != "--code" && !same_word(code, "nec2023")) {
            break;
        }
        const std::optional<std::size_t> setting = basis_request::setting_named(option);
        if (setting && request.take(*setting, value) == basis_request::taken::refused) {
            basis.problem = basis_request::refusal(*setting, value);
            return basis;
        }
    }
    basis.basis = request.make();
    return basis;
}

page_field field_of(std::string_view option) {
    const std::optional<std::size_t> setting = basis_request::setting_named(option);
    if (!setting) {
        return {};
    }
    return {basis_request::shown_default(*setting), basis_request::choices(*setting)};
}

} // namespace motor460
