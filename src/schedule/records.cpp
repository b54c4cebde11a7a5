// A schedule's header found and matched to the basis' columns, its records
// read one at a time, each value as its heading means it, and the messages
// of a run.

#include "schedule/records.hpp"

#include "text/field_text.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view utf16_without_mark =
    "NUL bytes in the first line: this looks like UTF-16 without a byte-order mark; save it as "
    "CSV UTF-8, or as Unicode Text (UTF-16 with the mark)";

constexpr std::string_view workbook_refused =
    "this is a spreadsheet workbook, not a CSV file; save it as CSV (UTF-8) and size that file";

// One column sought in the header: the headings it goes by and where find() met it. index and
// match can be relied on only when found is 1, so callers check found first.
struct column_choice {
    input_column column;
    std::string_view chosen; // the user's name, which replaces the built-in ones
    std::size_t index = 0;
    std::size_t found = 0;
    heading_match match{};

    [[nodiscard]] std::optional<heading_match> takes(std::string_view field) const {
        return heading_names(field, column, chosen);
    }

    // Finds the column in a header.
    void find(const csv_reader& header, std::size_t fields) {
        // The loop goes on after a match so that duplicates are counted: two headings that fit
        // leave found at 2 and index at the later one, and open() then refuses the schedule.
        for (std::size_t i = 0; i < fields; ++i) {
            if (std::optional<heading_match> m = takes(header.field(i))) {
                index = i;
                match = std::move(*m);
                ++found;
            }
        }
    }

