// The schedule's run: each record read, sized on the basis and written back
// with its results, an earlier run's result columns replaced.

#include "schedule/runner.hpp"

#include "basis/record.hpp"
#include "basis/shared_columns.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/csv_writer.hpp"
#include "schedule/records.hpp"
#include "schedule/summary.hpp"
#include "text/field_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace motor460 {

namespace {

constexpr int status_ok = 0;
constexpr int status_record_error = 1;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Which header columns the results replace: none, or, in a file an earlier
// run has sized, its result columns. A header with only some of them holds
// the user's own data under those names, which is never overwritten.
struct replacement {
    std::vector<bool> replaced;
    std::optional<std::size_t> conflict; // the first column named like a result
};

replacement result_columns_of(const csv_reader& header, std::size_t fields,
                              std::span<const std::string_view> result_columns,
                              std::span<const std::string_view> added_later) {
    replacement r{std::vector<bool>(fields, false), std::nullopt};
    std::vector<std::size_t> seen(result_columns.size(), 0);
    for (std::size_t i = 0; i < fields; ++i) {
        for (std::size_t k = 0; k < result_columns.size(); ++k) {
            if (names_column(header.field(i), result_columns[k])) {
                r.replaced[i] = true;
                ++seen[k];
                r.conflict = r.conflict.value_or(i);
            }
        }
    }
    // A file sized before the basis column, or one of the basis' own, was
    // added is a sized file too.
    bool earlier_run = true;
    for (std::size_t k = 0; k < result_columns.size(); ++k) {
        const bool later = result_columns[k] == basis_column ||
                           std::find(added_later.begin(), added_later.end(), result_columns[k]) !=
                               added_later.end();
        const bool lacking = seen[k] == 0 && later;
        earlier_run = earlier_run && (seen[k] == 1 || lacking);
    }
    if (earlier_run) {
        r.conflict.reset();
    } else {
        r.replaced.assign(fields, false);
    }
    return r;
}

// A list that writes decimal commas gets its figures back with them; the
// words of a cell ("NEC 2023: ... pf 0.85") stay as they are.
class figures_in_commas {
public:
    explicit figures_in_commas(bool commas) : commas_(commas) {}

    std::span<const std::string_view> of(std::span<const std::string_view> values) {
        if (!commas_) {
            return values;
        }
        rooms_.resize(values.size());
        shown_.assign(values.begin(), values.end());
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (plain_figure(values[i])) {
                rooms_[i].assign(values[i]);
                rooms_[i][rooms_[i].find('.')] = ',';
                shown_[i] = rooms_[i];
            }
        }
        return shown_;
    }

private:
    // "12.3", "-0.5": what a spreadsheet reads as a number.
    static bool plain_figure(std::string_view v) {
        if (v.starts_with('-')) {
            v.remove_prefix(1);
        }
        const std::size_t point = v.find('.');
        if (point == std::string_view::npos || point == 0 || point + 1 == v.size()) {
            return false;
        }
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i != point && (v[i] < '0' || v[i] > '9')) {
                return false;
            }
        }
        return true;
    }

    bool commas_;
    std::vector<std::string> rooms_;
    std::vector<std::string_view> shown_;
};

} // namespace

// For callers that need only the status; the tally is dropped.
int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns) {
    schedule_tally tally;
    return run_schedule(in, name, out, err, basis, columns, tally);
}

int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns, schedule_tally& tally,
                 record_watcher* watcher) {
    tally = {};
    schedule_records records(in, name, err);
    // Every column a run may write, which no heading is told to look like.
    const std::size_t inputs = basis.input_columns().size();
    const std::unique_ptr<bool[]> every = std::make_unique<bool[]>(inputs);
    std::fill_n(every.get(), inputs, true);
    if (const int status = records.open(basis.input_columns(), columns,
                                        basis.result_columns({every.get(), inputs}));
        status != schedule_records::status_ok) {
        return status;
    }
    const csv_reader& reader = records.reader();
    const std::size_t header_fields = records.header_fields();
    const std::span<const std::string_view> added = basis.result_columns(records.present());
    const replacement results =
        result_columns_of(reader, header_fields, added, basis.columns_added_later());
    if (results.conflict) {
        return records.ended_at(records.header_line(),
                                "column '" +
                                    std::string(trim_blanks(reader.field(*results.conflict))) +
                                    "' would be overwritten by a result column; rename it");
    }
    const std::vector<bool>& replaced = results.replaced;

    csv_writer writer(out, reader.delimiter() == 0 ? ',' : reader.delimiter(), reader.line_end());
    if (reader.had_bom()) {
        writer.raw(byte_order_mark);
    }
    // A list's title stays above its header.
    for (const std::string& row : records.title_rows()) {
        writer.raw(row);
    }
    for (std::size_t i = 0; i < header_fields; ++i) {
        if (!replaced[i]) {
            writer.header_field(reader.field(i));
        }
    }
    for (const std::string_view column : added) {
        writer.header_field(column);
    }
    writer.end_record();
    ++tally.written;
    // The fields as written, for a watcher alone.
    std::vector<std::string_view> shown;
    const auto show = [&](std::span<const std::string_view> values, const row_cells* sized) {
        shown.clear();
        for (std::size_t i = 0; i < header_fields; ++i) {
            if (!replaced[i]) {
                shown.push_back(records.field(i));
            }
        }
        shown.insert(shown.end(), values.begin(), values.end());
        watcher->written(shown, sized);
    };
    if (watcher != nullptr) {
        // Replaced columns are result columns, never the motor's: only
        // those before it move a column's place.
        const auto place = [&](std::size_t column) {
            return static_cast<std::size_t>(std::count(
                replaced.begin(), replaced.begin() + static_cast<std::ptrdiff_t>(column), false));
        };
        watcher->motor_fields(place(records.hp_column()), place(records.feet_column()));
        show(added, nullptr);
    }

    int status = status_ok;
    row_cells cells;
    figures_in_commas commas(records.decimal_comma());
    const std::vector<std::string_view> blank(added.size());
    while (!writer.failed()) {
        const schedule_records::kind record = records.next();
        if (record == schedule_records::kind::end) {
            break;
        }
        if (record == schedule_records::kind::problem) {
            writer.flush();
            return records.report();
        }
        ++tally.written;
        if (record == schedule_records::kind::empty_line) {
            writer.end_record();
            if (watcher != nullptr) {
                watcher->written({}, nullptr);
            }
            continue;
        }
        // A spreadsheet's blank row stays blank and is no error.
        std::span<const std::string_view> values = blank;
        bool unusable = false;
        const bool motor = record == schedule_records::kind::record;
        if (motor) {
            ++tally.motors;
            static_cast<void>(size_record(basis, records.fields(), cells));
            values = commas.of(cells.written());
            unusable = cells.error();
        }
        if (unusable) {
            status = status_record_error;
            if (tally.not_sized++ == 0) {
                tally.first_line = reader.line();
                tally.first_reason = cells.reason();
            }
        }
        if (watcher != nullptr) {
            show(values, motor ? &cells : nullptr);
        }
        for (std::size_t i = 0; i < header_fields; ++i) {
            if (!replaced[i]) {
                writer.field(records.field(i));
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i + row_cells::basis_from_end == values.size()) {
                writer.repeated_field(values[i]);
            } else {
                writer.field(values[i]);
            }
        }
        writer.end_record();
    }
    if (!writer.flush()) {
        return records.output_failed(out.reason());
    }
    if (status == status_record_error) {
        records.closing(not_sized_summary(name, tally));
    } else if (tally.motors == 0) {
        records.note(no_motor_summary(name));
    }
    return status;
}

} // namespace motor460
