// A motor sized on the NEC basis written into a schedule's row, and the
// basis' columns and figure names.

#include "basis/nec2023/nec_results.hpp"

#include "basis/figure_names.hpp"
#include "basis/nec2023/count_below.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/input_headings.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec_reports.hpp"
#include "basis/nec2023/plant_columns.hpp"
#include "basis/nec2023/settings.hpp"
#include "basis/nec2023/starters.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace motor460 {

namespace {

using namespace shared_column;

// The NEC basis' own columns, after the shared ones.
enum nec_column : std::size_t {
    // The numbers run on from the shared columns and are used as indexes into nec_result_columns,
    // so the order must match the header's list name for name. With the overload column at 26,
    // table_hp is 13, egc 14 and future_disconnect_hp 25.
    table_hp = future_vd_pct + 1,
    egc,
    breaker_a,
    breaker_setting_a,
    fuse_a,
    disconnect_a,
    disconnect_hp,
    future_egc,
    future_breaker_a,
    future_breaker_setting_a,
    future_fuse_a,
    future_disconnect_a,
    future_disconnect_hp,
};
// Fails the build when a column is added or dropped on one side only. It checks the count, not the
// order: two names swapped in the enum would still pass and write into each other's columns.
static_assert(future_disconnect_hp + 1 == nec_overload_column);

// Every future rating is a starter's step: their texts are made once. A
// rating that is no step has none.
const std::string* step_text(double hp) {
    using nec2023::starter_table;
    // Built on the first call and kept until the program ends, so the pointers handed out below
    // stay valid for any row that uses them.
    static const auto texts = [] {
        std::array<std::string, starter_table.size()> all;
        for (std::size_t i = 0; i < starter_table.size(); ++i) {
            render_buffer room;
            // Copied into a string because the buffer lasts for one turn of the loop only.
            all.at(i) = std::string(future_hp_text(starter_table.at(i).upto_hp, room));
        }
        return all;
    }();
    const std::size_t step = nec2023::count_below(
        starter_table.size(), hp, [](std::size_t i) { return starter_table[i].upto_hp; });
    // The search only proposes a step; the rating has to equal it exactly to use its text. The
    // bound is tested first, as a rating above the last step can leave no entry to compare with.
    if (step < starter_table.size() && starter_table.at(step).upto_hp == hp) {
        return &texts.at(step);
    }
    return nullptr;
}

// A rating as the reports write it, made once where it is a step.
std::string_view rating_cell(double hp, render_buffer& room) {
    // The view returned refers either to the lasting step texts or to what future_hp_text makes
    // with `room`, so the caller has to keep `room` as long as the cell is in use.
    if (const std::string* text = step_text(hp)) {
        return *text;
    }
    return future_hp_text(hp, room);
}

void fill_step(row_cells& cells, double future_hp) {
    // The column is qualified because the parameter of the same name hides it; unqualified, the
    // rating itself would be taken for the column.
    cells.set(shared_column::future_hp, rating_cell(future_hp, cells.number_room()));
}

// One routine fills both halves of the row: `future` picks the matching column of each pair, and
// the figures come from whichever circuit is passed. The two must be passed in step, or one
// circuit's figures land under the other's headings.
void fill(row_cells& cells, const nec2023::circuit_result& c, const nec2023::options& opts,
          bool future) {
    const nec2023::conductor_metal metal = opts.metal;
    // The tables' texts and the result's own are set as they stand; the
    // row holds those made here.
    circuit_texts texts;
    texts.fla = c.row.current_text;
    texts.starter = c.starter;
    texts.conductor = nec2023::conductor_cell(c.chosen.wire, metal);
    texts.conduit = nec2023::conduit_cell(c.conduit);
    // Each drop goes with the limit of its own unit, as in the reports, so that a cell and a
    // sentence about the same circuit agree.
    texts.drop_volts = nec2023::drop_text(c.drop_volts, c.limit_volts, cells.number_room());
    texts.drop_percent = nec2023::drop_text(c.drop_percent, opts.max_drop_pct, cells.number_room());
    fill_shared(cells, texts, future);
    // The grounding conductor is passed as a single wire of its size, so the same function writes
    // it and marks its metal as for the circuit conductors.
    cells.set(future ? future_egc : egc, nec2023::conductor_cell({c.egc.size, 1}, metal));
    // An instantaneous-trip breaker's setting, the most it may be set at,
    // exact, is no rating: it has a column of its own, and breaker_a stays
    // empty.
    if (c.breaker.setting) {
        cells.set(future ? future_breaker_setting_a : breaker_setting_a, c.breaker_text.view());
    } else {
        cells.set(future ? future_breaker_a : breaker_a, c.breaker_text.view());
    }
    cells.set(future ? future_fuse_a : fuse_a, c.fuse_text.view());
    cells.set(future ? future_disconnect_a : disconnect_a, c.disconnect_text.view());
    // A disconnect's horsepower need not be a starter's step, so rating_cell may have to write it
    // into room taken from the row.
    cells.set(future ? future_disconnect_hp : disconnect_hp,
              rating_cell(c.disconnect_hp, cells.number_room()));
}

constexpr std::array<std::string_view, nec_result_columns.size() - 1> without_overload = [] {
    std::array<std::string_view, nec_result_columns.size() - 1> names{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < nec_result_columns.size(); ++i) {
        if (i != nec_overload_column) {
            // `at` falls one behind `i` once the overload column is passed: the name at 27 goes to
            // 26. As this runs at compile time, an index past the end would stop the build.
            names.at(at++) = nec_result_columns.at(i);
        }
    }
    return names;
}();

constexpr std::array<std::string_view, 4> nameplate_names{"nameplate", "nameplate fla",
                                                          "nameplate current", "fla"};
constexpr std::array<std::string_view, 1> service_factor_names{"sf"};
constexpr std::array<std::string_view, 4> amperes{"a", "amps", "amp", "amperes"};
constexpr std::array<std::string_view, 5> nameplate_hints{"fla", "nameplate", "current", "amps",
                                                          "flc"};
constexpr std::array<std::string_view, 2> service_factor_hints{"service", "sf"};

// A condition column as its settings row and its headings' row give it.
input_column condition_column(const setting_row& setting) {
    // The column's own name stands in as its description, so a setting without a headings row
    // still has one; the loop replaces it where a row matches.
    input_column column{setting.column, setting.column, {}, {}, true};
    for (const nec2023::input_heading_row& row : nec2023::input_headings) {
        if (row.column == setting.column) {
            column.what = row.what;
            column.also = row.also;
            column.units = row.units;
            column.unit_on_values = row.unit_on_values;
            column.number = row.number;
            column.hints = row.hints;
        }
    }
    // What the cell accepts comes from the settings row, not from the headings.
    column.takes = setting.takes;
    return column;
}

// A kind of breaker's figure, in the columns of a rating or of a setting.
figure_name breaker_name(nec2023::breaker_type kind) {
    const nec2023::breaker_row& row = nec2023::breaker_of(kind);
    std::string label = "Breaker, ";
    label += row.kind;
    // fill() chooses between the same two pairs by c.breaker.setting. The two tests must agree for
    // each kind of breaker, or a figure's name would point at a column left empty.
    if (row.standard_rating) {
        return {label + ", at most (A)", nec_result_columns.at(breaker_a),
                nec_result_columns.at(future_breaker_a)};
    }
    return {label + ", setting at most (A)", nec_result_columns.at(breaker_setting_a),
            nec_result_columns.at(future_breaker_setting_a)};
}

} // namespace

