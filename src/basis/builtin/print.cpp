// The built-in basis' working: the row, band or bound each step of the chain
// took, then option 2's report.

#include "basis/builtin/print.hpp"

#include "basis/builtin/reports.hpp"
#include "basis/builtin/tables.hpp"
#include "basis/working_lines.hpp"
#include "console/string_sink.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace motor460 {

namespace {

using explain::exact;
using explain::lines;
using explain::num;

enum class current_basis : std::uint8_t {
    table_row,     // the rating's whole part has a row of fla_table
    band,          // rating x the factor of its band
    between_bands, // no band holds: the current of fla_table's first row
};

// Worked out again from the stored record, since the chain keeps the amperes but not which row or
// band gave them.
struct current_step {
    current_basis basis = current_basis::table_row;
    std::size_t index = 0; // fla_table row, or fla_bands band
    float amperes = 0.0F;  // as the chain stored it
};

// Which row or band fla_calc took for the circuit's rating.
current_step current_of(const circuit_steps& s) {
    current_step step;
    if (!s.fla_done) {
        return step;
    }
    const circuit& c = s.record;
    const double hp = c.motor_hp;
    step.amperes = c.motor_fla;
    // Rows match on the whole part and go before the bands, as in fla_calc. 10.7 hp truncates to
    // 10 and takes the 10 hp row, although the band above 10 holds it too; 12 hp has no row and
    // falls to that band, at 12 x 1.36.
    const double whole = std::trunc(hp);
    for (std::size_t i = 0; i < fla_table.size(); ++i) {
        if (static_cast<double>(fla_table[i].hp) == whole) {
            step.index = i;
            return step;
        }
    }
    for (std::size_t i = 0; i < fla_bands.size(); ++i) {
        if (band_holds(fla_bands[i], hp)) {
            step.basis = current_basis::band;
            step.index = i;
            return step;
        }
    }
    // 9.5 hp ends here: its whole part 9 has no row, one band stops at 9 and the next starts above
    // 10.
    step.basis = current_basis::between_bands;
    return step;
}

std::string hp_text(float hp) {
    return exact(hp) + " hp";
}

std::string amps(float value) {
    return exact(value) + " A";
}

// An infinite bound is left out of the text, so the six bands read like "up to 3 hp", "above 3, up
// to 9 hp", "above 10, below 30 hp" and "above 125 hp". The first branch doesn't look at
// upper_included; its wording fits because the band without a lower bound includes its upper one.
std::string band_range(const fla_band& band) {
    if (band.above == -no_bound) {
        return "up to " + num(band.upper) + " hp";
    }
    if (band.upper == no_bound) {
        return "above " + num(band.above) + " hp";
    }
    return "above " + num(band.above) + (band.upper_included ? ", up to " : ", below ") +
           num(band.upper) + " hp";
}

void current_lines(lines& out, const circuit_steps& s) {
    const current_step current = current_of(s);
    const float hp = s.record.motor_hp;
    const float amperes = current.amperes;
    switch (current.basis) {
    case current_basis::table_row: {
        const fla_row& row = fla_table.at(current.index);
        out.add(hp_text(hp) + ": the " + num(row.hp) + " hp row, " + amps(amperes),
                "full-load current table");
        return;
    }
    case current_basis::band: {
        const fla_band& band = fla_bands.at(current.index);
        out.add(hp_text(hp) + ", " + band_range(band) + ": " + exact(hp) + " x " +
                    num(band.factor) + " = " + amps(amperes),
                "current bands");
        return;
    }
    case current_basis::between_bands:
        break;
    }
    // The band and row positions are fixed here by number; a static_assert beside the tables pins
    // them to 9, 10 and the 10 hp row, so reordering the data stops the build instead of changing
    // this sentence.
    out.add(hp_text(hp) + ", between " + num(fla_bands[1].upper) + " and " +
                num(fla_bands[2].above) + " hp: the " + num(fla_table[0].hp) + " hp row, " +
                amps(amperes),
            "full-load current table");
}

void conductor_lines(lines& out, const circuit_steps& s) {
    out.add(num(ampacity_factor * 100) + " % of " + amps(current_of(s).amperes) + " = " +
                num(s.ampacity) + " A, " + std::to_string(s.required) + " A whole",
            "ampacity rule");
    // run_chain writes first_wire only after min_size succeeds, and catalogue indices start at 1,
    // so 0 means that no row was chosen. circuit_lines makes the same test to end there.
    if (s.first_wire == 0) {
        out.add("No bound covers " + std::to_string(s.required) + " A", "conductor catalogue");
        return;
    }
    // The bound is dereferenced without a test, so this must be called only for rows that have
    // one. The chosen row was picked by its bound, and the table checks let only the last rows go
    // without, so the row before it has one too.
    const auto bound_line = [&](std::uint16_t index, std::string_view verdict) {
        const wire_row& row = wire_at(index);
        out.add(std::string(row.designation) + ": bound " + std::to_string(*row.ampacity_bound) +
                    " A, " + std::string(verdict) + " " + std::to_string(s.required) + " A",
                "conductor catalogue");
    };
    // The row just below shows why a smaller conductor wouldn't do: 10 hp needs 14 x 1.25 = 17.5
    // A, so 14awg (15 A) is under and 12awg (20 A) covers. The first row has no neighbour, and
    // wire_at(0) would index outside the table.
    if (s.first_wire > first_wire_index) {
        bound_line(static_cast<std::uint16_t>(s.first_wire - 1U), "under");
    }
    bound_line(s.first_wire, "covers");
}

void drop_lines(lines& out, const circuit_steps& s) {
    const std::string factor = num(three_phase_factor);
    const std::string limit = num(drop_limit_volts);
    out.add("Drop: A x ft/1000 x ohms per 1000 ft x " + factor + " / sets", "drop rule");
    const float amperes = current_of(s).amperes;
    // Only the first `count` entries belong to this circuit: size_circuit resets the count but
    // leaves the array as it was.
    for (std::size_t i = 0; i < s.drops.count; ++i) {
        const drop_step& step = s.drops.tried.at(i);
        const wire_row& row = wire_at(step.wire_index);
        // The stored float is widened to compare with the double limit, and a drop equal to the
        // limit counts as over. With 14 A over 500 ft, 12awg gives 14 x 0.5 x 1.7 x 1.732 = 20.61
        // V, over, and 10awg 13.34 V, under.
        const bool under = static_cast<double>(step.volts) < drop_limit_volts;
        std::string text = std::string(row.designation) + ": " + exact(amperes) + " x " +
                           exact(s.drops.kft) + " x " + num(row.ohms_per_kft) + " x " + factor;
        if (row.sets != 1) {
            text += " / " + std::to_string(row.sets);
        }
        text += " = " + exact(step.volts) + " V " + (under ? "< " : ">= ") + limit;
        out.add(text, "drop rule");
    }
}

// The drop in percent, then the starter and conduit rows of a sized circuit.
void result_lines(lines& out, const circuit_steps& s) {
    const circuit& c = s.record;
    out.add(exact(c.flvd_volts) + " V / " + num(volts_per_percent) + " = " + exact(c.flvd_percent) +
                " % of " + num(volts_per_percent * 100) + " V",
            "drop rule");
    // The band is the count of bounds exceeded, so the rating must not be above the last one, 600
    // hp, for the row to exist. 12 hp exceeds 5 and 10, giving band 2: above 10, up to 25 hp, Nema
    // 2.
    const std::size_t band = starter_band(c.motor_hp);
    const starter_row& row = starter_table.at(band);
    const std::string range =
        band == 0 ? "up to " : "above " + num(starter_table.at(band - 1).upper_hp) + ", up to ";
    out.add(hp_text(c.motor_hp) + ", " + range + num(row.upper_hp) +
                " hp: " + std::string(row.text),
            "starter table");
    out.add(std::string(c.wire_text.data()) + ", row " + std::to_string(c.wire_index) + ": " +
                std::string(c.conduit_text.data()) + "\" conduit",
            "conduit table");
}

// Follows the chain's own order and ends where the chain ended, so no line quotes a figure that
// was not reached.
void circuit_lines(lines& out, const circuit_steps& s) {
    current_lines(out, s);
    conductor_lines(out, s);
    if (s.first_wire == 0) {
        return;
    }
    drop_lines(out, s);
    // The starter and conduit texts are complete only when the whole chain ended ok; result_lines
    // must not run before this test.
    if (s.end != chain_end::ok) {
        out.add("No larger conductor", "conductor catalogue");
        return;
    }
    result_lines(out, s);
}

} // namespace

