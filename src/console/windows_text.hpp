#pragma once

// Windows holds names and the command line in UTF-16, the program in UTF-8:
// the two meet here, at the Windows seam, and nowhere else.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// Bytes that are no UTF-8, and unpaired surrogates, become U+FFFD.
std::wstring to_utf16(std::string_view text);
std::string to_utf8(std::wstring_view text);

// The arguments wmain was given, in UTF-8.
std::vector<std::string> utf8_arguments(std::span<wchar_t* const> argv);

} // namespace motor460
