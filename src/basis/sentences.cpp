/*
 * Writes the fixed wording of the long reports from texts rendered beforehand, one or two CR LF
 * lines per sentence; the raised rating is the one number formatted here.
 */
#include "basis/sentences.hpp"

#include "text/writer.hpp"

namespace motor460 {

void say_minimum_opening(byte_sink& out, const circuit_texts& c) {
    print(out, "You will need to use at least %s %s conductors for this installation.\r\n",
          c.conductor, c.metal);
    print(out, "You will need to use a %s combination starter for this motor.\r\n", c.starter);
}

void say_future_opening(byte_sink& out, const circuit_texts& c, double future_hp) {
    print(out, "Using a %s starter you could install a motor of upto %.g h.p.\r\n", c.starter,
          future_hp);
    print(out, "This motor would require %s %s conductors for this application.\r\n", c.conductor,
          c.metal);
}

// `future` changes only the verb, so the caller must hand over the texts of the circuit it means.
void say_figures(byte_sink& out, const circuit_texts& c, bool future) {
    print(out, "You %s need at least %s %s.\r\n", will(future), c.conduit, c.conduit_kind);
    print(out, "The approximate FLA %s be:%sA.\r\n", will(future), c.fla);
    print(out, "The approximate FLVD %s be %sV,which is %s%.\r\n", will(future), c.drop_volts,
          c.drop_percent);
}

void say_future_closing(byte_sink& out) {
    // The inner CR LF splits one sentence, so lines::add_report shows it as two lines.
    print(out, "You may want to install this over size equipment,\r\nto allow for future "
               "upgrade capacity!\r\n");
}

} // namespace motor460
