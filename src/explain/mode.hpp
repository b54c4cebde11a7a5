#pragma once

// --explain HP FEET: how one motor is sized, step by step.

#include "basis/basis.hpp"
#include "console/byte_sink.hpp"

#include <span>
#include <string_view>

namespace motor460 {

// A value the command line gives for one of a basis' input columns, as a
// schedule's record would: the nameplate current for nameplate_a.
struct explain_input {
    std::string_view column;
    std::string_view value;
};

// `--explain HP FEET`: the working of option 2 for one motor on `out`, on
// `basis`. HP and FEET take the schedule's field forms. Returns 0 when the
// working was written (a conductor too large included), 1 when HP or FEET
// cannot be used (the schedule's text for it on `err`), 2 when the output
// failed, and the sizing's own status when it stopped otherwise.
int run_explain(std::string_view hp, std::string_view feet, sizing_basis& basis, byte_sink& out,
                byte_sink& err);
// The same with values of the basis' input columns (a column it does not
// read is not looked at); 1 also when one of them cannot be used (the
// basis' text for it on `err`).
int run_explain(std::string_view hp, std::string_view feet, std::span<const explain_input> inputs,
                sizing_basis& basis, byte_sink& out, byte_sink& err);

} // namespace motor460