std::vector<figure_name> nec_figure_names(const nec2023::options& opts,
                                          const nec2023::circuit_result& c, bool every_breaker) {
    // Only the words that go into names are set; the figures stay empty because the columns supply
    // them.
    circuit_texts texts;
    texts.conduit_kind = nec2023::conduit_name(opts.conduit);
    texts.metal = nec2023::metal_name(opts.metal);
    const std::string_view metal = texts.metal;
    const auto column = [](std::size_t i) { return nec_result_columns.at(i); };
    std::vector<figure_name> names;
    name_circuit(names, texts);
    names.push_back(breaker_name(c.breaker_kind));
    for (const nec2023::breaker_row& row : nec2023::breaker_types) {
        // The circuit's own kind was named just above, so it is passed over here and not listed
        // twice.
        if (every_breaker && row.type != c.breaker_kind) {
            names.push_back(breaker_name(row.type));
        }
    }
    std::string fuses = "Fuses, ";
    fuses += nec2023::fuse_kind_text(c.fuse_kind, c.fuse.rating_a);
    fuses += ", at most (A)";
    names.push_back({fuses, column(fuse_a), column(future_fuse_a)});
    names.push_back(
        {"Grounding conductor, " + std::string(metal), column(egc), column(future_egc)});
    names.push_back(
        {"Disconnect, at least (A)", column(disconnect_a), column(future_disconnect_a)});
    names.push_back(
        {"Disconnect, at least (hp)", column(disconnect_hp), column(future_disconnect_hp)});
    name_drop(names);
    // The third member is empty because the row number is written for the minimum circuit only and
    // has no future column.
    names.push_back({"Table 430.250 row (hp)", column(table_hp), {}});
    return names;
}

