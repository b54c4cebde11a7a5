/*
 * Reports the largest motor the chosen starter allows, in a long and a short form. Both forms
 * first run size_future() on the session's one record and then print from that same record, so the
 * order matters: printed earlier, the texts would still describe the previous circuit.
 */
#include "basis/builtin/long_results.hpp"
#include "basis/builtin/reports.hpp"
#include "basis/builtin/sizing_runs.hpp"
#include "text/writer.hpp"

namespace motor460 {

// Sizes nothing itself: the record must already hold the future circuit.
void write_future_results(console& con, const circuit& c) {
    print(con, "Using a %s starter you could install a motor of upto %.g h.p.\r\n",
          c.starter_text.data(), static_cast<double>(c.motor_hp));
    print(con, "This motor would require %s copper conductors for this application.\r\n",
          c.wire_text.data());
    print(con, "You would need at least %s\" rigid conduit.\r\n", c.conduit_text.data());
    print(con, "The approximate FLA would be:%.2gA.\r\n", static_cast<double>(c.motor_fla));
    print(con, "The approximate FLVD would be %.2gV,which is %.2g%.\r\n",
          static_cast<double>(c.flvd_volts), static_cast<double>(c.flvd_percent));
    print(con, "You may want to install this over size equipment,\r\nto allow for future "
               "upgrade capacity!\r\n");
}

void future_report(session& s) {
    size_future(s.rec);
    write_future_results(s.con, s.rec);
}

void short_future_report(session& s) {
    // A reference, not a copy, so the print below sees what size_future() leaves in the session's
    // record.
    circuit& c = s.rec;
    size_future(c);
    print(s.con,
          "Installing a %s starter, %s conductors,\r\nand %s\" conduit(s) would provide "
          "capacity for upto %.2g h.p.\r\n",
          c.starter_text.data(), c.wire_text.data(), c.conduit_text.data(),
          static_cast<double>(c.motor_hp));
}

} // namespace motor460
