// The built-in basis: a motor sized by the program's own tables, and its
// reports, cells, working and figure names.

#include "basis/builtin/builtin_basis.hpp"

#include "basis/builtin/print.hpp"
#include "basis/builtin/record_texts.hpp"
#include "basis/builtin/reports.hpp"
#include "basis/builtin/results.hpp"
#include "basis/figure_names.hpp"

namespace motor460 {

expected<void> builtin_sized::report(line_writer& out, report_form form, bool future) const {
    // Without a future circuit, the reason given is how the motor's own chain ended.
    if (future && !sizing.has_future) {
        return refusal_for(sizing.minimum.end);
    }
    const circuit_steps& c = future ? sizing.future : sizing.minimum;
    // Checked before the writer is touched, so a refused circuit leaves no partial report.
    if (c.end != chain_end::ok) {
        return refusal_for(c.end);
    }
    write_builtin_report(out, c.record, form, future);
    return {};
}

carried builtin_sized::carried_after(bool future) const {
    // Falls back to the motor's own circuit when there is no future one. Handed back to size(),
    // this drop is what the next drop search judges first.
    return {(future && sizing.has_future ? sizing.future : sizing.minimum).record.flvd_volts};
}

void builtin_sized::fill(row_cells& cells) const {
    fill_builtin_row(sizing, cells);
}

expected<sized_working> builtin_sized::working(const record_inputs& /*inputs*/) const {
    // The future's chain, when there is one, decides how the whole working ended.
    const chain_end end = sizing.has_future ? sizing.future.end : sizing.minimum.end;
    sized_working worked{builtin_working(sizing), std::nullopt};
    if (end != chain_end::ok) {
        worked.ended = refusal_for(end).kind();
    }
    return worked;
}

namespace {

// The same names for every motor: the tables know one metal and one raceway.
std::vector<figure_name> builtin_names() {
    // A default record is enough, since the names don't depend on a motor's figures.
    const circuit none;
    const record_texts texts(none);
    std::vector<figure_name> names;
    name_circuit(names, texts.view());
    name_drop(names);
    return names;
}

} // namespace

std::vector<figure_name> builtin_sized::figure_names() const {
    return builtin_names();
}

const sized_motor& builtin_basis::size(const motor& m, const carried& from) {
    // Overwrites the one held result, so a reference from an earlier call now shows this motor. A
    // carried drop at or over the limit makes the search start one conductor larger.
    size_builtin(m.hp, m.feet, from.drop, sized_.sizing);
    return sized_;
}

std::span<const std::string_view>
builtin_basis::result_columns(std::span<const bool> /*present*/) const {
    return builtin_columns;
}

// With no input columns to read, no record is refused and its cells stay untouched.
expected<void> builtin_basis::read_record(const record_inputs& /*inputs*/, row_cells& /*cells*/) {
    return {};
}

std::vector<figure_name> builtin_basis::figure_names() const {
    return builtin_names();
}

} // namespace motor460
