#include "schedule/runner.hpp"

#include "schedule/csv_reader.hpp"
#include "schedule/csv_writer.hpp"
#include "schedule/results.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace motor460 {

namespace {

constexpr int status_ok = 0;
constexpr int status_record_error = 1;
constexpr int status_ended = 2;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Compared without regard to case and surrounding spaces.
bool names(std::string_view field, std::string_view name) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) {
        field.remove_prefix(1);
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    return std::equal(field.begin(), field.end(), name.begin(), name.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

struct column_choice {
    std::string_view what; // for the messages
    std::string_view names_text;
    std::array<std::string_view, 3> accepted;
    std::size_t index = 0;
    std::size_t found = 0;
};

class messages {
public:
    messages(output_sink& err, std::string_view name) : err_(err), name_(name) {}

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

private:
    void write(std::string text) {
        text += '\n';
        // Nowhere is left to tell of a failure here.
        static_cast<void>(err_.write(text));
    }

    output_sink& err_;
    std::string name_;
};

} // namespace

int run_schedule(input_source& in, std::string_view name, output_sink& out, output_sink& err) {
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
    const std::size_t header_fields = header == csv_reader::outcome::record ? reader.fields() : 0;

    std::array<column_choice, 2> wanted{{
        {"horsepower", "hp or horsepower", {"hp", "horsepower", ""}},
        {"length", "feet, ft or length", {"feet", "ft", "length"}},
    }};
    // Result columns of an earlier run are replaced, not repeated.
    std::vector<bool> replaced(header_fields, false);
    for (std::size_t i = 0; i < header_fields; ++i) {
        const std::string_view field = reader.field(i);
        for (column_choice& choice : wanted) {
            if (std::any_of(choice.accepted.begin(), choice.accepted.end(),
                            [&](std::string_view n) { return !n.empty() && names(field, n); })) {
                choice.index = i;
                ++choice.found;
            }
        }
        replaced[i] = std::any_of(result_columns.begin(), result_columns.end(),
                                  [&](std::string_view n) { return names(field, n); });
    }
    for (const column_choice& choice : wanted) {
        if (choice.found != 1) {
            return say.ended_at(1, std::string(choice.found == 0 ? "no " : "more than one ") +
                                       std::string(choice.what) + " column (" +
                                       std::string(choice.names_text) + ")");
        }
    }

    csv_writer writer(out, reader.delimiter() == 0 ? ',' : reader.delimiter(),
                      reader.crlf() ? "\r\n" : "\n");
    if (reader.had_bom()) {
        writer.raw(byte_order_mark);
    }
    for (std::size_t i = 0; i < header_fields; ++i) {
        if (!replaced[i]) {
            writer.header_field(reader.field(i));
        }
    }
    for (const std::string_view column : result_columns) {
        writer.header_field(column);
    }
    writer.end_record();

    const std::size_t hp_column = wanted[0].index;
    const std::size_t feet_column = wanted[1].index;
    int status = status_ok;
    row_results row;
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
        size_row(field(hp_column), field(feet_column), row);
        if (row.error) {
            status = status_record_error;
        }
        for (std::size_t i = 0; i < header_fields; ++i) {
            if (!replaced[i]) {
                writer.field(field(i));
            }
        }
        for (const std::string_view column : row.columns) {
            writer.field(column);
        }
        writer.end_record();
    }
    if (!writer.flush()) {
        return say.output_failed(out.reason());
    }
    return status;
}

} // namespace motor460
