// The NEC basis' working: every step of the engine's result as a line naming
// its table or section, then option 2's report.

#include "basis/nec2023/nec_print.hpp"

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/starters.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "basis/option_report.hpp"
#include "basis/working_lines.hpp"
#include "console/string_sink.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>

namespace motor460 {

namespace {

using explain::exact;
using explain::lines;
using explain::num;
using explain::num_apart;
using explain::num_below;

using nec2023::circuit_result;
using nec2023::conductor;
using nec2023::decimal;
using nec2023::options;

// Writes out how a motor's circuit was sized, as lines that pair a statement with the table or
// rule behind it. nec_working_text() leads: the conditions, circuit_lines() for the minimum
// circuit and, where there is one, for the future circuit, then the report. circuit_lines()
// follows the order of the sizing, from current to conductor, drop, protection, grounding
// conductor, conduit and starter, and stops after the conductor search if that failed. The figures
// come mostly from the stored result, so the text follows what was chosen; a few, such as
// percents, are worked back from it.
std::string text(const nec2023::short_text& t) {
    return std::string(t.view());
}

// A decimal is a whole number of units and a count of decimal places, so {340, 1} stands for 34 A.
// Steps kept this way print exactly, where num() formats floating point figures.
std::string dec(const decimal& value) {
    return text(nec2023::decimal_text(value));
}

std::string wire(const conductor& w) {
    return text(nec2023::conductor_text(w));
}

// Chapter 9 areas are held in ten-thousandths of a square inch.
std::string area(std::uint32_t ten_thousandths) {
    constexpr std::uint8_t places = 4;
    return dec({ten_thousandths, places}) + " in2";
}

std::string amps(const circuit_result& c) {
    return std::string(c.row.current_text) + " A";
}

// The percent the engine took of the current: its exact product over it.
std::string percent(const decimal& product, const circuit_result& c) {
    // The product's units are the current in tenths times the percent, so dividing by the tenths
    // gives the percent back without a remainder. For 34 A, 42500 / 340 = 125.
    return std::to_string(product.units / c.row.tenths_a) + " %";
}

std::string column_name(const options& opts) {
    return std::string(nec2023::terminal_row(opts.terminals).working);
}

void row_lines(lines& out, const std::string& rating, const circuit_result& c) {
    const std::string row = std::string(c.row.hp_text) + " hp row, " + amps(c);
    // A motor whose horsepower has no row of its own takes a higher row, and the line then names
    // both, so that the current is not read as the motor's own.
    out.add(c.row.raised ? rating + ": no row, raised to the " + row : rating + ": the " + row,
            "Table 430.250");
    out.add(percent(c.required_ampacity, c) + " of " + amps(c) + " = " + dec(c.required_ampacity) +
                " A",
            "430.22");
}

// Hundredths as the factor tables print them: "0.91", "1.00".
std::string factor_text(std::uint8_t hundredths) {
    constexpr unsigned per_unit = 100;
    // A fraction below 10 needs its leading zero: 105 gives 1 and 5, printed as 1.05 and not 1.5.
    const unsigned fraction = hundredths % per_unit;
    return std::to_string(hundredths / per_unit) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

std::string factor_of(const options& opts) {
    return factor_text(nec2023::ambient_factor(opts.ambient));
}

std::string unit_of(const options& opts) {
    // The blank is part of the unit, so callers append the result straight to a number.
    std::string unit(1, ' ');
    unit += nec2023::scale_letter(opts.ambient.scale);
    return unit;
}

void ambient_line(lines& out, const options& opts) {
    // The table stores just the upper bound of a row. The lower one is the bound of the row before
    // plus 1, which leaves no gap in whole degrees: after a row ending at 30, one ending at 35
    // prints as 31-35. Row 0 has no row before it and prints as "or less".
    const std::size_t i = nec2023::ambient_index(opts.ambient);
    const std::string unit = unit_of(opts);
    const auto bound = [&](std::size_t row) {
        return nec2023::upper_bound(nec2023::ambient_table.at(row), opts.ambient.scale);
    };
    const std::string range =
        i == 0 ? std::to_string(bound(0)) + unit + " or less"
               : std::to_string(bound(i - 1) + 1) + "-" + std::to_string(bound(i)) + unit;
    out.add("Ambient " + std::to_string(opts.ambient.degrees) + unit + ": the " + range +
                " row, 90 C column: " + factor_of(opts),
            "Table 310.15(B)(1)(1)");
}

} // namespace

void conductor_condition_lines(lines& out, const options& opts) {
    out.add(std::string(nec2023::metal_name(opts.metal)) + " " +
                std::string(nec2023::insulation_of(opts.wire).rated_name) +
                ", rated 90 C, ambient " + std::to_string(opts.ambient.degrees) + unit_of(opts),
            "options");
    ambient_line(out, opts);
}

// One conductor's ampacity after the factor and at the terminals, the
// smaller citing its rule; then the set's against the ampacity required.
void ampacity_lines(lines& out, const nec2023::candidate& t, const options& opts,
                    const decimal& required) {
    const std::string size(nec2023::size_text(t.wire.size));
    // A factor of 1 or more leaves the 90 °C ampacity above both terminal
    // columns: they limit, and the line would add nothing.
    constexpr std::uint8_t unity = 100;
    if (nec2023::ambient_factor(opts.ambient) < unity) {
        // This line is for one conductor, before the sets are counted. With 75 A at 90 C and a
        // factor of 0.91, the corrected 68.25 A is above a terminal ampacity of 65 A, so the
        // terminals limit. At 0.82 it is 61.5 A and the 90 C side limits.
        out.add(size + ": " + std::to_string(t.ampacity_90) + " A x " + factor_of(opts) + " = " +
                    dec(t.corrected) + " A at 90 C, " + std::to_string(t.ampacity) + " A at " +
                    column_name(opts) + ": " + (t.terminals_limit ? column_name(opts) : "90 C") +
                    " limits",
                t.terminals_limit ? "110.14(C)" : "310.15(B)");
    }
    // The terminals' column as it stands, or the 90 C column and the
    // factor with their product.
    const std::string sets = " x " + std::to_string(t.wire.sets);
    std::string line = wire(t.wire) + ": ";
    if (t.terminals_limit) {
        line += std::to_string(t.ampacity) + " A";
        // With one set the ampacity is already the total, so the product is left out. Two sets of
        // 65 A print as 65 A x 2 = 130 A.
        if (t.wire.sets > 1) {
            line += sets + " = " + dec(t.allowable_total) + " A";
        }
        line += " at " + column_name(opts);
    } else {
        line += std::to_string(t.ampacity_90) + " A x " + factor_of(opts);
        if (t.wire.sets > 1) {
            line += sets;
        }
        line += " = " + dec(t.allowable_total) + " A at 90 C";
    }
    // The verdict is on the total of the sets, not on the single conductor of the line above.
    line += (t.covers_ampacity ? ", covers " : ", under ") + dec(required) + " A";
    out.add(line, "Table 310.16");
}

// Shows first why the minimum is the minimum, by its neighbour and itself, then the drop limit and
// formula, and last the candidates tried against that limit.
void conductor_lines(lines& out, const conductor_search_view& s, const options& opts) {
    const decimal& required = s.need.ampacity;
    // The candidate just before the minimum, where the metal has one, fell
    // short of the ampacity.
    const nec2023::wire_size smallest = nec2023::metal_of(opts.metal).smallest;
    // Starts at 1 because the body looks one place back; if the minimum is the first candidate, no
    // neighbour is printed.
    for (std::size_t i = 1; i < nec2023::candidate_order.size(); ++i) {
        const conductor& w = nec2023::candidate_order.at(i);
        const conductor& before = nec2023::candidate_order.at(i - 1);
        // Size and sets must both match, since the same size can stand in the list with different
        // numbers of sets. A neighbour below the metal's smallest size was no real choice and is
        // skipped.
        if (w.size == s.minimum.wire.size && w.sets == s.minimum.wire.sets &&
            before.size >= smallest) {
            // The neighbour is evaluated afresh because the view carries just the minimum and the
            // candidates tried.
            ampacity_lines(out, nec2023::evaluate(before, s.need, s.limit_volts, opts), opts,
                           required);
        }
    }
    ampacity_lines(out, s.minimum, opts, required);
    const double pct = s.need.max_drop_pct;
    // The circuit's voltage is worked back from the limit: 13.8 V at 3 % gives 13.8 x 100 / 3 =
    // 460 V. The percent must not be zero.
    out.add("Limit: " + num(pct) + " % of " + num(s.limit_volts * 100.0 / pct) +
                " V = " + num(s.limit_volts) + " V",
            s.limit_source);
    const std::string material(nec2023::conduit_row(opts.conduit).impedance.material);
    out.add("R: " + std::string(nec2023::metal_name(opts.metal)) + " in " + material +
                " conduit; X: " + material + " conduit",
            "Table 9");
    // The sine that goes with the power factor: 0.8 gives 0.6. A power factor above 1 would put a
    // negative number under the root.
    const double sine = std::sqrt(1.0 - opts.pf * opts.pf);
    out.add("Ze = R x " + num(opts.pf) + " + X x " + num(sine) + " ohms per 1000 ft", "Table 9");
    // The root of 3 turns the drop along one conductor into the drop between lines of a
    // three-phase circuit.
    const std::string root3 = num(std::sqrt(3.0));
    // Impedances are per 1000 ft, so the length is scaled to match: 250 ft becomes 0.25.
    const std::string kft = num(s.need.feet / 1000.0);
    out.add("Drop: " + root3 + " x A x Ze x ft/1000 / sets", "drop rule");
    for (const nec2023::candidate& t : s.tried) {
        // A candidate refused on ampacity needs no drop.
        if (!t.covers_ampacity) {
            ampacity_lines(out, t, opts, required);
            continue;
        }
        out.add(wire(t.wire) + ": R " + num(t.r_ohm_per_kft) + ", X " + num(t.x_ohm_per_kft) +
                    ", Ze " + num(t.ze_ohm_per_kft),
                "Table 9");
        std::string line = wire(t.wire);
        line += ": " + root3 + " x " + std::string(s.current_text);
        line += " x " + num(t.ze_ohm_per_kft) + " x " + kft;
        // Parallel sets share the current, so the drop is divided by their number; a single set
        // needs no divisor.
        if (t.wire.sets > 1) {
            line += " / " + std::to_string(t.wire.sets);
        }
        // The limit itself does not pass: a drop equal to it counts as too much, hence >= on the
        // failing side.
        line += " = " + (t.below_limit ? num_apart(t.drop_volts, " V < ", s.limit_volts)
                                       : num(t.drop_volts) + " V >= " + num(s.limit_volts));
        out.add(line, "drop rule");
    }
}

namespace {

// The words as a line begins them: "Dual element fuses".
std::string title(std::string_view words) {
    std::string text(words);
    // Changes a plain lower case letter alone. Empty text, or text that starts with a digit or a
    // capital, comes back as it was.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

// Ends in one of three ways: a setting, a product that is already a standard rating, or one
// rounded up to the next. The first two return early so that the rounding lines are not printed
// for them.
void rating_lines(lines& out, const nec2023::rating_choice& choice, const std::string& what,
                  const circuit_result& c) {
    out.add(what + ": " + std::to_string(choice.percent) + " % of " + amps(c) + " = " +
                dec(choice.exact) + " A",
            "Table 430.52(C)(1)");
    // A setting is a ceiling that can be adjusted to, so the standard ratings play no part and the
    // exact product stands.
    if (choice.setting) {
        out.add(what + ": set at most " + dec(choice.exact) + " A, not rounded up", "430.52(C)(3)");
        return;
    }
    // The chosen rating is the product or the next standard one above it, so a product that
    // reaches the rating equals it. 175 % of 40 A is 70 A, a standard rating; 250 % of 34 A is 85
    // A, which fails this test and goes up to 90 A.
    if (nec2023::at_least(choice.exact, decimal{choice.rating_a, 0})) {
        out.add(what + ": " + dec(choice.exact) + " A is itself a standard rating", "240.6(A)");
        return;
    }
    out.add(what + ": next higher standard rating", "430.52(C)(1)(a)");
    out.add(what + ": " + dec(choice.exact) + " A up to the standard " +
                std::to_string(choice.rating_a) + " A",
            "240.6(A)");
}

void protection_lines(lines& out, const std::string& rating, const circuit_result& c,
                      const options& opts) {
    const nec2023::breaker_row& breaker = nec2023::breaker_of(c.breaker_kind);
    // The motor's row of the table, where it decides the breaker's percent.
    if (breaker.percent.front() != breaker.percent.back()) {
        // Printed when the first and last percents of the breaker's row differ. If they agree, the
        // design is taken to make no difference and is not mentioned.
        out.add("Motor: " + std::string(nec2023::design_of(opts.design).label),
                "Table 430.52(C)(1)");
    }
    rating_lines(out, c.breaker, std::string(breaker.title), c);
    rating_lines(out, c.fuse, title(nec2023::fuse_text(c.fuse_kind, c.fuse.rating_a)), c);
    out.add("Disconnect: at least the motor's " + rating, "430.109(A)(1)");
    // The percent is worked back from the stored product, as for the required ampacity: 39.1 A on
    // 34 A is 115 %.
    out.add("Disconnect: " + percent(c.disconnect, c) + " of " + amps(c) + " = " +
                dec(c.disconnect) + " A",
            "430.110(A)");
}

} // namespace

void egc_lines(lines& out, const egc_view& e, const options& opts) {
    const nec2023::egc_devices& d = e.devices;
    const std::string breaker_a = std::to_string(d.breaker_a) + " A";
    // In this case breaker_a holds the rating of a fuse that stands in for the breaker, because an
    // instantaneous breaker has a setting and no rating to enter the table with.
    if (d.by_dual_fuse) {
        const nec2023::fuse_type fuse = nec2023::setting_egc_fuse;
        out.add("EGC: for " + std::string(nec2023::fuse_text(fuse, d.breaker_a)) + " of " +
                    std::to_string(nec2023::fuse_of(fuse).percent) + " %, " + breaker_a,
                "250.122(D)(2)");
    } else {
        out.add("EGC: for the breaker's " + breaker_a, "250.122(D)(1)");
    }
    // The larger device decides the row. With 90 A for the breaker, a 60 A or 90 A fuse adds no
    // line, and a 100 A fuse does.
    if (d.fuse_a > d.breaker_a) {
        out.add("EGC: for the " + std::string(nec2023::fuse_text(e.fuse_kind, d.fuse_a)) + "' " +
                    std::to_string(d.fuse_a) + " A, larger",
                "250.122(D)(1)");
    }
    egc_size_lines(out, e, opts);
}

// The steps build on each other: the table's size, its growth with the phase conductors, then the
// cap. The size may change at each of the last two, so the final line prints the size that is
// left.
void egc_size_lines(lines& out, const egc_view& e, const options& opts) {
    const nec2023::egc_devices& d = e.devices;
    const std::string breaker_a = std::to_string(d.breaker_a) + " A";
    const nec2023::egc_sizing& g = e.egc;
    const std::string metal(nec2023::metal_name(opts.metal));
    const std::uint8_t sets = e.chosen.sets;
    out.add("EGC: the " + std::to_string(g.table_rating_a) + " A row, " + metal + ": " +
                std::string(nec2023::size_text(g.table_size)),
            "Table 250.122");
    // Compares the minimum with what it would be without the ambient correction. If they differ,
    // that part of the growth is explained here, as the grounding conductor does not grow for it.
    const conductor& plain = e.uncorrected_minimum;
    if (plain.size != e.minimum.size || plain.sets != e.minimum.sets) {
        out.add(wire(e.minimum) + " over " + wire(plain) +
                    " is for the ambient (310.15(B)): not grown",
                "250.122(B)");
    }
    if (g.enlarged) {
        // The table size grows in the ratio of chosen to minimum phase conductor. A 10 AWG of
        // 10380 cmil, with phases going from 16510 to 66360 cmil, needs about 41721 cmil, which a
        // 4 AWG of 41740 cmil holds. The size shown is the one before the cap.
        out.add("Enlarged: " + std::to_string(nec2023::circular_mils(g.table_size)) + " x " +
                    std::to_string(g.chosen_cmil) + " / " + std::to_string(g.minimum_cmil) +
                    " cmil = " + std::to_string(g.required_cmil) +
                    " cmil: " + std::string(nec2023::size_text(g.uncapped)),
                "250.122(B)");
    }
    if (sets > 1) {
        // The breaker is named when it is a real rating and no fuse is larger. Otherwise the line
        // names the table row, which is right whichever device decided it.
        const bool for_breaker = !d.by_dual_fuse && d.fuse_a <= d.breaker_a;
        out.add("One in each of the " + std::to_string(sets) + " conduits, each for the " +
                    (for_breaker ? breaker_a + " breaker"
                                 : std::to_string(g.table_rating_a) + " A row"),
                "250.122(F)(1)(b)");
    }
    // Comes after the enlargement because the cap applies to its outcome: a grounding conductor
    // need not be larger than the phase conductor it runs with.
    if (g.capped) {
        out.add("Capped at the phase conductor: " + std::string(nec2023::size_text(g.size)),
                "250.122(A)");
        if (sets > 1) {
            out.add("Read per raceway; all " + std::to_string(sets) +
                        " sets together would allow a larger one",
                    "250.122(A)");
        }
    }
    out.add("EGC: " + std::string(nec2023::size_text(g.size)) + " in each conduit",
            "Table 250.122");
}

void conduit_lines(lines& out, const nec2023::conduit_fill& f, const options& opts) {
    // One conduit holds three phase conductors and one grounding conductor: 3 x 0.0973 + 0.0211 =
    // 0.3130 in2.
    out.add("One conduit's fill, " + std::string(nec2023::insulation_of(opts.wire).report_name) +
                ": 3 x " + dec({f.phase_area, 4}) + " + " + dec({f.egc_area, 4}) + " = " +
                area(f.total_area),
            "Chapter 9 Table 5");
    const std::string kind(nec2023::conduit_name(opts.conduit));
    const std::string of_one = f.sets > 1 ? "40 % of one is " : "40 % is ";
    // The next smaller conduit is shown to be too small, which is what makes the chosen one the
    // smallest that fits. The smallest size in the table has none below it.
    if (f.has_size_below) {
        out.add(std::string(f.size_below) + "\" " + kind + ": " + of_one + area(f.fill40_below) +
                    ", under",
                "Chapter 9 Table 4");
    }
    // Named as the report names it: one conduit a set.
    out.add(text(nec2023::conduit_text(f)) + " " + kind + ": " + of_one + area(f.fill40_area) +
                ", holds it",
            "Chapter 9 Table 4");
}

namespace {

void starter_line(lines& out, const circuit_result& c) {
    // Keeps the upper limit of the row before, which is where the matching row begins. With rows
    // up to 10 and up to 25 hp, the second prints "above 10, up to 25"; the first has no lower
    // limit to print.
    double above = 0.0;
    for (const nec2023::starter_row& row : nec2023::starter_table) {
        if (row.text == c.starter) {
            out.add(std::string(c.row.hp_text) + " hp, " +
                        (above > 0.0 ? "above " + num(above) + ", " : std::string()) + "up to " +
                        num(row.upto_hp) + " hp: " + std::string(row.text),
                    "NEMA sizes");
        }
        above = row.upto_hp;
    }
}

void circuit_lines(lines& out, const std::string& rating, const circuit_result& c,
                   const nec2023::search_working& tried, std::uint16_t feet, const options& opts) {
    row_lines(out, rating, c);
    // Gathers the need and the limits in the form a feeder's search also uses. Just the first
    // tried_count entries were filled in by the search, so the span stops there.
    const conductor_search_view search{
        {c.required_ampacity, {c.row.tenths_a, 1}, feet, opts.max_drop_pct},
        c.row.current_text,
        c.minimum,
        std::span(tried.tried).first(tried.tried_count),
        c.limit_volts,
        "drop limit"};
    conductor_lines(out, search, opts);
    // Without a conductor that passes there is nothing to base the drop, grounding conductor or
    // conduit on, so the working of this circuit ends here.
    if (c.result != nec2023::outcome::ok) {
        out.add("No larger candidate", "Table 310.16");
        return;
    }
    // The voltage is again the limit over its percent, so 9.2 V on 460 V reads as 2 %. The limits
    // go along to num_below() with the figures that must stay under them.
    out.add(num_below(c.drop_volts, c.limit_volts) + " V / " +
                num(c.limit_volts * 100.0 / opts.max_drop_pct) +
                " V = " + num_below(c.drop_percent, opts.max_drop_pct) + " %",
            "drop rule");
    protection_lines(out, rating, c, opts);
    egc_lines(out,
              {c.egc_for, c.egc, c.fuse_kind, c.minimum.wire, c.uncorrected_minimum, c.chosen.wire},
              opts);
    conduit_lines(out, c.conduit, opts);
    starter_line(out, c);
}

// On the nameplate current, not the table's.
void overload_lines(lines& out, const overload_step& overload) {
    const nec2023::overload_result& o = overload.result;
    const std::string nameplate = dec(nec2023::parse_decimal(overload.nameplate).value) + " A";
    const std::string percent_text = std::to_string(o.percent) + " %";
    out.add("Overload: the nameplate current, " + nameplate, "430.6(A)(2)");
    // The reason is read back from the percent that was used, which works as long as the percent
    // for a service factor of 1.15 differs from the other.
    out.add(o.percent == nec2023::overload_service_factor_percent
                ? "Overload: service factor 1.15 or more: " + percent_text
                : "Overload: no service factor of 1.15 or more: " + percent_text,
            "430.32(A)(1)");
    out.add("Overload: " + percent_text + " of " + nameplate + " = " + dec(o.amperes) + " A",
            "430.32(A)(1)");
}

// Option 2's NEC report for the motor, from its first sentence on, ending
// in the refusal of a circuit that is not reported.
std::string nec_report(const nec_sized& sized) {
    string_sink report;
    line_writer lines(report, "\n");
    const expected<void> reported = write_option(lines, sized, report_form::long_form, true);
    // Taken whether or not the report succeeded: lines written before a refusal stay, and the
    // refusal's words follow them.
    std::string written = report.text();
    if (!reported) {
        written += reported.error().words();
        written += '\n';
    }
    return written;
}

} // namespace

// `tried` must come from the same sizing as `sized`; the candidates of another run would not lead
// to the minimum printed beside them.
std::string nec_working_text(const nec_sized& sized, const nec2023::motor_working& tried,
                             const overload_step& overload) {
    const float hp = sized.sized_motor_in.hp;
    const std::uint16_t feet = sized.sized_motor_in.feet;
    const options& opts = sized.opts;
    const nec2023::motor_result& r = sized.result;
    lines out;
    const std::string run = " at " + std::to_string(feet) + " ft";
    out.add("Working for " + exact(hp) + " hp" + run, "NEC 2023");
    conductor_condition_lines(out, opts);
    out.add(column_name(opts) + " terminals, " + std::string(nec2023::conduit_name(opts.conduit)) +
                ", pf " + num(opts.pf) + ", drop under " + num(opts.max_drop_pct) + " %",
            "options");
    out.add("Minimum: " + exact(hp) + " hp" + run, "motor");
    circuit_lines(out, exact(hp) + " hp", r.minimum, tried.minimum, feet, opts);
    // Printed even when the minimum circuit failed, since the overloads rest on the nameplate
    // current and not on a conductor.
    if (overload.given) {
        overload_lines(out, overload);
    }
    // The future motor is the step above the minimum's row, so it is worked out only once the
    // minimum circuit stands.
    if (r.minimum.result == nec2023::outcome::ok) {
        out.add("Future: the next NEMA step above the " + std::string(r.minimum.row.hp_text) +
                    " hp row: " + num(r.future_hp) + " hp",
                "step-up rule");
        out.add("Future: " + num(r.future_hp) + " hp" + run, "motor");
        // A step beyond the table has no current to start from, so one line replaces the whole
        // circuit. Other failures are left to circuit_lines(), which reports them itself.
        if (r.future.result == nec2023::outcome::future_not_in_table) {
            out.add(num(r.future_hp) + " hp: beyond the table, not sized", "Table 430.250");
        } else {
            circuit_lines(out, num(r.future_hp) + " hp", r.future, tried.future, feet, opts);
        }
    }
    out.add("Results", "NEC report");
    out.add_report(nec_report(sized));
    return out.take();
}

} // namespace motor460
