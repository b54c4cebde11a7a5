#pragma once

// The built-in basis, which sizes by the program's own tables and factors,
// and the motor it sized.

#include "basis/basis.hpp"
#include "basis/builtin/sizing.hpp"

namespace motor460 {

class builtin_sized final : public sized_motor {
public:
    expected<void> report(line_writer& out, report_form form, bool future) const override;
    [[nodiscard]] carried carried_after(bool future) const override;
    void fill(row_cells& cells) const override;
    using sized_motor::working;
    // The built-in basis reads no input columns.
    [[nodiscard]] expected<sized_working> working(const record_inputs& inputs) const override;
    [[nodiscard]] std::vector<figure_name> figure_names() const override;

    // Public because builtin_basis::size() has it filled in place; every method here reads from
    // it.
    motor_sizing sizing;
};

class builtin_basis final : public sizing_basis {
public:
    [[nodiscard]] std::string_view menu_line() const override { return {}; }
    const sized_motor& size(const motor& m, const carried& from) override;
    [[nodiscard]] std::span<const input_column> input_columns() const override { return {}; }
    [[nodiscard]] std::span<const std::string_view>
    result_columns(std::span<const bool> present) const override;
    expected<void> read_record(const record_inputs& inputs, row_cells& cells) override;
    [[nodiscard]] std::vector<figure_name> figure_names() const override;

private:
    builtin_sized sized_;
};

} // namespace motor460
