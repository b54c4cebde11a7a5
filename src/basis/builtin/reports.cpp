// The built-in basis' long and short reports of one sized circuit.

#include "basis/builtin/reports.hpp"

#include "basis/builtin/record_texts.hpp"
#include "basis/sentences.hpp"

namespace motor460 {

void write_builtin_report(line_writer& out, const circuit& c, report_form form, bool future) {
    // The views in `t` point into `texts` and the record, so both must last until the final
    // sentence is written.
    const record_texts texts(c);
    const circuit_texts& t = texts.view();
    if (form == report_form::short_form) {
        if (future) {
            out.say("Installing a %s starter, %s conductors,\nand %s conduit(s) would provide "
                    "capacity for upto %.2g h.p.\n",
                    t.starter, t.conductor, t.conduit, c.motor_hp);
        } else {
            out.say("Use %s conductors, %s conduit(s), and a %s starter.\n", t.conductor, t.conduit,
                    t.starter);
        }
        return;
    }
    // Both long forms share the figures in the middle; the future differs in its opening, which
    // also takes the raised rating, and in having a closing sentence.
    if (future) {
        say_future_opening(out, t, static_cast<double>(c.motor_hp));
    } else {
        say_minimum_opening(out, t);
    }
    say_figures(out, t, future);
    if (future) {
        say_future_closing(out);
    }
}

} // namespace motor460
