// One motor sized by the NEC tables: the rating's row of Table 430.250, then
// the minimum and future circuits from their rows' plans.

#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/circuit_plans.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/count_below.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/starters.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <algorithm>
#include <cmath>

namespace motor460::nec2023 {

namespace {

constexpr std::size_t no_row = motor_current_table.size();

// The lookups below count the rows under a rating.
static_assert(rises(motor_current_table.size(),
                    [](std::size_t i) { return motor_current_table[i].hp; }));
static_assert(rises(starter_table.size(), [](std::size_t i) { return starter_table[i].upto_hp; }));

// The smallest row at or above the rating (a rating in range, not NaN); a
// rating between rows is sized as the next larger one.
std::size_t row_at(double hp) {
    return count_below(motor_current_table.size(), hp,
                       [](std::size_t i) { return motor_current_table[i].hp; });
}

std::string_view starter_for(double table_hp) {
    for (const starter_row& row : starter_table) {
        if (table_hp <= row.upto_hp) {
            return row.text;
        }
    }
    return {};
}

// The next NEMA step strictly above the rating.
// (The steps rise: counted without a branch on the rating.)
double step_above(double hp) {
    std::size_t at = 0;
    for (const starter_row& row : starter_table) {
        at += hp >= row.upto_hp ? 1U : 0U;
    }
    return starter_table[std::min(at, starter_table.size() - 1)].upto_hp;
}

void size_circuit(double hp, std::uint16_t feet, const circuit_plan& plan, const options& opts,
                  circuit_result& circuit, search_working* working) {
    circuit = plan.before_length;
    circuit.row.raised = hp < circuit.row.hp;
    circuit.disconnect_hp = hp;
    search_conductor(circuit, feet, opts, plan.start, working);
    if (circuit.result != outcome::ok) {
        return;
    }
    circuit.egc = size_egc(plan.grounding, circuit.minimum.wire, circuit.chosen.wire);
    circuit.conduit = fill_conduit(circuit.chosen.wire, circuit.egc.size, opts.conduit, opts.wire);
}

// `plan_of(i)`: the plan of the table's row i on `opts`.
template <typename Plans>
void size_with(float hp, std::uint16_t feet, const options& opts, bool valid, const Plans& plan_of,
               motor_result& motor, motor_working* working) {
    if (working != nullptr) {
        *working = {};
    }
    const double rating = hp;
    outcome refused = outcome::ok;
    if (!valid) {
        refused = outcome::options_out_of_range;
    } else if (!(rating >= 0.0 && rating <= largest_table_hp)) {
        refused = outcome::hp_out_of_range;
    }
    if (refused != outcome::ok) {
        motor = {};
        motor.result = refused;
        motor.minimum.result = refused;
        motor.future.result = refused;
        return;
    }
    // Each part is written whole below: the result is not cleared first.
    motor.result = outcome::ok;
    const std::size_t row = row_at(rating);
    size_circuit(rating, feet, plan_of(row), opts, motor.minimum,
                 working != nullptr ? &working->minimum : nullptr);
    // From the row the motor is sized as, not its rating: between rows that
    // row is often the next step's own, and the future its circuit again.
    motor.future_hp = step_above(motor_current_table.at(row).hp);
    const std::size_t future_row = row_at(motor.future_hp);
    if (future_row == no_row) {
        motor.future = {};
        motor.future.result = outcome::future_not_in_table;
        return;
    }
    size_circuit(motor.future_hp, feet, plan_of(future_row), opts, motor.future,
                 working != nullptr ? &working->future : nullptr);
}

} // namespace

bool options_valid(const options& opts) {
    return opts.pf >= pf_min && opts.pf <= pf_max && opts.max_drop_pct > max_drop_pct_above &&
           opts.max_drop_pct <= max_drop_pct_max &&
           index_of(opts.terminals) < terminal_columns.size() &&
           index_of(opts.conduit) < conduit_kinds.size() &&
           index_of(opts.breaker) < breaker_types.size() &&
           index_of(opts.fuse) < fuse_types.size() &&
           index_of(opts.design) < motor_designs.size() && index_of(opts.metal) < metals.size() &&
           index_of(opts.wire) < insulations.size() && ambient_valid(opts.ambient);
}

motor_result size_motor(float hp, std::uint16_t feet, const options& opts) {
    motor_result motor;
    size_motor(hp, feet, opts, motor);
    return motor;
}

void size_motor(float hp, std::uint16_t feet, const options& opts, motor_result& motor,
                motor_working* working) {
    circuit_plan plan;
    const auto plan_of = [&](std::size_t row) -> const circuit_plan& {
        plan = plan_circuit(motor_current_table[row], opts);
        return plan;
    };
    size_with(hp, feet, opts, options_valid(opts), plan_of, motor, working);
}

void size_motor(float hp, std::uint16_t feet, circuit_plans& plans, motor_result& motor,
                motor_working* working) {
    const auto plan_of = [&](std::size_t row) -> const circuit_plan& { return plans.of(row); };
    size_with(hp, feet, plans.opts(), plans.valid(), plan_of, motor, working);
}

circuit_plan plan_circuit(const motor_current_row& row, const options& opts) {
    circuit_plan plan;
    circuit_result& c = plan.before_length;
    c.row = {row.hp, row.hp_text, false, row.tenths_a, row.current_text};
    c.starter = starter_for(row.hp);
    size_protection(c, opts);
    c.required_ampacity = percent_of({row.tenths_a, 1}, conductor_percent);
    plan.start = start_of({c.required_ampacity, {row.tenths_a, 1}, 0, opts.max_drop_pct}, opts);
    plan.grounding = egc_row_for(c.egc_for.larger(), opts.metal);
    return plan;
}

const circuit_plan& circuit_plans::of(std::size_t row) {
    std::uint8_t& uses = uses_.at(row);
    if (uses == 0) {
        plans_.at(row) = plan_circuit(motor_current_table.at(row), opts_);
    }
    // A row sized again is likely sized many times: its stairs are worth
    // their making then.
    if (uses == 1) {
        add_stairs(plans_.at(row).start, opts_);
    }
    uses = uses < 2 ? static_cast<std::uint8_t>(uses + 1) : uses;
    return plans_.at(row);
}

} // namespace motor460::nec2023
