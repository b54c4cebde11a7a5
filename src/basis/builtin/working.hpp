#pragma once

#include "basis/builtin/circuit.hpp"
#include "basis/builtin/stop.hpp"
#include "basis/builtin/tables.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace motor460::explain {

// How the sizing of option 2 found each figure for one motor, by the
// program's own tables: the steps as values, for any page that prints them.

enum class current_basis : std::uint8_t {
    table_row,     // the rating's whole part has a row of fla_table
    band,          // rating x the factor of its band
    between_bands, // no band holds: the current of fla_table's first row
};

struct current_step {
    current_basis basis = current_basis::table_row;
    std::size_t index = 0; // fla_table row, or fla_bands band
    float amperes = 0.0F;  // as the chain stored it
};

// One conductor the voltage drop was formed for, in the order tried.
struct drop_step {
    std::uint16_t wire_index = 0;
    float volts = 0.0F; // as stored: the limit is compared with this
};

// One circuit: the motor's own rating, or the future one.
struct circuit_steps {
    float hp = 0.0F;
    current_step current;
    double ampacity = 0.0;        // 125 % of the current
    std::uint16_t required = 0;   // the same in whole amperes, as the catalogue is read
    std::uint16_t first_wire = 0; // the first catalogue row whose bound covers it
    float kft = 0.0F;             // the run in thousands of feet
    double amp_kft = 0.0;         // current x kft, the drop's first product
    std::array<drop_step, wire_table.size()> tried{};
    std::size_t tried_count = 0;
    std::size_t starter_row = 0; // of starter_table (sized only)
    std::optional<stop> stopped; // the chain's stop, when it did not finish
    circuit record;              // what the chain left: the report's figures
};

struct working {
    float hp = 0.0F;
    std::uint16_t feet = 0;
    circuit_steps minimum;
    bool has_future = false;    // the minimum was sized
    std::size_t future_row = 0; // the starter_table row whose bound is the future rating
    circuit_steps future;
};

// The working of option 2 for a motor in range (0 to 500 hp, 10 to 5000 ft).
working explain_sizing(float hp, std::uint16_t feet);

} // namespace motor460::explain
