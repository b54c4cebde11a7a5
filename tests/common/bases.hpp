#pragma once

// The sizing bases as the tests use them, made as the command line makes
// them, and the schedule's cells of one record.

#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/record.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460_test {

inline std::unique_ptr<motor460::sizing_basis> builtin_basis() {
    return std::make_unique<motor460::builtin_basis>();
}

inline std::unique_ptr<motor460::sizing_basis>
nec_basis(const motor460::nec2023::options& opts = {}) {
    return std::make_unique<motor460::nec_basis>(opts);
}

// One record's result cells and column names, as the schedule writes them.
struct sized_row {
    std::vector<std::string_view> names;
    std::vector<std::string> columns;
    bool error = false;

    [[nodiscard]] std::string column(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return columns.at(i);
            }
        }
        return "(no column " + std::string(name) + ")";
    }
};

// A record of a schedule with the motor's fields and, on the NEC basis, a
// nameplate current and service factor where `nameplate` is set.
inline sized_row size_row(motor460::sizing_basis& basis, std::string_view hp, std::string_view feet,
                          bool decimal_comma = false,
                          const std::vector<std::string_view>& inputs = {}) {
    const std::size_t input_count = basis.input_columns().size();
    std::vector<std::string_view> values(input_count);
    const auto present = std::make_unique<bool[]>(input_count);
    for (std::size_t i = 0; i < input_count && i < inputs.size(); ++i) {
        values[i] = inputs[i];
        present[i] = true;
    }
    const std::span<const bool> shown(present.get(), input_count);
    const motor460::record_fields record{hp, feet, decimal_comma, {shown, values}};
    motor460::row_cells cells;
    static_cast<void>(motor460::size_record(basis, record, cells));
    sized_row row;
    const auto names = basis.result_columns(shown);
    row.names.assign(names.begin(), names.end());
    for (const std::string_view cell : cells.written()) {
        row.columns.emplace_back(cell);
    }
    row.error = cells.error();
    return row;
}

} // namespace motor460_test
