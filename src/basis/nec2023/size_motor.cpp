#include "basis/nec2023/ambient.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/conduit.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/protection.hpp"
#include "basis/nec2023/starters.hpp"
#include "basis/nec2023/terminal_columns.hpp"

#include <cmath>

namespace motor460::nec2023 {

namespace {

// The smallest row at or above the rating; a rating between rows is sized as
// the next larger one.
const motor_current_row* row_for(double hp) {
    for (const motor_current_row& row : motor_current_table) {
        if (hp <= row.hp) {
            return &row;
        }
    }
    return nullptr;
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
double step_above(double hp) {
    for (const starter_row& row : starter_table) {
        if (hp < row.upto_hp) {
            return row.upto_hp;
        }
    }
    return starter_table.back().upto_hp;
}

// Into the motor's own (cleared) result: a circuit is not small.
void size_circuit(double hp, std::uint16_t feet, const options& opts, circuit_result& circuit,
                  search_working* working) {
    const motor_current_row* row = row_for(hp);
    if (row == nullptr) {
        circuit.result = outcome::future_not_in_table;
        return;
    }
    circuit.row = {row->hp, row->hp_text, hp < row->hp, row->tenths_a, row->current_text};
    circuit.starter = starter_for(row->hp);
    size_protection(circuit, opts);
    search_conductor(circuit, feet, opts, working);
    if (circuit.result != outcome::ok) {
        return;
    }
    circuit.egc =
        size_egc(circuit.egc_for.larger(), circuit.minimum.wire, circuit.chosen.wire, opts.metal);
    circuit.conduit = fill_conduit(circuit.chosen.wire, circuit.egc.size, opts.conduit, opts.wire);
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
    motor = {};
    if (working != nullptr) {
        *working = {};
    }
    const double rating = hp;
    outcome refused = outcome::ok;
    if (!options_valid(opts)) {
        refused = outcome::options_out_of_range;
    } else if (!(rating >= 0.0 && rating <= largest_table_hp)) {
        refused = outcome::hp_out_of_range;
    }
    if (refused != outcome::ok) {
        motor.result = refused;
        motor.minimum.result = refused;
        motor.future.result = refused;
        return;
    }
    size_circuit(rating, feet, opts, motor.minimum,
                 working != nullptr ? &working->minimum : nullptr);
    motor.future_hp = step_above(rating);
    size_circuit(motor.future_hp, feet, opts, motor.future,
                 working != nullptr ? &working->future : nullptr);
}

} // namespace motor460::nec2023
