// The sentences every basis' long reports share.

#include "basis/sentences.hpp"

namespace motor460 {

// Writes the fixed wording of the long reports to a line_writer. The circuit's figures arrive as
// finished text in circuit_texts, so only the motor's horsepower and feet and the raised rating
// are formatted as numbers here. Nothing is kept between calls: the order of a report's sentences
// is the order in which its caller asks for them.
void say_echo(line_writer& out, const motor& m) {
    out.say(echo_format, m.hp, m.feet);
}

void say_minimum_opening(line_writer& out, const circuit_texts& c) {
    out.say("You will need to use at least %s %s conductors for this installation.\n", c.conductor,
            c.metal);
    out.say("You will need to use a %s combination starter for this motor.\n", c.starter);
}

void say_future_opening(line_writer& out, const circuit_texts& c, double future_hp) {
    out.say("Using a %s starter you could install a motor of upto %.g h.p.\n", c.starter,
            future_hp);
    out.say("This motor would require %s %s conductors for this application.\n", c.conductor,
            c.metal);
}

void say_conduit(line_writer& out, const circuit_texts& c, bool future) {
    out.say("You %s need at least %s %s.\n", will(future), c.conduit, c.conduit_kind);
}

void say_drop(line_writer& out, const circuit_texts& c, bool future) {
    out.say("The approximate FLVD %s be %sV,which is %s%.\n", will(future), c.drop_volts,
            c.drop_percent);
}

// The conduit and drop lines come from the functions a basis can also call singly, so a change of
// wording there reaches both uses. Only the current's line is worded here.
void say_figures(line_writer& out, const circuit_texts& c, bool future) {
    say_conduit(out, c, future);
    out.say("The approximate FLA %s be:%sA.\n", will(future), c.fla);
    say_drop(out, c, future);
}

void say_future_closing(line_writer& out) {
    out.say("You may want to install this over size equipment,\nto allow for future "
            "upgrade capacity!\n");
}

} // namespace motor460
