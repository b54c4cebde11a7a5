/*
 * Each size() call runs the sizing into one motor_sizing, and the other methods only read it:
 * stop_of() says whether a circuit can be reported, then write_report(), fill() and working() turn
 * the stored steps into text or cells. The future circuit counts only when has_future is set.
 */
#include "basis/builtin/builtin_basis.hpp"

#include "basis/builtin/print.hpp"
#include "basis/builtin/record_texts.hpp"
#include "basis/builtin/reports.hpp"
#include "basis/builtin/results.hpp"
#include "basis/figure_names.hpp"

namespace motor460 {

std::optional<stop> builtin_sized::stop_of(bool future) const {
    const circuit_steps& c = future ? sizing.future : sizing.minimum;
    // Without a future circuit there is always a stop, taken from the motor's own circuit: if that
    // ended ok, it has status 0 and no text.
    if (future && !sizing.has_future) {
        return stop_for(sizing.minimum.end);
    }
    if (c.end != chain_end::ok) {
        return stop_for(c.end);
    }
    return std::nullopt;
}

void builtin_sized::write_report(byte_sink& out, report_form form, bool future) const {
    write_builtin_report(out, (future ? sizing.future : sizing.minimum).record, form, future);
}

carried builtin_sized::carried_after(bool future) const {
    // With no future circuit the motor's own drop is carried, so the next search never starts from
    // an unsized record.
    return {(future && sizing.has_future ? sizing.future : sizing.minimum).record.flvd_volts};
}

void builtin_sized::fill(row_cells& cells) const {
    fill_builtin_row(sizing, cells);
}

working_text builtin_sized::working(const record_inputs& /*inputs*/) const {
    // The later circuit decides the status; only the floating-point ends make it fp_stop_status.
    const chain_end end = sizing.has_future ? sizing.future.end : sizing.minimum.end;
    return {builtin_working(sizing), end == chain_end::ok ? 0 : stop_for(end).status, {}};
}

std::vector<figure_name> builtin_sized::figure_names() const {
    const record_texts texts(sizing.minimum.record);
    std::vector<figure_name> names;
    name_circuit(names, texts.view());
    name_drop(names);
    return names;
}

const sized_motor& builtin_basis::size(const motor& m, const carried& from) {
    size_builtin(m.hp, m.feet, from.drop, sized_.sizing);
    return sized_;
}

std::span<const std::string_view>
builtin_basis::result_columns(std::span<const bool> /*present*/) const {
    return builtin_columns;
}

std::string_view builtin_basis::read_record(const record_inputs& /*inputs*/, row_cells& /*cells*/) {
    return {};
}

} // namespace motor460
