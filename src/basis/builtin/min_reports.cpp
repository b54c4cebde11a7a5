/*
 * Asks for a motor, sizes it in the session's record and prints the minimum circuit, either as
 * five long sentences or as one short line. Both reports finish the sizing first and then only
 * read what the chain stored.
 */
#include "basis/builtin/long_results.hpp"
#include "basis/builtin/reports.hpp"
#include "basis/builtin/sizing_runs.hpp"
#include "dialogue/motor_entry.hpp"
#include "text/writer.hpp"

namespace motor460 {

namespace {

// Every line is written after the last sizing step, so an error stop never
// leaves half a report.
void ask_and_size(session& s) {
    get_motor(s);
    size_minimum(s.rec);
}

} // namespace

void write_minimum_results(console& con, const circuit& c) {
    // The text arguments are bare pointers without a length, so each text field of the record must
    // hold its terminating nul.
    print(con, "You will need to use at least %s copper conductors for this installation.\r\n",
          c.wire_text.data());
    print(con, "You will need to use a %s combination starter for this motor.\r\n",
          c.starter_text.data());
    // conduit_text holds the trade size alone; the inch mark comes from the format.
    print(con, "You will need at least %s\" rigid conduit.\r\n", c.conduit_text.data());
    print(con, "The approximate FLA will be:%.2gA.\r\n", static_cast<double>(c.motor_fla));
    print(con, "The approximate FLVD will be %.2gV,which is %.2g%.\r\n",
          static_cast<double>(c.flvd_volts), static_cast<double>(c.flvd_percent));
}

void min_report(session& s) {
    ask_and_size(s);
    write_minimum_results(s.con, s.rec);
}

void short_report(session& s) {
    ask_and_size(s);
    const circuit& c = s.rec;
    print(s.con, "Use %s conductors, %s\" conduit(s), and a %s starter.\r\n", c.wire_text.data(),
          c.conduit_text.data(), c.starter_text.data());
}

} // namespace motor460
