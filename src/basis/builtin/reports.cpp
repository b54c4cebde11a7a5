/*
 * Writes one sized circuit's sentences to a sink, choosing the wording by form and by minimum or
 * future. The long form runs through opening, figures and, for the future only, a closing; the
 * short form is a single sentence and returns early.
 */
#include "basis/builtin/reports.hpp"

#include "basis/builtin/record_texts.hpp"
#include "basis/sentences.hpp"
#include "text/writer.hpp"

namespace motor460 {

void write_builtin_report(byte_sink& out, const circuit& c, report_form form, bool future) {
    // Owns the rendered figures that t views, so it must live until the last sentence is written.
    const record_texts texts(c);
    const circuit_texts& t = texts.view();
    if (form == report_form::short_form) {
        if (future) {
            print(out,
                  "Installing a %s starter, %s conductors,\r\nand %s conduit(s) would provide "
                  "capacity for upto %.2g h.p.\r\n",
                  t.starter, t.conductor, t.conduit, c.motor_hp);
        } else {
            print(out, "Use %s conductors, %s conduit(s), and a %s starter.\r\n", t.conductor,
                  t.conduit, t.starter);
        }
        return;
    }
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
