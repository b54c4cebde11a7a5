#include "schedule/records.hpp"

#include "text/field_text.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace motor460 {

namespace {

struct column_choice {
    std::string_view what;       // for the messages
    std::string_view names_text; // the built-in names
    std::array<std::string_view, 3> accepted;
    std::string_view option;
    std::string_view chosen; // the user's name, which replaces the built-in ones
    std::size_t index = 0;
    std::size_t found = 0;

    [[nodiscard]] bool takes(std::string_view field) const {
        if (!chosen.empty()) {
            return names_column(field, chosen);
        }
        return std::any_of(accepted.begin(), accepted.end(), [&](std::string_view n) {
            return !n.empty() && names_column(field, n);
        });
    }

    [[nodiscard]] std::string problem() const {
        std::string text = found == 0 ? "no " : "more than one ";
        text += what;
        if (chosen.empty()) {
            text += " column (" + std::string(names_text) + ")";
            if (found == 0) {
                text += "; name it with " + std::string(option);
            }
        } else {
            text += " column '" + std::string(chosen) + "' (" + std::string(option) + ")";
        }
        return text;
    }
};

template <typename Choices>
void find_columns(const csv_reader& header, std::size_t fields, Choices& choices) {
    for (std::size_t i = 0; i < fields; ++i) {
        for (column_choice& choice : choices) {
            if (choice.takes(header.field(i))) {
                choice.index = i;
                ++choice.found;
            }
        }
    }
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
    field = trim_blanks(field);
    name = trim_blanks(name);
    return std::equal(field.begin(), field.end(), name.begin(), name.end(),
                      [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
}

schedule_records::schedule_records(input_source& in, std::string_view name, byte_sink& err)
    : in_(in), err_(err), name_(name), reader_(in) {}

int schedule_records::open(const sizing_basis& basis, const schedule_columns& columns) {
    const csv_reader::outcome header = reader_.next();
    if (header != csv_reader::outcome::record && header != csv_reader::outcome::end) {
        failed_ = header;
        return report();
    }
    header_fields_ = header == csv_reader::outcome::record ? reader_.fields() : 0;

    std::array<column_choice, 2> wanted{{
        {"horsepower", "hp or horsepower", {"hp", "horsepower", ""}, "--hp-column", columns.hp},
        {"length", "feet, ft or length", {"feet", "ft", "length"}, "--feet-column", columns.feet},
    }};
    find_columns(reader_, header_fields_, wanted);
    for (const column_choice& choice : wanted) {
        if (choice.found != 1) {
            return ended_at(1, choice.problem());
        }
    }
    hp_column_ = wanted[0].index;
    feet_column_ = wanted[1].index;
    // The basis' own input columns, where the schedule has them.
    std::vector<column_choice> optional;
    for (const input_column& input : basis.input_columns()) {
        optional.push_back({input.what, input.name, {input.name, "", ""}, "", {}});
    }
    find_columns(reader_, header_fields_, optional);
    for (const column_choice& choice : optional) {
        if (choice.found > 1) {
            return ended_at(1, choice.problem());
        }
    }
    for (const column_choice& choice : optional) {
        inputs_.push_back(choice.found == 1 ? std::optional(choice.index) : std::nullopt);
    }
    // A vector of bool gives no span; a basis reads only a few columns.
    input_count_ = std::min(optional.size(), present_.size());
    for (std::size_t k = 0; k < input_count_; ++k) {
        present_.at(k) = inputs_[k].has_value();
    }
    values_.resize(optional.size());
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

void schedule_records::tell(std::string_view text) {
    write(name_ + ": " + std::string(text));
}

void schedule_records::tell_at(std::size_t line, std::string_view text) {
    write(name_ + ":" + std::to_string(line) + ": " + std::string(text));
}

int schedule_records::ended(std::string_view text) {
    tell(text);
    return status_ended;
}

int schedule_records::ended_at(std::size_t line, std::string_view text) {
    tell_at(line, text);
    return status_ended;
}

int schedule_records::output_failed(std::string_view reason) {
    write("standard output: " + std::string(reason));
    return status_ended;
}

void schedule_records::write(std::string text) {
    text += '\n';
    // Nowhere is left to tell of a failure here.
    static_cast<void>(err_.write(text));
}

} // namespace motor460
