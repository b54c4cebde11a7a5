#pragma once

// What an option of the menu writes for a sized motor, on any basis.

#include "basis/basis.hpp"

namespace motor460 {

// The minimum's report and, `with_future`, the future upgrade's after it;
// or why a circuit cannot be reported (after the minimum's lines, when it
// is the future that cannot).
expected<void> write_option(line_writer& out, const sized_motor& sized, report_form form,
                            bool with_future);

} // namespace motor460
