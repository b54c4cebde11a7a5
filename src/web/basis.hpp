#pragma once

#include "basis/basis.hpp"
#include "basis/basis_entry.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// The sizing basis the page's choices name, or why the choices cannot be
// used.
struct page_basis {
    std::unique_ptr<sizing_basis> basis;
    std::string problem;
};

// The choices as the command line's --code, --terminals, --conduit, --pf and
// --max-drop take them, read by its own rules, so the page refuses what the
// command line refuses, in the same words. Without nec2023 the rest is unread.
page_basis read_basis(std::string_view code, std::string_view terminals, std::string_view conduit,
                      std::string_view pf, std::string_view max_drop);

// What the page's fields for a setting (`--pf`, `--conduit`) show before the
// user changes them, and the values of a list, the default first.
struct page_field {
    std::string shown;
    std::vector<setting_choice> choices;
};
page_field field_of(std::string_view option);

} // namespace motor460
