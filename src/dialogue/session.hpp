#pragma once

#include "console/console.hpp"
#include "dialogue/key_source.hpp"
#include "dialogue/line_reader.hpp"
#include "sizing/circuit.hpp"

#include <array>

namespace motor460 {

// Everything one run of the program owns: its console, both readers and the
// calculation record.
struct session {
    explicit session(console& c) : con(c), lines(c), keys(c) {}

    console& con;
    line_reader lines;
    key_source keys;
    circuit rec;
};

using option_routine = void (*)(session&);

// The routines one option key runs, in order; empty slots do nothing.
struct option_slot {
    option_routine first = nullptr;
    option_routine second = nullptr;
};

using option_slots = std::array<option_slot, 4>;

} // namespace motor460
