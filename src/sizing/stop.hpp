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

enum class fp_kind { invalid, division_by_zero, overflow };

[[noreturn]] void fp_error_stop(fp_kind kind);

} // namespace motor460
