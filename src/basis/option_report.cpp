/*
 * Writes a motor's report, then the future one if asked, ending at the first stop.
 */
#include "basis/option_report.hpp"

namespace motor460 {

std::optional<stop> write_option(byte_sink& out, const sized_motor& sized, report_form form,
                                 bool with_future) {
    for (const bool future : {false, true}) {
        if (future && !with_future) {
            break;
        }
        // Asked before writing: a stop on the future circuit leaves the first report already
        // written.
        if (std::optional<stop> ended = sized.stop_of(future)) {
            return ended;
        }
        sized.write_report(out, form, future);
    }
    return std::nullopt;
}

} // namespace motor460
