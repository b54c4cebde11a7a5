#pragma once

// The records of a schedule's input, and the columns the user names for them.

#include "basis/basis.hpp"
#include "basis/record.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/headings.hpp"
#include "schedule/streams.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// A basis' input column the user named, by the option that names it
// (input_column::option); an empty name for the built-in ones.
struct named_column {
    std::string_view option; // "--nameplate-column"
    std::string_view name;
};

// How the user asks a list to be read: its header's row, outright (1 for the
// first); its decimal style, outright; and whether the lines on how its
// headings were read are left out.
struct list_reading {
    std::optional<std::size_t> header_row;
    std::optional<bool> decimal_comma;
    bool quiet = false;
};

// The names of the columns the user chose (empty for the built-in names),
// the columns a schedule may not have, and how the list is read.
struct schedule_columns {
    std::string_view hp;
    std::string_view feet;
    std::span<const named_column> named{};
    std::span<const refused_column> refused{};
    list_reading reading{};
};

// A schedule's records as a basis reads them: the header found (the first of
// the first rows that names a horsepower column, the rows above it the
// list's title) and its horsepower, length and basis input columns found
// once, then one record at a time, each value as its heading means it.
// Messages name the input (`name`, with the line) and go to `err`.
class schedule_records {
public:
    static constexpr int status_ok = 0;
    static constexpr int status_ended = 2;

    schedule_records(input_source& in, std::string_view name, byte_sink& err);

    // The rows a header is looked for in.
    static constexpr std::size_t header_rows = 20;

    // Reads the header and finds its columns, the basis' `inputs` among
    // them, and tells which heading each was read from and which headings
    // look like a column's but are not read (never `results`, the columns a
    // run writes): status_ok, or status_ended once the reason is written.
    int open(std::span<const input_column> inputs, const schedule_columns& columns,
             std::span<const std::string_view> results = {});

    enum class kind : std::uint8_t {
        record,     // fields() gives it to the basis
        blank,      // every field empty: a spreadsheet's blank row
        empty_line, // nothing on the line
        end,
        problem, // the run cannot go on; report() tells why
    };
    kind next();
    // Writes why next() met a problem; status_ended.
    int report();

    [[nodiscard]] const csv_reader& reader() const { return reader_; }
    [[nodiscard]] std::size_t header_fields() const { return header_fields_; }
    // The header's horsepower and length columns.
    [[nodiscard]] std::size_t hp_column() const { return hp_column_; }
    [[nodiscard]] std::size_t feet_column() const { return feet_column_; }
    // The rows above the header, as they were written.
    [[nodiscard]] std::span<const std::string> title_rows() const { return titles_; }
    // The header's line, which messages on the header name.
    [[nodiscard]] std::size_t header_line() const { return header_line_; }
    // Whether the list writes decimal commas, which the figures written
    // back then write too.
    [[nodiscard]] bool decimal_comma() const { return decimal_comma_; }
    // Which of the basis' input columns the header has.
    [[nodiscard]] std::span<const bool> present() const { return {present_.get(), input_count_}; }
    // The record's field i; empty beyond its fields, since spreadsheets
    // leave out trailing empty cells.
    [[nodiscard]] std::string_view field(std::size_t i) const {
        return i < reader_.fields() ? reader_.field(i) : std::string_view{};
    }
    // The record as the basis reads it; valid until the next record.
    [[nodiscard]] record_fields fields();
    // The header's one column named `name`, if there is exactly one; only
    // before the first next(), while the reader holds the header.
    [[nodiscard]] std::optional<std::size_t> column_named(std::string_view name) const;

    // Messages as the runs write them: "name:line: text", "name: text".
    int ended(std::string_view text);
    int ended_at(std::size_t line, std::string_view text);
    int output_failed(std::string_view reason);
    void tell(std::string_view text);
    void tell_at(std::size_t line, std::string_view text);
    // The line that closes a run: "motor460: text".
    void closing(std::string_view text);
    void note(std::string text);

private:
    int find_header(const schedule_columns& columns);
    void tell_headings(const schedule_columns& columns, std::span<const std::string_view> results);
    std::string_view value(std::size_t k);
    void write(std::string text);

    input_source& in_;
    byte_sink& err_;
    std::string name_;
    csv_reader reader_;
    std::size_t header_fields_ = 0;
    std::size_t hp_column_ = 0;
    std::size_t feet_column_ = 0;
    std::vector<std::string> titles_;
    std::size_t header_line_ = 1;
    std::span<const input_column> columns_;
    std::vector<std::optional<std::size_t>> inputs_; // the basis' input columns found
    std::vector<std::size_t> found_inputs_;          // the inputs that have one
    std::vector<std::string> units_;                 // the unit each one's heading gives
    std::vector<std::string> headings_;              // and the heading itself
    std::vector<std::string> rooms_;                 // a value rewritten as its heading means it
    std::string feet_room_;
    std::string problem_;
    // A vector of bool gives no span.
    std::unique_ptr<bool[]> present_;
    std::size_t input_count_ = 0;
    std::vector<std::string_view> values_;
    bool decimal_comma_ = false;
    csv_reader::outcome failed_ = csv_reader::outcome::end;
    std::string too_many_; // for a record longer than the header
};

} // namespace motor460
