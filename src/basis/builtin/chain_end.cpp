/*
 * Maps each way the sizing chain can end to the status and message a front end shows. The two
 * floating-point ends carry fp_stop_status and a true flag; the others have status 0 and false.
 */
#include "basis/builtin/chain.hpp"

#include "text/fp_fault.hpp"

namespace motor460 {

stop stop_for(chain_end end) {
    switch (end) {
    case chain_end::no_bound:
        return {0, false, "\aError in min_size function\r\n"};
    case chain_end::too_large:
        return {0, false, conductor_too_large};
    case chain_end::wire_error:
        return {0, false, "\aError in wire_size function!\r\n"};
    case chain_end::cond_error:
        return {0, false, "\aError in cond_size function!\r\n"};
    case chain_end::fp_invalid:
        return {fp_stop_status, true, fp_stop_text(fp_kind::invalid)};
    case chain_end::fp_overflow:
        return {fp_stop_status, true, fp_stop_text(fp_kind::overflow)};
    case chain_end::ok:
        break;
    }
    // Reached for ok: an empty stop, which builtin_sized::stop_of() can return when there is no
    // future circuit.
    return {0, false, {}};
}

} // namespace motor460
