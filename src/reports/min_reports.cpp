/*
 * Asks for a motor, sizes the minimum equipment for it and prints the result, either line by line
 * or as one sentence. Both reports go through the same sizing sequence on the session's record and
 * only read that record afterwards, so the two wordings draw on the same fields.
 */
#include "dialogue/motor_entry.hpp"
#include "dialogue/writer.hpp"
#include "reports/reports.hpp"
#include "sizing/chain.hpp"

namespace motor460 {

namespace {

// Every line is written after the last sizing step, so an error stop never
// leaves half a report.
void size_minimum(session& s) {
    // The entry comes first because the steps below work on the circuit it leaves in s.rec.
    get_motor(s);
    circuit& c = s.rec;
    fla_calc(c);
    min_size(c);
    vd_size(c);
    wire_size(c);
    starter_size(c);
    cond_size(c);
}

} // namespace

void min_report(session& s) {
    size_minimum(s);
    const circuit& c = s.rec;
    print(s.con, "You will need to use at least %s copper conductors for this installation.\r\n",
          c.wire_text.data());
    print(s.con, "You will need to use a %s combination starter for this motor.\r\n",
          c.starter_text.data());
    print(s.con, "You will need at least %s\" rigid conduit.\r\n", c.conduit_text.data());
    print(s.con, "The approximate FLA will be:%.2gA.\r\n", static_cast<double>(c.motor_fla));
    print(s.con, "The approximate FLVD will be %.2gV,which is %.2g%.\r\n",
          static_cast<double>(c.flvd_volts), static_cast<double>(c.flvd_percent));
}

void short_report(session& s) {
    size_minimum(s);
    const circuit& c = s.rec;
    print(s.con, "Use %s conductors, %s\" conduit(s), and a %s starter.\r\n", c.wire_text.data(),
          c.conduit_text.data(), c.starter_text.data());
}

} // namespace motor460
