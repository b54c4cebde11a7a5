#pragma once

// A value as the messages name it: in single quotes, 'like this'.

#include <string>
#include <string_view>

namespace motor460 {

inline std::string quoted(std::string_view text) {
    // Built by appending: g++ -O3 misreads a literal plus a string as an
    // overlapping copy.
    std::string q = "'";
    q += text;
    q += "'";
    return q;
}

} // namespace motor460