    // Meant for any found but 1: 0 gives "no", a higher count "more than one". Without a chosen
    // name the text lists the built-in headings, and offers the option only when nothing matched.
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

// A refused column that the schedule has, as the refusal: the basis would
// leave the condition unread.
std::string unread_condition(const csv_reader& header, std::size_t fields,
                             std::span<const refused_column> refused) {
    for (const refused_column& other : refused) {
        const column_choice probe{other.column, {}};
        for (std::size_t i = 0; i < fields; ++i) {
            if (probe.takes(header.field(i))) {
                return "column '" + std::string(trim_blanks(header.field(i))) + "' needs --code " +
                       std::string(other.code);
            }
        }
    }
    return {};
}

bool all_empty(const csv_reader& reader) {
    // Fields are not trimmed here: the record ,, is all empty, while one holding a single blank is
    // not.
    for (std::size_t i = 0; i < reader.fields(); ++i) {
        if (!reader.field(i).empty()) {
            return false;
        }
    }
    return true;
}

// A unit as the lines on the headings name it: "C", "F".
std::string shown_unit(std::string_view unit) {
    std::string text(unit);
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// A value's own unit, after its number ("45 °C" is "c"), empty for none.
std::string unit_of_value(std::string_view value) {
    // The number is skipped by its characters, not parsed: "-12,5 °F" stops at the blank and
    // leaves " °F", which is "f". A value that starts with a letter has no unit.
    std::size_t at = 0;
    while (at < value.size() && (ascii_digit(value[at]) || value[at] == '.' || value[at] == ',' ||
                                 value[at] == '-' || value[at] == '+')) {
        ++at;
    }
    if (at == 0) {
        return {};
    }
    return unit_form(value.substr(at));
}

// The column a heading looks like, of the basis' own or of another, if any.
struct look_alike {
    const input_column* column = nullptr;
    std::string_view code; // the other basis, which reads it
};

} // namespace

schedule_records::schedule_records(input_source& in, std::string_view name, byte_sink& err)
    : in_(in), err_(err), name_(name), reader_(in) {}

// Reads rows until one is the header and leaves the reader on it, so that open() can match its
// fields. The search runs to header_rows, or to the row the user gave, counted from 1 in records
// rather than lines: a title with a line end inside quotes is one row.
int schedule_records::find_header(const schedule_columns& columns) {
    const column_choice hp{motor_columns[0], columns.hp};
    const std::optional<std::size_t> outright = columns.reading.header_row;
    const std::size_t last = outright.value_or(header_rows);
    for (std::size_t row = 1;; ++row) {
        const csv_reader::outcome header = reader_.next();
        if (header == csv_reader::outcome::end) {
            if (row == 1) {
                return ended("the file is empty");
            }
            if (outright) {
                return ended("the file has no row " + std::to_string(*outright));
            }
            break;
        }
        if (header != csv_reader::outcome::record) {
            failed_ = header;
            return report();
        }
        bool names_hp = false;
        for (std::size_t i = 0; i < reader_.fields() && !names_hp; ++i) {
            names_hp = hp.takes(reader_.field(i)).has_value();
        }
        // A row the user gave is taken even when it names no horsepower column; open() then
        // reports that. Otherwise the first row that names one wins.
        if (outright ? row == *outright : names_hp) {
            // Kept now, because the reader's line moves on with each record.
            header_line_ = reader_.line();
            reader_.header_found();
            return status_ok;
        }
        if (row == last) {
            break;
        }
        titles_.emplace_back(reader_.written());
    }
    // No row names a horsepower column: the first is taken for the header.
    return ended_at(1, hp.problem());
}

// Matches the header in order: horsepower and length, which must each be there once, then
// conditions the basis would leave unread, then the inputs, which may be missing. The first
// problem ends the run. It has to finish before the first next(), as the header's fields are taken
// from the reader throughout.
int schedule_records::open(std::span<const input_column> inputs, const schedule_columns& columns,
                           std::span<const std::string_view> results) {
    if (const int status = find_header(columns); status != status_ok) {
        return status;
    }
    header_fields_ = reader_.fields();

    std::array<column_choice, 2> wanted{
        {{motor_columns[0], columns.hp}, {motor_columns[1], columns.feet}}};
    for (column_choice& choice : wanted) {
        choice.find(reader_, header_fields_);
        if (choice.found != 1) {
            return ended_at(header_line_, choice.problem());
        }
    }
    hp_column_ = wanted[0].index;
    feet_column_ = wanted[1].index;
    // The basis' own input columns, where the schedule has them.
    if (const std::string unread = unread_condition(reader_, header_fields_, columns.refused);
        !unread.empty()) {
        return ended_at(header_line_, unread);
    }
    columns_ = inputs;
    std::vector<column_choice> found;
    for (const input_column& input : inputs) {
        column_choice choice{input, chosen_name(columns, input)};
        choice.find(reader_, header_fields_);
        // A missing input is a problem only when the user named it; otherwise its column counts as
        // absent. Two matches are refused either way.
        if (choice.found > 1 || (choice.found == 0 && !choice.chosen.empty())) {
            return ended_at(header_line_, choice.problem());
        }
        // inputs_, units_, headings_, values_ and rooms_ hold one entry for each input, found or
        // not, so the same k serves them all. These lines read choice before it is moved away
        // below.
        inputs_.push_back(choice.found == 1 ? std::optional(choice.index) : std::nullopt);
        units_.push_back(choice.match.unit);
        headings_.emplace_back(choice.found == 1 ? trim_blanks(reader_.field(choice.index))
                                                 : std::string_view{});
        found.push_back(std::move(choice));
    }
    input_count_ = inputs_.size();
    present_ = std::make_unique<bool[]>(input_count_);
    for (std::size_t k = 0; k < input_count_; ++k) {
        present_[k] = inputs_[k].has_value();
        if (present_[k]) {
            found_inputs_.push_back(k);
        }
    }
    values_.assign(inputs_.size(), {});
    // One string for each input, since value() returns a view into it: a shared one would be
    // overwritten by the next column's value.
    rooms_.resize(inputs_.size());
    // Where a comma cannot be the delimiter it is a decimal comma.
    decimal_comma_ = columns.reading.decimal_comma.value_or(reader_.delimiter() == ';' ||
                                                            reader_.delimiter() == '\t');
    if (!columns.reading.quiet) {
        // Which heading each column was read from, where it is not the
        // column's own name, in the header's order.
        std::vector<const column_choice*> told;
        // A column the user named is told too, since heading_names() leaves own false for a chosen
        // name. told points into wanted and found, so neither may change while it is in use.
        const auto add = [&](const column_choice& choice) {
            if (choice.found == 1 && !choice.match.own) {
                told.push_back(&choice);
            }
        };
        std::for_each(wanted.begin(), wanted.end(), add);
        std::for_each(found.begin(), found.end(), add);
        std::sort(told.begin(), told.end(), [](const column_choice* a, const column_choice* b) {
            return a->index < b->index;
        });
        std::string read;
        for (const column_choice* choice : told) {
            read += read.empty() ? "" : ", ";
            read += std::string(choice->column.name) + " from '" +
                    std::string(trim_blanks(reader_.field(choice->index))) + "'";
            if (choice->column.unit_on_values && !choice->match.unit.empty()) {
                read += " in " + shown_unit(choice->match.unit);
            }
        }
        if (!read.empty()) {
            tell(read);
        }
        tell_headings(columns, results);
    }
    return status_ok;
}

// Tells of unread headings that resemble a column's, such as a misspelt one, and never ends the
// run. It needs the header still in the reader and inputs_ filled, which is why open() calls it
// last.
void schedule_records::tell_headings(const schedule_columns& columns,
                                     std::span<const std::string_view> results) {
    for (std::size_t i = 0; i < header_fields_; ++i) {
        const std::string_view heading = trim_blanks(reader_.field(i));
        const bool read =
            i == hp_column_ || i == feet_column_ ||
            std::find(inputs_.begin(), inputs_.end(), std::optional(i)) != inputs_.end();
        const bool result = std::any_of(results.begin(), results.end(), [&](std::string_view r) {
            return names_column(heading, r);
        });
        if (read || result || heading.empty()) {
            continue;
        }
        // Only a column not read is lost: a heading like one that is read
        // loses nothing.
        look_alike like;
        const auto probe = [&](const input_column& column, std::string_view code) {
            if (like.column == nullptr && looks_like(heading, column)) {
                like = {&column, code};
            }
        };
        // The basis' own columns are tried before the refused ones and probe() keeps the first
        // hit, so a heading that resembles both is told without --code.
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            if (!inputs_[k]) {
                probe(columns_[k], {});
            }
        }
        for (const refused_column& other : columns.refused) {
            probe(other.column, other.code);
        }
        if (like.column == nullptr) {
            continue;
        }
        const input_column& c = *like.column;
        std::string text = "column '" + std::string(heading) + "' is not read; for the " +
                           std::string(c.what) + " name it " + std::string(c.name);
        if (c.takes != nullptr) {
            text += " (" + c.takes() + ")";
        }
        if (!like.code.empty()) {
            text += " and size with --code " + std::string(like.code);
        }
        tell(text);
    }
}

