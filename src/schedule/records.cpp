// A schedule's header matched to the basis' columns, its records read one at
// a time, and the messages of a run.

#include "schedule/records.hpp"

#include "text/field_text.hpp"
#include "text/word_list.hpp"

#include <algorithm>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view utf16_without_mark =
    "NUL bytes in the first line: this looks like UTF-16 without a byte-order mark; save it as "
    "CSV UTF-8, or as Unicode Text (UTF-16 with the mark)";

struct column_choice {
    input_column column;
    std::string_view chosen; // the user's name, which replaces the built-in ones
    std::size_t index = 0;
    std::size_t found = 0;

    [[nodiscard]] bool takes(std::string_view field) const {
        if (!chosen.empty()) {
            return names_column(field, chosen);
        }
        return names_column(field, column.name) ||
               std::any_of(column.also.begin(), column.also.end(),
                           [&](std::string_view n) { return names_column(field, n); });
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
    for (std::size_t i = 0; i < reader.fields(); ++i) {
        if (!reader.field(i).empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

bool names_column(std::string_view field, std::string_view name) {
    const auto fold = [](char c) { return c == ' ' || c == '-' ? '_' : ascii_lower(c); };
    field = trim_blanks(field);
    name = trim_blanks(name);
    return std::equal(field.begin(), field.end(), name.begin(), name.end(),
                      [&](char a, char b) { return fold(a) == fold(b); });
}

schedule_records::schedule_records(input_source& in, std::string_view name, byte_sink& err)
    : in_(in), err_(err), name_(name), reader_(in) {}

int schedule_records::open(std::span<const input_column> inputs, const schedule_columns& columns) {
    const csv_reader::outcome header = reader_.next();
    if (header != csv_reader::outcome::record && header != csv_reader::outcome::end) {
        failed_ = header;
        return report();
    }
    if (header == csv_reader::outcome::end) {
        return ended("the file is empty");
    }
    header_fields_ = reader_.fields();

    std::array<column_choice, 2> wanted{
        {{motor_columns[0], columns.hp}, {motor_columns[1], columns.feet}}};
    for (column_choice& choice : wanted) {
        choice.find(reader_, header_fields_);
        if (choice.found != 1) {
            return ended_at(1, choice.problem());
        }
    }
    hp_column_ = wanted[0].index;
    feet_column_ = wanted[1].index;
    // The basis' own input columns, where the schedule has them.
    if (const std::string unread = unread_condition(reader_, header_fields_, columns.refused);
        !unread.empty()) {
        return ended_at(1, unread);
    }
    for (const input_column& input : inputs) {
        column_choice choice{input, chosen_name(columns, input)};
        choice.find(reader_, header_fields_);
        if (choice.found > 1 || (choice.found == 0 && !choice.chosen.empty())) {
            return ended_at(1, choice.problem());
        }
        inputs_.push_back(choice.found == 1 ? std::optional(choice.index) : std::nullopt);
    }
    input_count_ = inputs_.size();
    present_ = std::make_unique<bool[]>(input_count_);
    for (std::size_t k = 0; k < input_count_; ++k) {
        present_[k] = inputs_[k].has_value();
    }
    values_.resize(inputs_.size());
    // Where a comma cannot be the delimiter it is a decimal comma.
    decimal_comma_ = reader_.delimiter() == ';' || reader_.delimiter() == '\t';
    return status_ok;
}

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
        failed_ = csv_reader::outcome::record;
        too_many_ = std::to_string(reader_.fields()) + " fields, the header has " +
                    std::to_string(header_fields_);
        return kind::problem;
    }
    return all_empty(reader_) ? kind::blank : kind::record;
}

int schedule_records::report() {
    switch (failed_) {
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
    case csv_reader::outcome::record:
        return ended_at(reader_.line(), too_many_);
    case csv_reader::outcome::end:
        break;
    }
    return status_ended;
}

record_fields schedule_records::fields() {
    for (std::size_t k = 0; k < inputs_.size(); ++k) {
        values_[k] = inputs_[k] ? field(*inputs_[k]) : std::string_view{};
    }
    return {field(hp_column_), field(feet_column_), decimal_comma_, {present(), values_}};
}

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
    text += '\n';
    // Nowhere is left to tell of a failure here.
    static_cast<void>(err_.write(text));
}

} // namespace motor460
