#pragma once

// What a basis that sizes the feeder of a motor list offers the --feeder
// front end: the columns its records are read with, the list built one
// record at a time, each motor's branch sized by the basis on its record's
// conditions, and the feeder's working from it.

#include "basis/basis.hpp"
#include "basis/record.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

// The feeder's own drop limit, % of the system voltage: above 0, at most
// 10, 2 when not given (with the branches' 3 %, 5 % in all).
inline constexpr double feeder_drop_default = 2.0;
inline constexpr double feeder_drop_most = 10.0;

// How the feeders are written: their working and results as text, or a
// table of one row a feeder in the list's own CSV style.
enum class feeder_format : std::uint8_t { text, csv };

struct feeder_request {
    std::uint16_t feet = 0; // the main's
    double max_drop_pct = feeder_drop_default;
    feeder_format format = feeder_format::text;
    // The list's style, which a table is written in.
    char delimiter = ',';
    std::string_view line_end = "\n";
    bool decimal_comma = false;
};

// A figure of a sized feeder as a card shows it: its name in the words of
// the conditions ("Conductor, copper", "Rigid conduit") and its value.
struct feeder_figure {
    std::string label;
    std::string value;
};

// One feeder of a list as a card shows it: `name` is the list's value of
// its feeder column, or "main" for the feeder of them all; `heading` names
// it with its records and its length. `note` is what the card says plainly
// beside the figures: a largest total drop over the 5 % recommended, a
// device floor above its ceiling, or why no conductor will do.
struct feeder_card {
    std::string name;
    std::string heading;
    bool sized = false; // false: no conductor will do, and the note says so
    std::vector<feeder_figure> figures;
    std::string note;
    std::vector<std::string> row; // its cells of the table, in feeder_table_columns' order
};

// The table's columns, one row a feeder; `figure` marks a decimal figure,
// written with the list's decimal mark.
struct feeder_table_column {
    std::string_view name;
    bool figure = false;
};
inline constexpr std::array<feeder_table_column, 17> feeder_table_columns{{
    {"feeder"},
    {"feet"},
    {"motors"},
    {"other_loads"},
    {"ampacity_a", true},
    {"conductor"},
    {"conduit"},
    {"egc"},
    {"breaker_a"},
    {"fuse_a"},
    {"floor_a"},
    {"vd_v", true},
    {"vd_pct", true},
    {"largest_total_pct", true},
    {"largest_total_to"},
    {"mcc_bus_a"},
    {"result"},
}};

// The working, then the result in sentences, of every feeder of the list;
// a card each, the groups in the order they first appear and the main last.
struct sized_feeder {
    std::string working;
    bool sized = false; // every feeder sized
    std::vector<feeder_card> feeders;
};

class feeder_sizer {
public:
    feeder_sizer() = default;
    feeder_sizer(const feeder_sizer&) = delete;
    feeder_sizer& operator=(const feeder_sizer&) = delete;
    feeder_sizer(feeder_sizer&&) = delete;
    feeder_sizer& operator=(feeder_sizer&&) = delete;
    virtual ~feeder_sizer() = default;

    // The columns the list's records are read with, as its basis' own.
    [[nodiscard]] virtual std::span<const input_column> input_columns() const = 0;
    // Every column a schedule of the basis writes: a list sized before is
    // fed as it is, and those are no headings of its own.
    [[nodiscard]] virtual std::span<const std::string_view> written_columns() const = 0;
    // Before the first record: how the feeders will be written, which
    // decides what each keeps of its records.
    virtual void start(const feeder_request& request) = 0;
    // The record's motor or other load joins its feeder, a motor's branch
    // sized on the record's conditions, named by its line and its tag
    // (empty for none); or why it cannot.
    virtual expected<void> add(const record_fields& record, std::size_t line,
                               std::string_view tag) = 0;
    // The feeders of the records added, as start() was told to write
    // them, or why there are none to size.
    [[nodiscard]] virtual expected<sized_feeder> finish() const = 0;
};

} // namespace motor460