std::string builtin_working(const motor_sizing& w) {
    lines out;
    const std::string run = " at " + std::to_string(w.feet) + " ft";
    out.add("Working for " + hp_text(w.hp) + run, "built-in basis");
    out.add("Minimum: " + hp_text(w.minimum.record.motor_hp) + run, "motor");
    circuit_lines(out, w.minimum);
    if (w.has_future) {
        // The starter_table row whose bound the future rating is.
        std::size_t future_row = 0;
        // future_hp stored the bound as a float, so each bound is narrowed the same way before the
        // exact comparison. A 10 hp motor was raised to 25, which finds row 2.
        for (std::size_t i = 0; i < starter_table.size(); ++i) {
            if (static_cast<float>(starter_table[i].upper_hp) == w.future.record.motor_hp) {
                future_row = i;
            }
        }
        const starter_row& step = starter_table.at(future_row);
        out.add("Future: the step above " + hp_text(w.hp) + " is " + num(step.upper_hp) +
                    " hp, the " + std::string(step.text) + " bound",
                "step-up rule");
        out.add("Future: " + hp_text(w.future.record.motor_hp) + run, "motor");
        circuit_lines(out, w.future);
    }
    out.add("Results", "option 2");
    string_sink report;
    line_writer report_lines(report, "\n");
    if (w.minimum.end == chain_end::ok) {
        write_builtin_report(report_lines, w.minimum.record, report_form::long_form, false);
    }
    if (w.has_future && w.future.end == chain_end::ok) {
        write_builtin_report(report_lines, w.future.record, report_form::long_form, true);
    }
    out.add_report(report.text());
    // The future runs only after the minimum was sized, so the last circuit run holds the refusal.
    // If the future fails, the minimum's report still stands and the refusal follows it.
    const chain_end end = w.has_future ? w.future.end : w.minimum.end;
    if (end != chain_end::ok) {
        out.add_report(refusal_for(end).words());
    }
    return out.take();
}

} // namespace motor460
