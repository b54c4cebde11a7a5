/*
 * Asks for a motor, sizes it, and writes the long or the short report on its minimum circuit. Both
 * reports start in ask_and_size and print from the result it returns; the short one takes the
 * conduit's name from the session's options.
 */
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/nec_sizing.hpp"
#include "dialogue/motor_entry.hpp"
#include "text/writer.hpp"

namespace motor460 {

namespace {

// Every line is written after the sizing, so an error stop never leaves half
// a report.
nec2023::motor_result ask_and_size(session& s) {
    // The motor has to be in the session's record before the sizing, and the table-row sentence
    // below reads its horsepower from there too.
    get_motor(s);
    nec2023::motor_result r = nec_size(s, false);
    say_table_row(s, s.rec.motor_hp, r.minimum);
    return r;
}

} // namespace

void nec_min_report(session& s) {
    const nec2023::motor_result r = ask_and_size(s);
    const nec2023::circuit_result& c = r.minimum;
    print(s.con, "You will need to use at least %s copper conductors for this installation.\r\n",
          nec2023::conductor_text(c.chosen.wire).view());
    print(s.con, "You will need to use a %s combination starter for this motor.\r\n", c.starter);
    say_circuit(s, c, false);
}

void nec_short_report(session& s) {
    const nec2023::motor_result r = ask_and_size(s);
    const nec2023::circuit_result& c = r.minimum;
    print(s.con, "Use %s conductors, a %s ground, %s %s(s), a %uA breaker, and a %s starter.\r\n",
          nec2023::conductor_text(c.chosen.wire).view(), nec2023::size_text(c.egc.size),
          nec2023::conduit_text(c.conduit).view(), nec2023::conduit_name(nec_options(s).conduit),
          c.breaker.rating_a, c.starter);
}

} // namespace motor460
