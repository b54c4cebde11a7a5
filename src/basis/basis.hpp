#pragma once

// What a sizing basis is, for every front end: a basis sizes one motor once
// into a value that holds both circuits, and the front end prints from that
// value. The front ends know no basis but through this.

#include "basis/row_cells.hpp"
#include "text/refusal.hpp"
#include "text/writer.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// The motor as the prompts or the field readers give it.
struct motor {
    float hp = 0.0F;
    std::uint16_t feet = 0;
};

// What one sizing leaves for the next in a dialogue: the built-in basis
// starts its drop search from the drop the last calculation ended on.
struct carried {
    float drop = 0.0F;
};

enum class report_form : std::uint8_t { long_form, short_form };

// Why a circuit that no conductor of the catalogue can carry is not
// reported, on every basis: the one refusal a motor in range can meet.
inline constexpr std::string_view conductor_too_large = "Error! Required conductor size too large!";

// A sized motor's working, one step a line; where a circuit could not be
// reported, the kind of its refusal (the working then ends in its words).
struct sized_working {
    std::string text;
    std::optional<refusal_kind> ended;
};

// A figure of a sized motor as a person reads it: its name in the words of
// the conditions the motor was sized on ("PVC conduit", "Breaker, inverse
// time, at most (A)"), and the result columns that hold it for the motor's
// own circuit and for the future's (empty when the future has none).
struct figure_name {
    std::string label;
    std::string_view column;
    std::string_view future_column;
};

// One record's values of a basis' input columns, in their order.
struct record_inputs {
    std::span<const bool> present;            // which the header has
    std::span<const std::string_view> values; // this record's, empty where absent
};

// One motor as one basis sized it: the motor's own circuit and the future
// upgrade's, with every step of the working.
class sized_motor {
public:
    sized_motor() = default;
    sized_motor(const sized_motor&) = delete;
    sized_motor& operator=(const sized_motor&) = delete;
    sized_motor(sized_motor&&) = delete;
    sized_motor& operator=(sized_motor&&) = delete;
    virtual ~sized_motor() = default;

    // A circuit's report lines, or, writing nothing, why the circuit cannot
    // be reported.
    virtual expected<void> report(line_writer& out, report_form form, bool future) const = 0;
    // What a dialogue carries on once the circuit has been reported.
    [[nodiscard]] virtual carried carried_after(bool future) const = 0;
    // The basis's result cells of the motor, the record's own cells (see
    // sizing_basis::read_record) left as they are.
    virtual void fill(row_cells& cells) const = 0;
    [[nodiscard]] expected<sized_working> working() const { return working(record_inputs{}); }
    // The same with the steps the motor's input values add (the NEC basis'
    // overloads from a nameplate current), or why those cannot be used.
    [[nodiscard]] virtual expected<sized_working> working(const record_inputs& inputs) const = 0;
    // The figures a glance wants, in that order, named by the reports' texts.
    [[nodiscard]] virtual std::vector<figure_name> figure_names() const = 0;
};

// A column a schedule may carry for a basis beyond the motor's.
struct input_column {
    std::string_view name;                    // as a header names it: "nameplate_a"
    std::string_view what;                    // for the messages: "nameplate current"
    std::span<const std::string_view> also{}; // other names users write: "fla"
    std::string_view option{}; // the command line's option that names it instead, if any
    // A condition of the sizing: a basis that does not read it refuses a
    // schedule that has it rather than leave it unread.
    bool condition = false;
    // --explain's option that gives its value for one motor ("--nameplate"),
    // and the explain option it goes with, if any ("--sf" goes with
    // "--nameplate").
    std::string_view explain_option{};
    std::string_view explain_needs{};
    // The units a heading may give after the name, in unit_form ("c", "f");
    // with `unit_on_values` a bare value is in its heading's unit ("Ambient
    // (F)" with 113 is 113F), and a value in another is refused.
    std::span<const std::string_view> units{};
    bool unit_on_values = false;
    // A number, which takes the list's decimal comma.
    bool number = false;
    // Words of a heading that looks like this column's without naming it
    // ("cable" for the metal), and what a value is, for the line that says so.
    std::span<const std::string_view> hints{};
    std::string (*takes)() = nullptr;
};

// A condition column of a basis not chosen, which the chosen one would leave
// unread: a schedule that has it is refused.
struct refused_column {
    input_column column;
    std::string_view code; // the basis that reads it
};

class sizing_basis {
public:
    sizing_basis() = default;
    sizing_basis(const sizing_basis&) = delete;
    sizing_basis& operator=(const sizing_basis&) = delete;
    sizing_basis(sizing_basis&&) = delete;
    sizing_basis& operator=(sizing_basis&&) = delete;
    virtual ~sizing_basis() = default;

    // The line the menu writes under its first, with its line end; empty for
    // none.
    [[nodiscard]] virtual std::string_view menu_line() const = 0;

    // Sizes the motor, both circuits. The value lives until the next call.
    virtual const sized_motor& size(const motor& m, const carried& from) = 0;

    // The schedule's part: the other input columns the basis reads, the
    // result columns it adds given which of those the header has, and the
    // record's own cells from those inputs, or why the record cannot be used.
    // The next size() sizes on the conditions of the record read last.
    [[nodiscard]] virtual std::span<const input_column> input_columns() const = 0;
    [[nodiscard]] virtual std::span<const std::string_view>
    result_columns(std::span<const bool> present) const = 0;
    virtual expected<void> read_record(const record_inputs& inputs, row_cells& cells) = 0;
    // A record that is not a motor but a load the basis knows (a heater of
    // a feeder's): the words of its result cell, its figures left empty;
    // nothing for a motor; or why the record cannot be used.
    [[nodiscard]] virtual expected<std::optional<std::string_view>>
    other_load(const record_inputs& inputs, std::string_view hp) const {
        static_cast<void>(inputs);
        static_cast<void>(hp);
        return std::optional<std::string_view>{};
    }
    // The result columns a file sized before they were added lacks: it is
    // a sized file all the same.
    [[nodiscard]] virtual std::span<const std::string_view> columns_added_later() const {
        return {};
    }
    // The figures' names on the basis' own conditions, as a schedule's
    // records read without conditions of their own are sized.
    [[nodiscard]] virtual std::vector<figure_name> figure_names() const = 0;
};

} // namespace motor460
