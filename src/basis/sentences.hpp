#pragma once

// The sentences of the long reports that every basis writes, and the echo of
// the motor they are for, worded once.

#include "basis/basis.hpp"
#include "basis/circuit_texts.hpp"
#include "text/writer.hpp"

#include <string_view>

namespace motor460 {

// The motor a report is for, as the dialogue echoes it once the length is
// entered: "Calculating for a 25 h.p. motor, 300 feet (maximum) from starter."
inline constexpr std::string_view echo_format =
    "Calculating for a %.g h.p. motor, %u feet (maximum) from starter.\n";
void say_echo(line_writer& out, const motor& m);

// The minimum's first two: conductor and starter.
void say_minimum_opening(line_writer& out, const circuit_texts& c);

// The future's first two: the starter with the raised rating, and the conductor.
void say_future_opening(line_writer& out, const circuit_texts& c, double future_hp);

// Conduit, current and drop: "will" for the motor, "would" for its future.
void say_figures(line_writer& out, const circuit_texts& c, bool future);
// The first and the last of them, for a basis that names the current its
// own way.
void say_conduit(line_writer& out, const circuit_texts& c, bool future);
void say_drop(line_writer& out, const circuit_texts& c, bool future);

// The future report's last sentence.
void say_future_closing(line_writer& out);

// "will" or "would", "can" or "could".
constexpr std::string_view will(bool future) {
    return future ? "would" : "will";
}
constexpr std::string_view can(bool future) {
    return future ? "could" : "can";
}

} // namespace motor460
