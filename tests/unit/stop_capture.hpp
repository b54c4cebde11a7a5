#pragma once

#include "basis/builtin/chain.hpp"
#include "basis/stop.hpp"
#include "text/fp_fault.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <type_traits>

namespace motor460::testing {

// Runs a step and reports whether it ended the program with the given stop:
// a step of the chain by the end it returns, a floating-point failure by the
// fault it throws.
template <typename Step>
::testing::AssertionResult stops_with(Step&& step, int status, bool to_stderr,
                                      std::string_view text) {
    std::optional<stop> ended;
    try {
        if constexpr (std::is_same_v<decltype(step()), chain_end>) {
            if (const chain_end end = step(); end != chain_end::ok) {
                ended = stop_for(end);
            }
        } else {
            step();
        }
    } catch (const fp_fault& fault) {
        ended = stop{fp_stop_status, true, fp_stop_text(fault.kind)};
    }
    if (!ended) {
        return ::testing::AssertionFailure() << "did not stop";
    }
    if (ended->status == status && ended->to_stderr == to_stderr &&
        (text.empty() || ended->text == text)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "stopped with status " << ended->status << (ended->to_stderr ? " on stderr" : "")
           << " and text \"" << ended->text << '"';
}

// The sizing chain's range errors: status 0, text on standard output.
template <typename Step>::testing::AssertionResult error_stop(Step&& step, std::string_view text) {
    return stops_with(step, 0, false, text);
}

// The floating-point error stop: status 3 on standard error.
template <typename Step>::testing::AssertionResult fp_error(Step&& step) {
    return stops_with(step, 3, true, {});
}

} // namespace motor460::testing
