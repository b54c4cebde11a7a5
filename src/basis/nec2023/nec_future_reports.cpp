/*
 * Writes the long and the short report on the future motor of an interactive session. Both size
 * first with nec_size, then call future_sized, which either goes on to the table row or says the
 * rating is beyond the table and so ends the report. Neither calls get_motor itself. The figures
 * printed are those of the result's future circuit, not its minimum one.
 */
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/nec_sizing.hpp"
#include "text/writer.hpp"

namespace motor460 {

namespace {

// The future circuit, or nothing when its rating is beyond the table, which
// is then said instead.
bool future_sized(session& s, const nec2023::motor_result& r) {
    if (r.future.result == nec2023::outcome::future_not_in_table) {
        print(s.con,
              "A %.g h.p. motor is beyond Table 430.250, so the future upgrade is not sized.\r\n",
              r.future_hp);
        return false;
    }
    // Passes the future rating, not the motor's own, since that is the one that may have been
    // raised to a row.
    say_table_row(s, r.future_hp, r.future);
    return true;
}

} // namespace

void nec_future_report(session& s) {
    const nec2023::motor_result r = nec_size(s, true);
    if (!future_sized(s, r)) {
        return;
    }
    // A reference into r, which has to stay alive to the end of the report.
    const nec2023::circuit_result& c = r.future;
    print(s.con, "Using a %s starter you could install a motor of upto %.g h.p.\r\n", c.starter,
          r.future_hp);
    print(s.con, "This motor would require %s copper conductors for this application.\r\n",
          nec2023::conductor_text(c.chosen.wire).view());
    say_circuit(s, c, true);
    print(s.con, "You may want to install this over size equipment,\r\nto allow for future "
                 "upgrade capacity!\r\n");
}

void nec_short_future_report(session& s) {
    const nec2023::motor_result r = nec_size(s, true);
    if (!future_sized(s, r)) {
        return;
    }
    const nec2023::circuit_result& c = r.future;
    print(s.con,
          "Installing a %s starter, %s conductors, a %s ground, a %uA breaker,\r\nand %s %s(s) "
          "would provide capacity for upto %.2g h.p.\r\n",
          c.starter, nec2023::conductor_text(c.chosen.wire).view(), nec2023::size_text(c.egc.size),
          c.breaker.rating_a, nec2023::conduit_text(c.conduit).view(),
          nec2023::conduit_name(nec_options(s).conduit), r.future_hp);
}

} // namespace motor460
