/*
 * Turns a floating point fault into a thrown stop with status 3, marked for standard error;
 * control never returns.
 */
#include "basis/builtin/stop.hpp"

namespace motor460 {

void fp_error_stop(fp_kind kind) {
    constexpr int status = 3;
    switch (kind) {
    case fp_kind::invalid:
        throw stop{status, true, "Floating point error: Domain."};
    case fp_kind::overflow:
        break;
    }
    throw stop{status, true, "Floating point error: Overflow."};
}

} // namespace motor460
