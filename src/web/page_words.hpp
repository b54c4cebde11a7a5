#pragma once

// The program's messages in the page's words: what to do on the page where
// the command line names an option.

#include "basis/basis_entry.hpp"

#include <span>
#include <string>
#include <string_view>

namespace motor460 {

// A basis as the page names it: its short words, else its choice's.
std::string_view page_name(const basis_entry& entry);

// `text`, every line of it, with the options of the horsepower and length
// columns and of the bases replaced by what the page offers for them.
std::string page_words(std::string_view text, std::span<const basis_entry> bases);

} // namespace motor460
