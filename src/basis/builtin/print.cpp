#include "basis/builtin/print.hpp"

#include "basis/builtin/long_results.hpp"
#include "basis/builtin/tables.hpp"
#include "console/memory_console.hpp"
#include "explain/text_lines.hpp"

#include <cstddef>
#include <string_view>

namespace motor460::explain {

namespace {

std::string hp_text(float hp) {
    return exact(hp) + " hp";
}

std::string amps(float value) {
    return exact(value) + " A";
}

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
    const float amperes = s.current.amperes;
    switch (s.current.basis) {
    case current_basis::table_row: {
        const fla_row& row = fla_table.at(s.current.index);
        out.add(hp_text(s.hp) + ": the " + num(row.hp) + " hp row, " + amps(amperes),
                "full-load current table");
        return;
    }
    case current_basis::band: {
        const fla_band& band = fla_bands.at(s.current.index);
        out.add(hp_text(s.hp) + ", " + band_range(band) + ": " + exact(s.hp) + " x " +
                    num(band.factor) + " = " + amps(amperes),
                "current bands");
        return;
    }
    case current_basis::between_bands:
        break;
    }
    out.add(hp_text(s.hp) + ", between " + num(fla_bands[1].upper) + " and " +
                num(fla_bands[2].above) + " hp: the " + num(fla_table[0].hp) + " hp row, " +
                amps(amperes),
            "full-load current table");
}

void conductor_lines(lines& out, const circuit_steps& s) {
    out.add(num(ampacity_factor * 100) + " % of " + amps(s.current.amperes) + " = " +
                num(s.ampacity) + " A, " + std::to_string(s.required) + " A whole",
            "ampacity rule");
    if (s.first_wire == 0) {
        out.add("No bound covers " + std::to_string(s.required) + " A", "conductor catalogue");
        return;
    }
    const auto bound_line = [&](std::uint16_t index, std::string_view verdict) {
        const wire_row& row = wire_at(index);
        out.add(std::string(row.designation) + ": bound " + std::to_string(*row.ampacity_bound) +
                    " A, " + std::string(verdict) + " " + std::to_string(s.required) + " A",
                "conductor catalogue");
    };
    if (s.first_wire > first_wire_index) {
        bound_line(static_cast<std::uint16_t>(s.first_wire - 1U), "under");
    }
    bound_line(s.first_wire, "covers");
}

void drop_lines(lines& out, const circuit_steps& s) {
    const std::string factor = num(three_phase_factor);
    const std::string limit = num(drop_limit_volts);
    out.add("Drop: A x ft/1000 x ohms per 1000 ft x " + factor + " / sets", "drop rule");
    for (std::size_t i = 0; i < s.tried_count; ++i) {
        const drop_step& step = s.tried.at(i);
        const wire_row& row = wire_at(step.wire_index);
        const bool under = static_cast<double>(step.volts) < drop_limit_volts;
        std::string text = std::string(row.designation) + ": " + exact(s.current.amperes) + " x " +
                           exact(s.kft) + " x " + num(row.ohms_per_kft) + " x " + factor;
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
    const starter_row& row = starter_table.at(s.starter_row);
    const std::string range =
        s.starter_row == 0
            ? "up to "
            : "above " + num(starter_table.at(s.starter_row - 1).upper_hp) + ", up to ";
    out.add(hp_text(s.hp) + ", " + range + num(row.upper_hp) + " hp: " + std::string(row.text),
            "starter table");
    out.add(std::string(c.wire_text.data()) + ", row " + std::to_string(c.wire_index) + ": " +
                std::string(c.conduit_text.data()) + "\" conduit",
            "conduit table");
}

void circuit_lines(lines& out, const circuit_steps& s) {
    current_lines(out, s);
    conductor_lines(out, s);
    if (s.first_wire == 0) {
        return;
    }
    drop_lines(out, s);
    if (s.stopped) {
        out.add("No larger conductor", "conductor catalogue");
        return;
    }
    result_lines(out, s);
}

} // namespace

std::string working_text(const working& w) {
    lines out;
    const std::string run = " at " + std::to_string(w.feet) + " ft";
    out.add("Working for " + hp_text(w.hp) + run, "built-in basis");
    out.add("Minimum: " + hp_text(w.minimum.hp) + run, "motor");
    circuit_lines(out, w.minimum);
    if (w.has_future) {
        const starter_row& step = starter_table.at(w.future_row);
        out.add("Future: the step above " + hp_text(w.hp) + " is " + num(step.upper_hp) +
                    " hp, the " + std::string(step.text) + " bound",
                "step-up rule");
        out.add("Future: " + hp_text(w.future.hp) + run, "motor");
        circuit_lines(out, w.future);
    }
    out.add("Results", "option 2");
    memory_console report("");
    if (!w.minimum.stopped) {
        write_minimum_results(report, w.minimum.record);
    }
    if (w.has_future && !w.future.stopped) {
        write_future_results(report, w.future.record);
    }
    out.add_report(report.out());
    const std::optional<stop>& stopped = w.has_future ? w.future.stopped : w.minimum.stopped;
    if (stopped) {
        out.add_report(stopped->text);
    }
    return out.take();
}

} // namespace motor460::explain
