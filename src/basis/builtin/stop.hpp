#pragma once

#include <string_view>

namespace motor460 {

// The end of the program, carried up to the menu loop, which writes the text
// and returns the status. Texts are literals, so a stop allocates nothing.
struct stop {
    int status;
    bool to_stderr;
    std::string_view text;
};

// Every divisor of the program is a nonzero constant, so division by zero
// has no stop of its own.
enum class fp_kind { invalid, overflow };

[[noreturn]] void fp_error_stop(fp_kind kind);

} // namespace motor460
