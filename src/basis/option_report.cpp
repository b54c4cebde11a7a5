// The reports of one menu option, circuit by circuit.

#include "basis/option_report.hpp"

namespace motor460 {

expected<void> write_option(line_writer& out, const sized_motor& sized, report_form form,
                            bool with_future) {
    for (const bool future : {false, true}) {
        if (future && !with_future) {
            break;
        }
        if (expected<void> reported = sized.report(out, form, future); !reported) {
            return reported;
        }
    }
    return {};
}

} // namespace motor460
