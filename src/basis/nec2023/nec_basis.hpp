#pragma once

// The NEC basis, its menu line, and the motor it sized on one set of options.

#include "basis/basis.hpp"
#include "basis/nec2023/conditions_text.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/record_conditions.hpp"

namespace motor460 {

// The lines under the menu's first one: the basis and its options, each
// within 80 columns. Its room takes the longest conditions, the heading,
// each part's separator grown by a line end, and the line's own end.
using menu_line = nec2023::held_words<288>;
static_assert(std::string_view("Sizing by NEC 2023: ").size() + nec2023::longest_conditions() + 12 +
                  3 <=
              menu_line{}.chars.size());
menu_line nec_menu_line(const nec2023::options& opts);

// A motor sized by the NEC 2023 tables on one set of options.
class nec_sized final : public sized_motor {
public:
    expected<void> report(line_writer& out, report_form form, bool future) const override;
    [[nodiscard]] carried carried_after(bool future) const override;
    void fill(row_cells& cells) const override;
    using sized_motor::working;
    // With a nameplate current, the overload step too.
    [[nodiscard]] expected<sized_working> working(const record_inputs& inputs) const override;
    [[nodiscard]] std::vector<figure_name> figure_names() const override;

    nec2023::options opts;
    std::string_view conditions; // opts in the words of the basis column
    motor sized_motor_in;
    carried from;
    nec2023::motor_result result; // large: sized in place
};

class nec_basis final : public sizing_basis {
public:
    explicit nec_basis(const nec2023::options& opts);
    [[nodiscard]] const nec2023::options& options() const { return conditions_.base(); }
    // The motor size() last sized, on its record's conditions.
    [[nodiscard]] const nec_sized& last() const { return sized_; }
    [[nodiscard]] std::string_view menu_line() const override { return line_.view(); }
    const sized_motor& size(const motor& m, const carried& from) override;
    [[nodiscard]] std::span<const input_column> input_columns() const override;
    [[nodiscard]] std::span<const std::string_view>
    result_columns(std::span<const bool> present) const override;
    expected<void> read_record(const record_inputs& inputs, row_cells& cells) override;
    [[nodiscard]] expected<std::optional<std::string_view>>
    other_load(const record_inputs& inputs, std::string_view hp) const override;
    [[nodiscard]] std::span<const std::string_view> columns_added_later() const override;
    [[nodiscard]] std::vector<figure_name> figure_names() const override;
    // A record's conditions, for the next size() alone, and the overloads of
    // its nameplate current where it has one; or why the record cannot be
    // used.
    expected<std::optional<nec2023::decimal>> take_record(const record_inputs& inputs);

private:
    motor460::menu_line line_;
    nec2023::record_conditions conditions_;
    // The conditions of the record read last, for the next size() alone.
    nec2023::record_conditions::reading next_;
    nec_sized sized_;
};

} // namespace motor460