// Gives input k's cell as its heading means it; k must be a column that was found, as inputs_[k]
// is not checked. An unchanged cell comes back with its blanks, a changed one as a view of
// rooms_[k], good until the next call for that k. Under a heading in c with decimal commas, "12,5"
// gives "12.5c".
std::string_view schedule_records::value(std::size_t k) {
    const std::string_view cell = field(*inputs_[k]);
    const input_column& column = columns_[k];
    const std::string_view v = trim_blanks(cell);
    const bool comma = decimal_comma_ && column.number && v.find(',') != std::string_view::npos;
    const std::string& unit = units_[k];
    const bool unit_given = column.unit_on_values && !unit.empty() && !v.empty();
    if (!comma && !unit_given) {
        return cell;
    }
    std::string& room = rooms_[k];
    room.assign(v);
    // Only a single comma with no point is a decimal one: "12,5" becomes "12.5", while "1.234,5"
    // and "1,234,5" stay as written.
    if (comma && room.find('.') == std::string::npos && room.find(',') == room.rfind(',')) {
        room[room.find(',')] = '.';
    }
    if (unit_given) {
        // back() is valid because unit_given asks for a value that is not blank. A value ending in
        // a number takes the heading's unit; one with a unit of its own keeps it, and "113 °F"
        // under a heading in c sets problem_ if the column knows f. Only the first such clash in a
        // record is kept.
        if (ascii_digit(room.back()) || room.back() == '.') {
            room += unit;
        } else if (const std::string own = unit_of_value(room);
                   own != unit &&
                   std::find(column.units.begin(), column.units.end(), own) != column.units.end() &&
                   problem_.empty()) {
            // Appended a piece at a time: g++ -O3 misreads a literal plus a
            // string as an overlapping copy.
            problem_ = "'";
            problem_ += v;
            problem_ += "' in column '";
            problem_ += headings_[k];
            problem_ += "', which is in ";
            problem_ += shown_unit(unit);
        }
    }
    return room;
}

