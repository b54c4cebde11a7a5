#include "schedule/runner.hpp"

#include "basis/choice/choice.hpp"
#include "basis/record.hpp"
#include "basis/shared_columns.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/csv_writer.hpp"
#include "schedule/summary.hpp"
#include "text/field_text.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace motor460 {

namespace {

constexpr int status_ok = 0;
constexpr int status_record_error = 1;
constexpr int status_ended = 2;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

constexpr std::string_view utf16_without_mark =
    "NUL bytes in the first line: this looks like UTF-16 without a byte-order mark; save it as "
    "CSV UTF-8, or as Unicode Text (UTF-16 with the mark)";

// A refused record's result without its "error: ".
std::string reason_of(std::string_view result) {
    constexpr std::string_view prefix = "error: ";
    if (result.starts_with(prefix)) {
        result.remove_prefix(prefix.size());
    }
    return std::string(result);
}

// Names match without regard to case and the blanks around them, spaces,
// underscores and hyphens alike: "Service Factor" is "service_factor".
bool names(std::string_view field, std::string_view name) {
    const auto fold = [](char c) { return c == ' ' || c == '-' ? '_' : ascii_lower(c); };
    field = trim_blanks(field);
    name = trim_blanks(name);
    return std::equal(field.begin(), field.end(), name.begin(), name.end(),
                      [&](char a, char b) { return fold(a) == fold(b); });
}

constexpr std::array<std::string_view, 1> hp_names{"horsepower"};
constexpr std::array<std::string_view, 2> feet_names{"ft", "length"};
constexpr std::array<input_column, 2> motor_columns{{
    {"hp", "horsepower", hp_names, "--hp-column"},
    {"feet", "length", feet_names, "--feet-column"},
}};

struct column_choice {
    input_column column;
    std::string_view chosen; // the user's name, which replaces the built-in ones
    std::size_t index = 0;
    std::size_t found = 0;

    [[nodiscard]] bool takes(std::string_view field) const {
        if (!chosen.empty()) {
            return names(field, chosen);
        }
        return names(field, column.name) ||
               std::any_of(column.also.begin(), column.also.end(),
                           [&](std::string_view n) { return names(field, n); });
    }

    // Finds the column in a header.
    void find(const csv_reader& header, std::size_t fields) {
        for (std::size_t i = 0; i < fields; ++i) {
            if (takes(header.field(i))) {
                index = i;
                ++found;
            }
        }
    }

    [[nodiscard]] std::string problem() const {
        std::string text = found == 0 ? "no " : "more than one ";
        text += column.what;
        if (chosen.empty()) {
            std::vector<std::string_view> all{column.name};
            all.insert(all.end(), column.also.begin(), column.also.end());
            text += " column (" + word_list(all, [](std::string_view n) { return n; }) + ")";
            if (found == 0) {
                text += "; name it with " + std::string(column.option);
            }
        } else {
            text += " column '" + std::string(chosen) + "' (" + std::string(column.option) + ")";
        }
        return text;
    }
};

// The name the command line gave a column, or none.
std::string_view chosen_name(const schedule_columns& columns, const input_column& column) {
    for (const named_column& named : columns.named) {
        if (!column.option.empty() && named.option == column.option) {
            return named.name;
        }
    }
    return {};
}

// A condition column of another basis that the schedule has, as the
// refusal: the basis would leave the condition unread.
std::string unread_condition(const csv_reader& header, std::size_t fields,
                             std::span<const input_column> own) {
    for (const basis_entry& other : every_basis()) {
        for (const input_column& column : other.columns) {
            const bool read = std::any_of(own.begin(), own.end(), [&](const input_column& mine) {
                return mine.name == column.name;
            });
            if (!column.condition || read) {
                continue;
            }
            const column_choice probe{column, {}};
            for (std::size_t i = 0; i < fields; ++i) {
                if (probe.takes(header.field(i))) {
                    return "column '" + std::string(trim_blanks(header.field(i))) +
                           "' needs --code " + std::string(other.code);
                }
            }
        }
    }
    return {};
}

// Which header columns the results replace: none, or, in a file an earlier
// run has sized, its result columns. A header with only some of them holds
// the user's own data under those names, which is never overwritten.
struct replacement {
    std::vector<bool> replaced;
    std::optional<std::size_t> conflict; // the first column named like a result
};

replacement result_columns_of(const csv_reader& header, std::size_t fields,
                              std::span<const std::string_view> result_columns) {
    replacement r{std::vector<bool>(fields, false), std::nullopt};
    std::vector<std::size_t> seen(result_columns.size(), 0);
    for (std::size_t i = 0; i < fields; ++i) {
        for (std::size_t k = 0; k < result_columns.size(); ++k) {
            if (names(header.field(i), result_columns[k])) {
                r.replaced[i] = true;
                ++seen[k];
                r.conflict = r.conflict.value_or(i);
            }
        }
    }
    // A file sized before the basis column was added is a sized file too.
    bool earlier_run = true;
    for (std::size_t k = 0; k < result_columns.size(); ++k) {
        const bool lacking = seen[k] == 0 && result_columns[k] == basis_column;
        earlier_run = earlier_run && (seen[k] == 1 || lacking);
    }
    if (earlier_run) {
        r.conflict.reset();
    } else {
        r.replaced.assign(fields, false);
    }
    return r;
}

bool all_empty(const csv_reader& reader) {
    for (std::size_t i = 0; i < reader.fields(); ++i) {
        if (!reader.field(i).empty()) {
            return false;
        }
    }
    return true;
}

class messages {
public:
    messages(byte_sink& err, std::string_view name) : err_(err), name_(name) {}

