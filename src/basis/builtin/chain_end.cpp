// The refusal of a circuit the chain could not size.

#include "basis/builtin/chain.hpp"

#include "basis/basis.hpp"
#include "text/fp_fault.hpp"

namespace motor460 {

refusal refusal_for(chain_end end) {
    switch (end) {
    case chain_end::no_bound:
        return {refusal_kind::fault, "Error in min_size function"};
    case chain_end::too_large:
        return {refusal_kind::too_large, conductor_too_large};
    case chain_end::wire_error:
        return {refusal_kind::fault, "Error in wire_size function!"};
    case chain_end::cond_error:
        return {refusal_kind::fault, "Error in cond_size function!"};
    case chain_end::fp_invalid:
        return {refusal_kind::fp_fault, fp_stop_text(fp_kind::invalid)};
    case chain_end::fp_overflow:
        return {refusal_kind::fp_fault, fp_stop_text(fp_kind::overflow)};
    case chain_end::ok:
        break;
    }
    // Never asked for: a chain that ended ok has nothing to refuse.
    return {refusal_kind::fault, "Error in the sizing chain!"};
}

} // namespace motor460
