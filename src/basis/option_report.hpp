#pragma once

#include "basis/basis.hpp"

#include <optional>

namespace motor460 {

// What an option of the menu writes for a sized motor: the minimum's report
// and, `with_future`, the future upgrade's after it. Returns the stop that
// ends the option where a circuit cannot be reported (after the minimum's
// lines, when it is the future that cannot).
std::optional<stop> write_option(byte_sink& out, const sized_motor& sized, report_form form,
                                 bool with_future);

} // namespace motor460
