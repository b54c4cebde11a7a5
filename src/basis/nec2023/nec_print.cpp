#include "basis/nec2023/nec_print.hpp"

#include "basis/nec2023/circular_mils.hpp"
#include "basis/nec2023/conductor_search.hpp"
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

using nec2023::circuit_result;
using nec2023::conductor;
using nec2023::decimal;
using nec2023::options;

std::string text(const nec2023::short_text& t) {
    return std::string(t.view());
}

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
    return std::to_string(product.units / c.row.tenths_a) + " %";
}

std::string column_name(const options& opts) {
    return std::string(nec2023::terminal_row(opts.terminals).working);
}

void row_lines(lines& out, const std::string& rating, const circuit_result& c) {
    const std::string row = std::string(c.row.hp_text) + " hp row, " + amps(c);
    out.add(c.row.raised ? rating + ": no row, raised to the " + row : rating + ": the " + row,
            "Table 430.250");
    out.add(percent(c.required_ampacity, c) + " of " + amps(c) + " = " + dec(c.required_ampacity) +
                " A",
            "430.22");
}

} // namespace

void ampacity_line(lines& out, const conductor& w, const options& opts, std::string_view verdict,
                   const decimal& required) {
    const std::uint16_t one = nec2023::ampacity(w.size, opts.terminals);
    std::string line = wire(w) + ": " + std::to_string(one) + " A";
    if (w.sets > 1) {
        line += " x " + std::to_string(w.sets) + " = " + std::to_string(one * w.sets) + " A";
    }
    line += " at " + column_name(opts) + ", " + std::string(verdict) + " " + dec(required) + " A";
    out.add(line, "Table 310.16");
}

void conductor_lines(lines& out, const conductor_search_view& s, std::uint16_t feet,
                     const options& opts) {
    // The candidate tried just before the minimum fell short of the ampacity.
    for (std::size_t i = 1; i < nec2023::candidate_order.size(); ++i) {
        const conductor& w = nec2023::candidate_order.at(i);
        if (w.size == s.minimum.wire.size && w.sets == s.minimum.wire.sets) {
            ampacity_line(out, nec2023::candidate_order.at(i - 1), opts, "under", s.required);
        }
    }
    ampacity_line(out, s.minimum.wire, opts, "covers", s.required);
    out.add("Limit: " + num(s.max_drop_pct) + " % of " +
                num(s.limit_volts * 100.0 / s.max_drop_pct) + " V = " + num(s.limit_volts) + " V",
            s.limit_source);
    const double sine = std::sqrt(1.0 - opts.pf * opts.pf);
    out.add("Ze = R x " + num(opts.pf) + " + X x " + num(sine) + " ohms per 1000 ft", "Table 9");
    const std::string root3 = num(std::sqrt(3.0));
    const std::string kft = num(feet / 1000.0);
    out.add("Drop: " + root3 + " x A x Ze x ft/1000 / sets", "drop rule");
    for (const nec2023::candidate& t : s.tried) {
        out.add(wire(t.wire) + ": R " + num(t.r_ohm_per_kft) + ", X " + num(t.x_ohm_per_kft) +
                    ", Ze " + num(t.ze_ohm_per_kft),
                "Table 9");
        std::string line = wire(t.wire);
        line += ": " + root3 + " x " + std::string(s.current_text);
        line += " x " + num(t.ze_ohm_per_kft) + " x " + kft;
        if (t.wire.sets > 1) {
            line += " / " + std::to_string(t.wire.sets);
        }
        line +=
            " = " + num(t.drop_volts) + " V " + (t.below_limit ? "< " : ">= ") + num(s.limit_volts);
        out.add(line, "drop rule");
        if (!t.covers_ampacity) {
            ampacity_line(out, t.wire, opts, "under", s.required);
        }
    }
}

namespace {

void protection_lines(lines& out, const circuit_result& c) {
    const auto rating = [&](const nec2023::rating_choice& choice, std::string_view what) {
        out.add(std::string(what) + ": " + percent(choice.exact, c) + " of " + amps(c) + " = " +
                    dec(choice.exact) + " A",
                "Table 430.52(C)(1)");
        out.add(std::string(what) + ": " + dec(choice.exact) + " A up to the standard " +
                    std::to_string(choice.rating_a) + " A",
                "240.6(A)");
    };
    rating(c.breaker, "Inverse time breaker");
    rating(c.fuse, "Dual element fuses");
    out.add("Disconnect: " + percent(c.disconnect, c) + " of " + amps(c) + " = " +
                dec(c.disconnect) + " A",
            "430.110(A)");
}

} // namespace

