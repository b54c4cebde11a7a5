// Text converted between UTF-8 and UTF-16, and the arguments read as UTF-8.

#include "console/windows_text.hpp"

#include <climits>
#include <windows.h>

namespace motor460 {

std::wstring to_utf16(std::string_view text) {
    // The Win32 call takes its length as an int and fails on zero, so empty and over-long text
    // both give an empty string.
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), units);
    return wide;
}

std::string to_utf8(std::wstring_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::vector<std::string> utf8_arguments(std::span<wchar_t* const> argv) {
    std::vector<std::string> args;
    args.reserve(argv.size());
    for (const wchar_t* arg : argv) {
        args.push_back(to_utf8(arg));
    }
    return args;
}

} // namespace motor460