    int ended(std::string_view text) {
        write(name_ + ": " + std::string(text));
        return status_ended;
    }
    int ended_at(std::size_t line, std::string_view text) {
        write(name_ + ":" + std::to_string(line) + ": " + std::string(text));
        return status_ended;
    }
    int output_failed(std::string_view reason) {
        write("standard output: " + std::string(reason));
        return status_ended;
    }
    // The line that closes a run with records not sized, or with none.
    void closing(std::string_view text) { write("motor460: " + std::string(text)); }
    void note(std::string text) { write(std::move(text)); }

private:
    void write(std::string text) {
        text += '\n';
        // Nowhere is left to tell of a failure here.
        static_cast<void>(err_.write(text));
    }

    byte_sink& err_;
    std::string name_;
};

} // namespace

int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns) {
    schedule_tally tally;
    return run_schedule(in, name, out, err, basis, columns, tally);
}

int run_schedule(input_source& in, std::string_view name, byte_sink& out, byte_sink& err,
                 sizing_basis& basis, const schedule_columns& columns, schedule_tally& tally) {
    tally = {};
    messages say(err, name);
    csv_reader reader(in);

    const auto reading_failed = [&](csv_reader::outcome outcome) {
        switch (outcome) {
        case csv_reader::outcome::read_failed:
            return say.ended(in.reason());
        case csv_reader::outcome::quote_not_closed:
            return say.ended_at(reader.line(), "quoted field not closed");
        case csv_reader::outcome::record_too_long:
            return say.ended_at(reader.line(), "record longer than " +
                                                   std::to_string(csv_reader::most_record_bytes) +
                                                   " bytes");
        case csv_reader::outcome::unpaired_surrogate:
            return say.ended_at(reader.line(), "unpaired surrogate in the UTF-16 text");
        case csv_reader::outcome::utf16_cut_short:
            return say.ended_at(reader.line(), "the UTF-16 text ends in half a character");
        case csv_reader::outcome::utf16_without_mark:
            return say.ended_at(reader.line(), utf16_without_mark);
        case csv_reader::outcome::record:
        case csv_reader::outcome::end:
            break;
        }
        return status_ok;
    };

    const csv_reader::outcome header = reader.next();
    if (const int status = reading_failed(header); status != status_ok) {
        return status;
    }
    if (header == csv_reader::outcome::end) {
        return say.ended("the file is empty");
    }
    const std::size_t header_fields = header == csv_reader::outcome::record ? reader.fields() : 0;

    std::array<column_choice, 2> wanted{
        {{motor_columns[0], columns.hp}, {motor_columns[1], columns.feet}}};
    for (column_choice& choice : wanted) {
        choice.find(reader, header_fields);
        if (choice.found != 1) {
            return say.ended_at(1, choice.problem());
        }
    }
    // The basis' own input columns, where the schedule has them.
    const std::span<const input_column> inputs = basis.input_columns();
    if (const std::string unread = unread_condition(reader, header_fields, inputs);
        !unread.empty()) {
        return say.ended_at(1, unread);
    }
    std::vector<column_choice> optional;
    for (const input_column& input : inputs) {
        optional.push_back({input, chosen_name(columns, input)});
        column_choice& choice = optional.back();
        choice.find(reader, header_fields);
        if (choice.found > 1 || (choice.found == 0 && !choice.chosen.empty())) {
            return say.ended_at(1, choice.problem());
        }
    }
    // A vector of bool gives no span; a basis reads only a few columns.
    std::array<bool, row_cells::most_columns> present{};
    const std::size_t input_count = std::min(optional.size(), present.size());
    for (std::size_t k = 0; k < input_count; ++k) {
        present.at(k) = optional[k].found == 1;
    }
    const std::span<const bool> present_view = std::span(present).first(input_count);
    const std::span<const std::string_view> added = basis.result_columns(present_view);
    const replacement results = result_columns_of(reader, header_fields, added);
    if (results.conflict) {
        return say.ended_at(1, "column '" +
                                   std::string(trim_blanks(reader.field(*results.conflict))) +
                                   "' would be overwritten by a result column; rename it");
    }
    const std::vector<bool>& replaced = results.replaced;

    csv_writer writer(out, reader.delimiter() == 0 ? ',' : reader.delimiter(), reader.line_end());
    if (reader.had_bom()) {
        writer.raw(byte_order_mark);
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

    // Where a comma cannot be the delimiter it is a decimal comma.
    const bool decimal_comma = reader.delimiter() == ';' || reader.delimiter() == '\t';
    const std::size_t hp_column = wanted[0].index;
    const std::size_t feet_column = wanted[1].index;
    int status = status_ok;
    row_cells cells;
    std::vector<std::string_view> values_of_inputs(optional.size());
    const std::array<std::string_view, row_cells::most_columns> blank{};
    while (!writer.failed()) {
        const csv_reader::outcome outcome = reader.next();
        if (outcome == csv_reader::outcome::end) {
            break;
        }
        if (outcome != csv_reader::outcome::record) {
            writer.flush();
            return reading_failed(outcome);
        }
        if (reader.empty_line()) {
            writer.end_record();
            continue;
        }
        const std::size_t fields = reader.fields();
        if (fields > header_fields) {
            writer.flush();
            return say.ended_at(reader.line(), std::to_string(fields) + " fields, the header has " +
                                                   std::to_string(header_fields));
        }
        // Spreadsheets leave out trailing empty cells.
        const auto field = [&](std::size_t i) {
            return i < fields ? reader.field(i) : std::string_view{};
        };
        // A spreadsheet's blank row stays blank and is no error.
        std::span<const std::string_view> values = std::span(blank).first(added.size());
        bool unusable = false;
        if (!all_empty(reader)) {
            ++tally.motors;
            for (std::size_t k = 0; k < optional.size(); ++k) {
                values_of_inputs[k] =
                    optional[k].found == 1 ? field(optional[k].index) : std::string_view{};
            }
            const record_fields record{field(hp_column),
                                       field(feet_column),
                                       decimal_comma,
                                       {present_view, values_of_inputs}};
            size_record(basis, record, cells);
            values = cells.written();
            unusable = cells.error();
        }
        if (unusable) {
            status = status_record_error;
            if (tally.not_sized++ == 0) {
                tally.first_line = reader.line();
                tally.first_reason = reason_of(values.back());
            }
        }
        for (std::size_t i = 0; i < header_fields; ++i) {
            if (!replaced[i]) {
                writer.field(field(i));
            }
        }
        for (const std::string_view column : values) {
            writer.field(column);
        }
        writer.end_record();
    }
    if (!writer.flush()) {
        return say.output_failed(out.reason());
    }
    if (status == status_record_error) {
        say.closing(not_sized_summary(name, tally));
    } else if (tally.motors == 0) {
        say.note(no_motor_summary(name));
    }
    return status;
}

} // namespace motor460
