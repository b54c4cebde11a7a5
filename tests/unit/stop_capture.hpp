#pragma once

// How a step of the sizing chain refuses a circuit: a step by the end it
// returns, a floating-point failure by the fault it throws.

#include "basis/builtin/chain.hpp"
#include "text/fp_fault.hpp"
#include "text/refusal.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <type_traits>

namespace motor460::testing {

struct expected_refusal {
    refusal_kind kind;
    std::string_view words; // empty: any
};

template <typename Step>
::testing::AssertionResult refuses_with(Step&& step, const expected_refusal& wanted) {
    std::optional<refusal> ended;
    try {
        if constexpr (std::is_same_v<decltype(step()), chain_end>) {
            if (const chain_end end = step(); end != chain_end::ok) {
                ended = refusal_for(end);
            }
        } else {
            step();
        }
    } catch (const fp_fault& fault) {
        ended = refusal{refusal_kind::fp_fault, fp_stop_text(fault.kind)};
    }
    if (!ended) {
        return ::testing::AssertionFailure() << "did not stop";
    }
    if (ended->kind() == wanted.kind && (wanted.words.empty() || ended->words() == wanted.words)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "stopped as kind " << static_cast<int>(ended->kind())
                                         << " with \"" << ended->words() << '"';
}

// The sizing chain's range errors.
template <typename Step>
::testing::AssertionResult error_stop(Step&& step, const expected_refusal& wanted) {
    return refuses_with(step, wanted);
}

// The floating-point error stop.
template <typename Step>::testing::AssertionResult fp_error(Step&& step) {
    return refuses_with(step, {refusal_kind::fp_fault, {}});
}

} // namespace motor460::testing
