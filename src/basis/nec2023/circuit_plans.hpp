#pragma once

// The NEC basis' circuit plans, one for each row of Table 430.250, and a
// motor sized from them.

#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/motor_current.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/protection.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motor460::nec2023 {

// What a circuit of one row of Table 430.250 comes to on one set of
// options before its length is known: the row, starter, protection,
// required ampacity and where its conductor search begins.
struct circuit_plan {
    circuit_result before_length;
    search_start start;
    egc_row grounding; // for the device egc_for names
};
circuit_plan plan_circuit(const motor_current_row& row, const options& opts);

// The plans of one set of options, each made when its row is first sized:
// a schedule sizes many motors of few rows.
class circuit_plans {
public:
    circuit_plans() = default;
    explicit circuit_plans(const options& opts) : opts_(opts), valid_(options_valid(opts)) {}
    [[nodiscard]] const options& opts() const { return opts_; }
    [[nodiscard]] bool valid() const { return valid_; } // options_valid(opts())
    // Plans of other options, none made yet.
    void reset(const options& opts) {
        opts_ = opts;
        valid_ = options_valid(opts);
        uses_.fill(0);
    }
    const circuit_plan& of(std::size_t row);

private:
    options opts_;
    bool valid_ = options_valid(options{});
    std::array<circuit_plan, motor_current_table.size()> plans_{};
    std::array<std::uint8_t, motor_current_table.size()> uses_{}; // up to 2
};

// size_motor on the plans' options; the result is the same.
void size_motor(float hp, std::uint16_t feet, circuit_plans& plans, motor_result& motor,
                motor_working* working = nullptr);

} // namespace motor460::nec2023
