// The NEC basis' reports: the built-in sentences with the NEC figures, and
// the protection and grounding beside them.

#include "basis/nec2023/nec_reports.hpp"

#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/sentences.hpp"

namespace motor460 {

namespace {

// "There is no 7 h.p. row ..." when the rating `hp` was raised to a row.
void say_table_row(line_writer& out, double hp, const nec2023::circuit_result& c) {
    if (c.row.raised) {
        out.say("There is no %.g h.p. row in Table 430.250, so the %s h.p. row is used.\n", hp,
                c.row.hp_text);
    }
}

// An instantaneous-trip breaker is set, not rated: the sentence says so.
void say_breaker(line_writer& out, const nec2023::circuit_result& c, bool future) {
    // The wording comes from the breaker's kind, while the figure comes from the chosen rating, so
    // both have to belong to the same circuit result.
    const std::string_view breaker = nec2023::breaker_of(c.breaker_kind).text;
    const nec2023::short_text amperes = nec2023::rating_text(c.breaker);
    if (c.breaker.setting) {
        out.say("You %s use %s with a setting of up to %sA.\n", can(future), breaker,
                amperes.view());
    } else {
        out.say("You %s use %s of up to %sA.\n", can(future), breaker, amperes.view());
    }
}

// The short reports' words for the breaker: "a 90A breaker", "a breaker set
// at 272A"; held by value, as a session allocates nothing.
nec2023::short_text breaker_words(const nec2023::rating_choice& breaker) {
    nec2023::short_text words;
    const auto append = [&words](std::string_view part) {
        for (const char c : part) {
            // A character that does not fit is dropped, so length stays within the array and at()
            // cannot throw; words too long for it end cut short.
            if (words.length < words.chars.size()) {
                words.chars.at(words.length++) = c;
            }
        }
    };
    const nec2023::short_text rating = nec2023::rating_text(breaker);
    if (breaker.setting) {
        append("a breaker set at ");
    } else {
        // Read aloud: "an 80A breaker", "an 800A breaker".
        append(nec2023::article(rating.view()));
        append(" ");
    }
    append(rating.view());
    // The noun was already said before a setting, so only the unit follows it. A rating still
    // needs both: "a ", "90" and "A breaker" give "a 90A breaker".
    append(breaker.setting ? "A" : "A breaker");
    return words;
}

// The long reports' sentences from the conduit on.
void say_circuit(line_writer& out, const nec2023::circuit_result& c, const circuit_texts& t,
                 bool future) {
    // `future` changes only the wording, through will(), can() and the two shared helpers; the
    // figures come from `c` and `t`, which must describe the same circuit. The caller writes the
    // opening sentences first.
    say_conduit(out, t, future);
    // 430.6(A)(1): the table's current, apart from a nameplate's.
    out.say("The full-load current (Table 430.250) %s be: %sA.\n", will(future), t.fla);
    say_drop(out, t, future);
    const std::string_view egc = nec2023::size_text(c.egc.size);
    out.say("You %s need at least %s %s %s equipment grounding conductor in each conduit.\n",
            will(future), nec2023::article(egc), egc, t.metal);
    say_breaker(out, c, future);
    // The fuse's words are looked up by kind and rating together, so the rating is passed twice:
    // once to pick the words, once to be printed.
    out.say("You %s use %s of up to %uA.\n", can(future),
            nec2023::fuse_text(c.fuse_kind, c.fuse.rating_a), c.fuse.rating_a);
    out.say("You %s need a disconnect rated at least %.g hp and %sA.\n", will(future),
            c.disconnect_hp, nec2023::decimal_text(c.disconnect).view());
}

void minimum_report(line_writer& out, const nec_sized& sized, report_form form) {
    const nec2023::circuit_result& c = sized.result.minimum;
    // `texts` owns the characters that `t` refers to, so it has to stay in scope until the last
    // sentence is written.
    const nec_texts texts(c, sized.opts);
    const circuit_texts& t = texts.view();
    // Said before the forms part, so the short report also tells the reader that the figures
    // belong to a larger row than the rating given.
    say_table_row(out, sized.sized_motor_in.hp, c);
    if (form == report_form::short_form) {
        // The format puts this word directly after the size, with no blank between them, so any
        // space has to come with the word itself.
        const std::string_view metal = nec2023::metal_of(sized.opts.metal).short_word;
        const std::string_view egc = nec2023::size_text(c.egc.size);
        // breaker_words returns its text by value, and the view into it is good only until this
        // statement ends. Keeping that view in a variable for later use would leave it dangling.
        out.say("Use %s%s conductors, %s %s%s ground, %s %s(s), %s, and a %s starter.\n",
                t.conductor, metal, nec2023::article(egc), egc, metal, t.conduit, t.conduit_kind,
                breaker_words(c.breaker).view(), t.starter);
        return;
    }
    say_minimum_opening(out, t);
    say_circuit(out, c, t, false);
}

void future_report(line_writer& out, const nec_sized& sized, report_form form) {
    const nec2023::motor_result& r = sized.result;
    // A rating beyond the table is said instead.
    if (r.future.result == nec2023::outcome::future_not_in_table) {
        out.say("A %.g h.p. motor is beyond Table 430.250, so the future upgrade is not sized.\n",
                r.future_hp);
        // Leaves before any text is made from r.future, since a rating without a table row has no
        // figures to report.
        return;
    }
    const nec2023::circuit_result& c = r.future;
    const nec_texts texts(c, sized.opts);
    const circuit_texts& t = texts.view();
    // The rating compared with the row is the future one here, not that of the motor entered,
    // which minimum_report passes.
    say_table_row(out, r.future_hp, c);
    if (form == report_form::short_form) {
        const std::string_view metal = nec2023::metal_of(sized.opts.metal).short_word;
        const std::string_view egc = nec2023::size_text(c.egc.size);
        out.say("Installing a %s starter, %s%s conductors, %s %s%s ground, %s,\nand %s %s(s) "
                "would provide capacity for upto %.2g h.p.\n",
                t.starter, t.conductor, metal, nec2023::article(egc), egc, metal,
                breaker_words(c.breaker).view(), t.conduit, t.conduit_kind, r.future_hp);
        return;
    }
    say_future_opening(out, t, r.future_hp);
    // True turns the shared sentences to the future wording; the closing sentence after them has
    // no counterpart in the minimum report.
    say_circuit(out, c, t, true);
    say_future_closing(out);
}

} // namespace

// Texts that must be composed are made first into the object's own members, and texts_ then
// gathers views of them beside words taken from the result and the options. A copied or moved
// object would still refer to the old one's characters, which is why the header deletes both. Each
// drop is written against the limit in its own unit: volts with limit_volts, percent with
// max_drop_pct.
nec_texts::nec_texts(const nec2023::circuit_result& c, const nec2023::options& opts)
    : conductor_(nec2023::conductor_text(c.chosen.wire)),
      conduit_(nec2023::conduit_text(c.conduit)),
      volts_(nec2023::drop_text(c.drop_volts, c.limit_volts)),
      percent_(nec2023::drop_text(c.drop_percent, opts.max_drop_pct)) {
    texts_.conductor = conductor_.view();
    texts_.starter = c.starter;
    texts_.conduit = conduit_.view();
    texts_.conduit_kind = nec2023::conduit_name(opts.conduit);
    texts_.fla = c.row.current_text;
    texts_.drop_volts = volts_.view();
    texts_.drop_percent = percent_.view();
    texts_.metal = nec2023::metal_name(opts.metal);
}

// Both circuits are already in `sized`, so nothing is calculated here: `future` picks the circuit
// and `form` the length of its report.
void write_nec_report(line_writer& out, const nec_sized& sized, report_form form, bool future) {
    if (future) {
        future_report(out, sized, form);
    } else {
        minimum_report(out, sized, form);
    }
}

} // namespace motor460
