#pragma once

// The page's conditions: the bases and their settings as the page builds its
// fields, and its choices read by the command line's own rules.

#include "basis/basis.hpp"
#include "basis/basis_entry.hpp"
#include "basis/feeder.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// One of the page's fields as the command line would take it: the option
// ("--code", "--pf") and the field's text.
struct page_choice {
    std::string option;
    std::string value;
};

// The sizing basis the page's choices name, or the feeder sizer on it, or
// why they cannot be used, in the page's words, with the option of the field
// refused.
struct page_basis {
    std::unique_ptr<sizing_basis> basis;
    std::unique_ptr<feeder_sizer> feeder;
    std::vector<refused_column> refused; // the columns its schedules may not have
    std::string problem;
    std::string field;
};

// The choices read by the command line's own rules, the blanks around a
// field's text taken off, so that the page takes what the command line
// takes; the settings of a basis other than the one --code names are unread.
// With `feeder`, the feeder sizer instead of the basis.
page_basis read_basis(std::span<const basis_entry> bases, std::span<const page_choice> choices,
                      bool feeder = false);

// What the page writes beside a setting's field for a value the setting
// refuses ("Enter a number from 0.5 to 1."); empty when it takes the value.
std::string page_refusal(std::span<const basis_entry> bases, std::string_view option,
                         std::string_view value);

// Each basis as the page offers it: its --code, its words, and whether it
// sizes the feeder of a list.
struct page_code {
    std::string code;
    std::string label;
    std::string short_label; // empty: the label
    bool sizes_feeders = false;
};
std::vector<page_code> page_codes(std::span<const basis_entry> bases);

// Every setting of every basis, as the page builds its field: the --code of
// its basis, its option, label, the value shown before the user changes it,
// what it takes in the page's words, and for a setting of a few values each
// of them, the default first.
struct page_setting {
    std::string code;
    std::string option;
    std::string label;
    std::string shown;
    std::string takes;
    std::vector<setting_choice> choices;
};
std::vector<page_setting> page_settings(std::span<const basis_entry> bases);

} // namespace motor460