std::span<const input_column> nec_input_columns() {
    static const auto columns = [] {
        // Only the first two entries are written out. The remaining ones start empty and are
        // filled below: settings from index 2, plant columns from index 12. Cells are later read
        // by these positions, so the order is part of the contract.
        std::array<input_column, nec_first_plant_input + nec2023::plant_columns.size()> all{{
            {"nameplate_a",
             "nameplate current",
             nameplate_names,
             "--nameplate-column",
             false,
             "--nameplate",
             {},
             amperes,
             false,
             true,
             nameplate_hints},
            {"service_factor",
             "service factor",
             service_factor_names,
             "--sf-column",
             false,
             "--sf",
             "--nameplate",
             {},
             false,
             true,
             service_factor_hints},
        }};
        for (std::size_t i = 0; i < nec2023::settings.size(); ++i) {
            all.at(nec_first_condition_input + i) = condition_column(nec2023::settings.at(i));
        }
        std::copy(nec2023::plant_columns.begin(), nec2023::plant_columns.end(),
                  all.begin() + nec_first_plant_input);
        return all;
    }();
    return columns;
}

// Both lists are constants that last as long as the program, so the returned span may be kept.
std::span<const std::string_view> nec_columns(bool with_overload) {
    if (with_overload) {
        return nec_result_columns;
    }
    return without_overload;
}

void fill_nec_row(const nec2023::motor_result& r, std::string_view conditions,
                  const nec2023::options& opts, row_cells& cells) {
    if (r.result != nec2023::outcome::ok) {
        // The field readers let no such motor through, the command line no
        // such options.
        cells.refuse({refusal_kind::fault, "not sized by the NEC tables"});
        return;
    }
    // Written before the circuits are checked, so a row that ends with "conductor too large" still
    // shows the conditions that led to it.
    cells.basis(conditions);
    if (r.minimum.result != nec2023::outcome::ok) {
        cells.result("conductor too large");
        return;
    }
    fill(cells, r.minimum, opts, false);
    cells.set(table_hp, r.minimum.row.hp_text);
    // Set before the future circuit's outcome is looked at: the rating is known even when its
    // circuit could not be sized, and it tells the reader which upgrade the result speaks of.
    fill_step(cells, r.future_hp);
    // The minimum circuit's cells are already filled and stay so in each case. Only a sized future
    // circuit fills the other half and marks the row done; otherwise the result says why that half
    // is empty.
    switch (r.future.result) {
    case nec2023::outcome::ok:
        fill(cells, r.future, opts, true);
        cells.done();
        return;
    case nec2023::outcome::future_not_in_table:
        cells.result("future rating not in Table 430.250");
        return;
    default:
        cells.result("future conductor too large");
        return;
    }
}

} // namespace motor460
