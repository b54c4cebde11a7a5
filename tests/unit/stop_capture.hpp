#pragma once

#include "basis/builtin/stop.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace motor460::testing {

// Runs a step and reports whether it ended the program with the given stop.
template <typename Step>
::testing::AssertionResult stops_with(Step&& step, int status, bool to_stderr,
                                      std::string_view text) {
    try {
        step();
    } catch (const stop& ended) {
        if (ended.status == status && ended.to_stderr == to_stderr &&
            (text.empty() || ended.text == text)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "stopped with status " << ended.status << (ended.to_stderr ? " on stderr" : "")
               << " and text \"" << ended.text << '"';
    }
    return ::testing::AssertionFailure() << "did not stop";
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
