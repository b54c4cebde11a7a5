#pragma once

// Floating-point failures, and the stop that ends the program on one.

#include <string_view>

namespace motor460 {

// Every divisor of the program is a nonzero constant, so division by zero
// has no fault of its own.
enum class fp_kind { invalid, overflow };

// A floating-point failure in a conversion or a sizing step: it ends the
// program with the floating-point error stop, status 3 on standard error.
struct fp_fault {
    fp_kind kind;
};

inline constexpr int fp_stop_status = 3;

constexpr std::string_view fp_stop_text(fp_kind kind) {
    return kind == fp_kind::invalid ? "Floating point error: Domain."
                                    : "Floating point error: Overflow.";
}

[[noreturn]] inline void fp_error_stop(fp_kind kind) {
    throw fp_fault{kind};
}

} // namespace motor460
