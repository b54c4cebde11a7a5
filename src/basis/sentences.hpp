#pragma once

#include "basis/circuit_texts.hpp"
#include "console/byte_sink.hpp"

namespace motor460 {

// The sentences of the long reports that every basis writes, worded once.

// The minimum's first two: conductor and starter.
void say_minimum_opening(byte_sink& out, const circuit_texts& c);

// The future's first two: the starter with the raised rating, and the conductor.
void say_future_opening(byte_sink& out, const circuit_texts& c, double future_hp);

// Conduit, current and drop: "will" for the motor, "would" for its future.
void say_figures(byte_sink& out, const circuit_texts& c, bool future);

// The future report's last sentence.
void say_future_closing(byte_sink& out);

// "will" or "would", "can" or "could".
constexpr std::string_view will(bool future) {
    return future ? "would" : "will";
}
constexpr std::string_view can(bool future) {
    return future ? "could" : "can";
}

} // namespace motor460
