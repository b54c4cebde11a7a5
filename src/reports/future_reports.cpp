/*
 * Tells how large a motor a circuit's equipment could later serve, in a long and a short wording.
 * Both reports size the session's own record through size_future and then print from it. Neither
 * asks for a motor, so the record must already hold a circuit.
 */
#include "dialogue/writer.hpp"
#include "reports/reports.hpp"
#include "reports/sizing_runs.hpp"

namespace motor460 {

void future_report(session& s) {
    circuit& c = s.rec;
    size_future(c);
    print(s.con, "Using a %s starter you could install a motor of upto %.g h.p.\r\n",
          c.starter_text.data(), static_cast<double>(c.motor_hp));
    print(s.con, "This motor would require %s copper conductors for this application.\r\n",
          c.wire_text.data());
    print(s.con, "You would need at least %s\" rigid conduit.\r\n", c.conduit_text.data());
    print(s.con, "The approximate FLA would be:%.2gA.\r\n", static_cast<double>(c.motor_fla));
    print(s.con, "The approximate FLVD would be %.2gV,which is %.2g%.\r\n",
          static_cast<double>(c.flvd_volts), static_cast<double>(c.flvd_percent));
    print(s.con, "You may want to install this over size equipment,\r\nto allow for future "
                 "upgrade capacity!\r\n");
}

void short_future_report(session& s) {
    circuit& c = s.rec;
    // Sizing comes before the print because the starter, wire, conduit and horsepower shown are
    // read back from the record.
    size_future(c);
    print(s.con,
          "Installing a %s starter, %s conductors,\r\nand %s\" conduit(s) would provide "
          "capacity for upto %.2g h.p.\r\n",
          c.starter_text.data(), c.wire_text.data(), c.conduit_text.data(),
          static_cast<double>(c.motor_hp));
}

} // namespace motor460