record_fields schedule_records::fields() {
    // Cleared first, because value() sets it only when it is empty: a clash from the record before
    // would otherwise stand for this one.
    problem_.clear();
    // The columns the list lacks keep their empty values.
    for (const std::size_t k : found_inputs_) {
        values_[k] = value(k);
    }
    // A length too takes the list's decimal comma ("250,0"), as a number.
    std::string_view feet = field(feet_column_);
    if (decimal_comma_ && feet.find(',') != std::string_view::npos &&
        feet.find(',') == feet.rfind(',') && feet.find('.') == std::string_view::npos) {
        feet_room_.assign(feet);
        feet_room_[feet_room_.find(',')] = '.';
        feet = feet_room_;
    }
    return {field(hp_column_), feet, decimal_comma_, {present(), values_}, problem_};
}

// An empty line is recognised before the fields are counted, and the count is checked before
// blankness, so a row of bare delimiters wider than the header is a problem, not blank. Shorter
// records pass. After kind::problem, report() gives the message.
schedule_records::kind schedule_records::next() {
    const csv_reader::outcome outcome = reader_.next();
    if (outcome == csv_reader::outcome::end) {
        return kind::end;
    }
    if (outcome != csv_reader::outcome::record) {
        failed_ = outcome;
        return kind::problem;
    }
    if (reader_.empty_line()) {
        return kind::empty_line;
    }
    if (reader_.fields() > header_fields_) {
        // The outcome record stands for too many fields here, as the reader itself met no fault;
        // report() answers it with too_many_.
        failed_ = csv_reader::outcome::record;
        too_many_ = std::to_string(reader_.fields()) + " fields, the header has " +
                    std::to_string(header_fields_);
        return kind::problem;
    }
    return all_empty(reader_) ? kind::blank : kind::record;
}

int schedule_records::report() {
    switch (failed_) {
    // This fault and a workbook concern the whole input and are told without a line; the others
    // name the reader's line.
    case csv_reader::outcome::read_failed:
        return ended(in_.reason());
    case csv_reader::outcome::quote_not_closed:
        return ended_at(reader_.line(), "quoted field not closed");
    case csv_reader::outcome::record_too_long:
        return ended_at(reader_.line(), "record longer than " +
                                            std::to_string(csv_reader::most_record_bytes) +
                                            " bytes");
    case csv_reader::outcome::unpaired_surrogate:
        return ended_at(reader_.line(), "unpaired surrogate in the UTF-16 text");
    case csv_reader::outcome::utf16_cut_short:
        return ended_at(reader_.line(), "the UTF-16 text ends in half a character");
    case csv_reader::outcome::utf16_without_mark:
        return ended_at(reader_.line(), utf16_without_mark);
    case csv_reader::outcome::workbook:
        return ended(workbook_refused);
    case csv_reader::outcome::record:
        return ended_at(reader_.line(), too_many_);
    case csv_reader::outcome::end:
        break;
    }
    return status_ended;
}

// Gives nothing both for a name not found and for one found twice. The names come from the record
// now in the reader, so this has to be called before the first next().
std::optional<std::size_t> schedule_records::column_named(std::string_view name) const {
    std::optional<std::size_t> column;
    for (std::size_t i = 0; i < header_fields_; ++i) {
        if (names_column(reader_.field(i), name)) {
            if (column) {
                return std::nullopt;
            }
            column = i;
        }
    }
    return column;
}

int schedule_records::ended(std::string_view text) {
    tell(text);
    return status_ended;
}

void schedule_records::tell(std::string_view text) {
    write(name_ + ": " + std::string(text));
}

int schedule_records::ended_at(std::size_t line, std::string_view text) {
    tell_at(line, text);
    return status_ended;
}

int schedule_records::output_failed(std::string_view reason) {
    write("standard output: " + std::string(reason));
    return status_ended;
}

void schedule_records::tell_at(std::size_t line, std::string_view text) {
    write(name_ + ":" + std::to_string(line) + ": " + std::string(text));
}

void schedule_records::closing(std::string_view text) {
    write("motor460: " + std::string(text));
}

void schedule_records::note(std::string text) {
    write(std::move(text));
}

void schedule_records::write(std::string text) {
    // The line end is joined to the text first, so that each message goes out in one write.
    text += '\n';
    // Nowhere is left to tell of a failure here.
    static_cast<void>(err_.write(text));
}

} // namespace motor460
