#pragma once

#include "basis/builtin/circuit.hpp"
#include "basis/nec2023/nec.hpp"
#include "console/console.hpp"
#include "dialogue/key_source.hpp"
#include "dialogue/line_reader.hpp"

#include <array>
#include <string_view>

namespace motor460 {

// A basis of sizing other than the built-in one: the line the menu writes
// under its first line, and what that basis' reports size by.
struct sizing_basis {
    std::string_view menu_line; // with its line end
    nec2023::options nec;
};

// Everything one run of the program owns: its console, both readers, the
// calculation record and, for another basis than the built-in one, that basis.
struct session {
    explicit session(console& c) : con(c), lines(c), keys(c) {}
    session(console& c, const sizing_basis& b) : con(c), lines(c), keys(c), basis(&b) {}

    console& con;
    line_reader lines;
    key_source keys;
    circuit rec;
    const sizing_basis* basis = nullptr;
};

using option_routine = void (*)(session&);

// The routines one option key runs, in order; empty slots do nothing.
struct option_slot {
    option_routine first = nullptr;
    option_routine second = nullptr;
};

using option_slots = std::array<option_slot, 4>;

} // namespace motor460
