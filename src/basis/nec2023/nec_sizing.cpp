/*
 * Sizes the session's motor on its NEC options and prints the figures as the dialogue's sentences.
 * nec_size goes first and throws where the selected circuit has no conductor to report. The
 * printing functions then take a circuit of its result and do not check the outcome themselves, so
 * they must be given one that was sized.
 */
#include "basis/nec2023/nec_sizing.hpp"

#include "basis/builtin/chain.hpp"
#include "basis/builtin/stop.hpp"
#include "text/writer.hpp"

#include <cstdint>
#include <string_view>

namespace motor460 {

nec2023::options nec_options(const session& s) {
    return s.basis != nullptr ? s.basis->nec : nec2023::options{};
}

nec2023::motor_result nec_size(const session& s, bool future) {
    // The cast to 16 bits needs a run of at most 65535 feet.
    nec2023::motor_result r = nec2023::size_motor(
        s.rec.motor_hp, static_cast<std::uint16_t>(s.rec.run_feet), nec_options(s));
    if (r.result != nec2023::outcome::ok) {
        // The prompts and the command line let no such motor or option through.
        throw stop{0, false, "\aError in the NEC sizing!\r\n"};
    }
    const nec2023::circuit_result& c = future ? r.future : r.minimum;
    // Only this outcome of the circuit stops the report. A future rating that is not in the table
    // comes back in r.future.result, for the caller to test before using that circuit.
    if (c.result == nec2023::outcome::conductor_too_large) {
        throw stop{0, false, conductor_too_large};
    }
    return r;
}

void say_table_row(session& s, double hp, const nec2023::circuit_result& c) {
    // Prints nothing when the rating has a row of its own.
    if (c.row.raised) {
        print(s.con, "There is no %.g h.p. row in Table 430.250, so the %s h.p. row is used.\r\n",
              hp, c.row.hp_text);
    }
}

void say_circuit(session& s, const nec2023::circuit_result& c, bool future) {
    const std::string_view will = future ? "would" : "will";
    const std::string_view can = future ? "could" : "can";
    print(s.con, "You %s need at least %s %s.\r\n", will, nec2023::conduit_text(c.conduit).view(),
          nec2023::conduit_name(nec_options(s).conduit));
    print(s.con, "The approximate FLA %s be:%sA.\r\n", will, c.row.current_text);
    print(s.con, "The approximate FLVD %s be %sV,which is %s%.\r\n", will,
          nec2023::drop_text(c.drop_volts).view(), nec2023::drop_text(c.drop_percent).view());
    print(s.con,
          "You %s need at least a %s copper equipment grounding conductor in each conduit.\r\n",
          will, nec2023::size_text(c.egc.size));
    print(s.con, "You %s use an inverse time breaker of up to %uA.\r\n", can, c.breaker.rating_a);
    print(s.con, "You %s use dual element fuses of up to %uA.\r\n", can, c.fuse.rating_a);
    print(s.con, "You %s need a disconnect rated at least %sA.\r\n", will,
          nec2023::decimal_text(c.disconnect).view());
}

} // namespace motor460