void egc_lines(lines& out, const nec2023::egc_sizing& g, std::uint16_t breaker_a) {
    out.add("EGC: breaker " + std::to_string(breaker_a) + " A, the " +
                std::to_string(g.table_rating_a) +
                " A row: " + std::string(nec2023::size_text(g.table_size)),
            "Table 250.122");
    if (g.enlarged) {
        out.add("Enlarged: " + std::to_string(nec2023::circular_mils(g.table_size)) + " x " +
                    std::to_string(g.chosen_cmil) + " / " + std::to_string(g.minimum_cmil) +
                    " cmil = " + std::to_string(g.required_cmil) +
                    " cmil: " + std::string(nec2023::size_text(g.uncapped)),
                "250.122(B)");
    }
    if (g.capped) {
        out.add("Capped at the phase conductor: " + std::string(nec2023::size_text(g.size)),
                "250.122(A)");
    }
    out.add("EGC: " + std::string(nec2023::size_text(g.size)) + " in each conduit",
            "Table 250.122");
}

void conduit_lines(lines& out, const nec2023::conduit_fill& f, const options& opts) {
    out.add("Fill: 3 x " + area(f.phase_area) + " + " + area(f.egc_area) + " = " +
                area(f.total_area),
            "Chapter 9 Table 5");
    const std::string kind(nec2023::conduit_name(opts.conduit));
    if (f.has_size_below) {
        out.add(std::string(f.size_below) + "\" " + kind + ": 40 % is " + area(f.fill40_below) +
                    ", under",
                "Chapter 9 Table 4");
    }
    // Named as the report names it: one conduit a set.
    out.add(text(nec2023::conduit_text(f)) + " " + kind + ": 40 % is " + area(f.fill40_area) +
                ", holds it",
            "Chapter 9 Table 4");
}

namespace {

void starter_line(lines& out, const circuit_result& c) {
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
                   std::uint16_t feet, const options& opts) {
    row_lines(out, rating, c);
    const conductor_search_view search{c.required_ampacity, c.row.current_text,
                                       c.minimum,           std::span(c.tried).first(c.tried_count),
                                       c.limit_volts,       opts.max_drop_pct,
                                       "drop limit"};
    conductor_lines(out, search, feet, opts);
    if (c.result != nec2023::outcome::ok) {
        out.add("No larger candidate", "Table 310.16");
        return;
    }
    out.add(num(c.drop_volts) + " V / " + num(c.limit_volts * 100.0 / opts.max_drop_pct) +
                " V = " + num(c.drop_percent) + " %",
            "drop rule");
    protection_lines(out, c);
    egc_lines(out, c.egc, c.breaker.rating_a);
    conduit_lines(out, c.conduit, opts);
    starter_line(out, c);
}

// Option 2's NEC report for the motor, from its first sentence on.
std::string nec_report(const nec_sized& sized) {
    string_sink report;
    const std::optional<stop> ended = write_option(report, sized, report_form::long_form, true);
    std::string written = report.text();
    if (ended) {
        written += ended->text;
    }
    return written;
}

} // namespace

std::string nec_working_text(const nec_sized& sized) {
    const float hp = sized.sized_motor_in.hp;
    const std::uint16_t feet = sized.sized_motor_in.feet;
    const options& opts = sized.opts;
    const nec2023::motor_result& r = sized.result;
    lines out;
    const std::string run = " at " + std::to_string(feet) + " ft";
    out.add("Working for " + exact(hp) + " hp" + run, "NEC 2023");
    out.add(column_name(opts) + " terminals, " + std::string(nec2023::conduit_name(opts.conduit)) +
                ", pf " + num(opts.pf) + ", drop under " + num(opts.max_drop_pct) + " %",
            "options");
    out.add("Minimum: " + exact(hp) + " hp" + run, "motor");
    circuit_lines(out, exact(hp) + " hp", r.minimum, feet, opts);
    if (r.minimum.result == nec2023::outcome::ok) {
        out.add("Future: the step above " + exact(hp) + " hp is " + num(r.future_hp) + " hp",
                "step-up rule");
        out.add("Future: " + num(r.future_hp) + " hp" + run, "motor");
        if (r.future.result == nec2023::outcome::future_not_in_table) {
            out.add(num(r.future_hp) + " hp: beyond the table, not sized", "Table 430.250");
        } else {
            circuit_lines(out, num(r.future_hp) + " hp", r.future, feet, opts);
        }
    }
    out.add("Results", "NEC report");
    out.add_report(nec_report(sized));
    return out.take();
}

} // namespace motor460
