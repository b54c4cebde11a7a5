#pragma once

// Everything one run of the program owns: its console, both readers, the
// basis it sizes by and what one calculation carries over to the next.

#include "basis/basis.hpp"
#include "console/console.hpp"
#include "dialogue/line_reader.hpp"
#include "text/key_source.hpp"

namespace motor460 {

struct session {
    session(console& c, sizing_basis& b) : con(c), lines(c), keys(c), basis(b) {}

    console& con;
    line_reader lines;
    key_source keys;
    sizing_basis& basis;
    carried carry;
};

} // namespace motor460
