#include "basis/nec2023/nec_results.hpp"

#include "basis/builtin/results.hpp"
#include "text/fields.hpp"
#include "text/writer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace motor460 {

namespace {

using namespace result_column;

// The built-in sizing columns come first, under the same names.
enum nec_column : std::size_t {
    table_hp = future_vd_pct + 1,
    egc,
    breaker_a,
    fuse_a,
    disconnect_a,
    future_egc,
    future_breaker_a,
    future_fuse_a,
    future_disconnect_a,
    overload_a,
    result,
};
static_assert(overload_a == nec_overload_column && result + 1 == nec_result_columns.size());
static_assert(std::equal(result_columns.begin(), result_columns.begin() + table_hp,
                         nec_result_columns.begin()));

// The columns of one circuit: the minimum's, or from `future` on the future's.
struct circuit_columns {
    std::size_t fla, wire, raceway, nema, volts, percent, ground, breaker, fuse, disconnect;
};

constexpr circuit_columns minimum_columns{fla_a,  conductor, conduit,   starter, vd_v,
                                          vd_pct, egc,       breaker_a, fuse_a,  disconnect_a};
constexpr circuit_columns future_columns{
    future_fla_a,  future_conductor, future_conduit,   future_starter, future_vd_v,
    future_vd_pct, future_egc,       future_breaker_a, future_fuse_a,  future_disconnect_a};

void fill(nec_row_results& row, const nec2023::circuit_result& c, const circuit_columns& at,
          std::size_t slot) {
    auto& col = row.columns;
    col[at.fla] = c.row.current_text;
    col[at.nema] = c.starter;
    row.conductors[slot * 2] = nec2023::conductor_text(c.chosen.wire);
    col[at.wire] = row.conductors[slot * 2].view();
    row.conductors[slot * 2 + 1] = nec2023::conduit_text(c.conduit);
    col[at.raceway] = row.conductors[slot * 2 + 1].view();
    row.drops[slot * 2] = nec2023::drop_text(c.drop_volts);
    col[at.volts] = row.drops[slot * 2].view();
    row.drops[slot * 2 + 1] = nec2023::drop_text(c.drop_percent);
    col[at.percent] = row.drops[slot * 2 + 1].view();
    col[at.ground] = nec2023::size_text(c.egc.size);
    col[at.breaker] = render_u(c.breaker.rating_a, row.numbers[1 + slot * 2]);
    col[at.fuse] = render_u(c.fuse.rating_a, row.numbers[2 + slot * 2]);
    row.decimals[slot] = nec2023::decimal_text(c.disconnect);
    col[at.disconnect] = row.decimals[slot].view();
}

constexpr std::array<std::string_view, nec_result_columns.size() - 1> without_overload = [] {
    std::array<std::string_view, nec_result_columns.size() - 1> names{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < nec_result_columns.size(); ++i) {
        if (i != overload_a) {
            names.at(at++) = nec_result_columns.at(i);
        }
    }
    return names;
}();

void refuse(nec_row_results& row, std::string_view why) {
    row.columns.fill({});
    row.columns[result] = why;
    row.error = true;
}

void size_record(const nec_record& record, const nec2023::options& opts, nec_row_results& row);

} // namespace

std::span<const std::string_view> nec_columns(bool with_overload) {
    if (with_overload) {
        return nec_result_columns;
    }
    return without_overload;
}

void nec_size_row(const nec_record& record, const nec2023::options& opts, nec_row_results& row) {
    size_record(record, opts, row);
    row.count = nec_result_columns.size();
    if (!record.has_nameplate) {
        // The result takes the place of the column that is not written.
        row.columns[overload_a] = row.columns[result];
        --row.count;
    }
}

namespace {

void size_record(const nec_record& record, const nec2023::options& opts, nec_row_results& row) {
    row.columns.fill({});
    row.error = false;
    const hp_field hp = read_horsepower(record.hp, record.decimal_comma);
    const feet_field feet = read_length(record.feet);
    if (!hp.error.empty() || !feet.error.empty()) {
        refuse(row, hp.error.empty() ? feet.error : hp.error);
        return;
    }
    if (record.has_nameplate) {
        const nec2023::overload_result overload =
            nec2023::overload(record.nameplate_a, record.service_factor);
        if (!overload.ok) {
            refuse(row, overload.error);
            return;
        }
        row.decimals[2] = nec2023::decimal_text(overload.amperes);
    }
    // Sized in place: the result is large, and a copy of it per record shows.
    const nec2023::motor_result r = nec2023::size_motor(hp.hp, feet.feet, opts);
    if (r.result != nec2023::outcome::ok) {
        // The field readers let no such motor through, the command line no
        // such options.
        refuse(row, "error: not sized by the NEC tables");
        return;
    }
    if (record.has_nameplate) {
        row.columns[overload_a] = row.decimals[2].view();
    }
    if (r.minimum.result != nec2023::outcome::ok) {
        row.columns[result] = "conductor too large";
        return;
    }
    fill(row, r.minimum, minimum_columns, 0);
    row.columns[table_hp] = r.minimum.row.hp_text;
    row.columns[future_hp] = render_g(r.future_hp, rating_digits, row.numbers[0]);
    switch (r.future.result) {
    case nec2023::outcome::ok:
        fill(row, r.future, future_columns, 1);
        row.columns[result] = "ok";
        return;
    case nec2023::outcome::future_not_in_table:
        row.columns[result] = "future rating not in Table 430.250";
        return;
    default:
        row.columns[result] = "future conductor too large";
        return;
    }
}

} // namespace

} // namespace motor460
