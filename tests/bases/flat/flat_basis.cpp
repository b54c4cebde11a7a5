// The flat-rate basis: its setting, column, figure, reports and working.

#include "bases/flat/flat_basis.hpp"

#include "text/field_text.hpp"
#include "text/plain_decimal.hpp"
#include "text/render.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace motor460_test {

namespace {

using namespace motor460;

constexpr double default_rate = 1.5;

// The copy is made as a flat_options, not as the base, so the casts in apply and in the entry's
// make still find the rate in it.
struct flat_options final : basis_options {
    [[nodiscard]] std::unique_ptr<basis_options> copy() const override {
        return std::make_unique<flat_options>(*this);
    }
    double amps_per_hp = default_rate;
};

// Both the setting and the schedule column are read through here, so they share one range: above
// 0, up to and including 10. "10" is taken; "0", "10.5" and text that is no plain decimal give
// nullopt.
std::optional<double> rate_of(std::string_view text) {
    const std::optional<double> rate = plain_decimal(text);
    if (rate && *rate > 0.0 && *rate <= 10.0) {
        return rate;
    }
    return std::nullopt;
}

// These words go into the refusal of a schedule cell and must state the same limits as rate_of.
std::string takes() {
    return "a number above 0 and at most 10";
}

// A refused value returns false and leaves the options as they were. Options of another type make
// the reference cast throw std::bad_cast.
bool apply(std::string_view value, basis_options& opts) {
    const std::optional<double> rate = rate_of(value);
    if (rate) {
        dynamic_cast<flat_options&>(opts).amps_per_hp = *rate;
    }
    return rate.has_value();
}

const std::array<setting_row, 1> settings{{
    {"--amps-per-hp", "amps_per_hp", "Amperes per horsepower", "a number above 0, at most 10",
     &takes, [] { return std::string("--amps-per-hp X"); },
     [] { return std::string("the flat rate, amperes per hp"); }, [] { return std::string("1.5"); },
     [] { return std::vector<setting_choice>{}; }, &apply},
}};

// read_record finds this column at index 0 of its inputs, so a column added before it would shift
// that index.
const std::array<input_column, 1> columns{{
    {"amps_per_hp", "flat rate", {}, {}, true},
}};

constexpr std::array<std::string_view, 3> result_columns_list{"flat_a", "basis", "result"};

class flat_sized final : public sized_motor {
public:
    expected<void> report(line_writer& out, report_form /*form*/, bool future) const override {
        // The future part of a report has no line of its own: it writes nothing and still
        // succeeds.
        if (!future) {
            out.say("The flat current will be %sA.\n", amperes_text());
        }
        return {};
    }
    [[nodiscard]] carried carried_after(bool /*future*/) const override { return {}; }
    void fill(row_cells& cells) const override {
        cells.keep(0, amperes_text());
        cells.basis("flat rate");
        cells.done();
    }
    [[nodiscard]] expected<sized_working> working(const record_inputs& /*inputs*/) const override {
        return sized_working{"Flat: " + std::string(amperes_text()) + " A [flat rate]\n", {}};
    }
    [[nodiscard]] std::vector<figure_name> figure_names() const override {
        return {{"Flat current (A)", "flat_a", {}}};
    }

    double amperes = 0.0;

private:
    [[nodiscard]] std::string_view amperes_text() const { return render_g(amperes, 4, room_); }
    // Mutable because the const reporting methods render the amperes into it.
    mutable render_buffer room_{};
};

class flat_basis final : public sizing_basis {
public:
    explicit flat_basis(double rate) : rate_(rate) {}
    [[nodiscard]] std::string_view menu_line() const override { return {}; }
    // A rate read from the record replaces the basis' own for this one motor: 10 hp at 1.5 gives
    // 15 A, but 20 A after a cell of 2. The result refers to sized_, which the next call
    // overwrites.
    const sized_motor& size(const motor& m, const carried& /*from*/) override {
        sized_.amperes = static_cast<double>(m.hp) * (next_ ? *next_ : rate_);
        // Without this, one record's rate would carry over to a later motor sized without a
        // read_record before it.
        next_.reset();
        return sized_;
    }
    [[nodiscard]] std::span<const input_column> input_columns() const override { return columns; }
    [[nodiscard]] std::span<const std::string_view>
    result_columns(std::span<const bool> /*present*/) const override {
        return result_columns_list;
    }
    // Runs before size, to which it hands the record's rate through next_. An absent column or a
    // blank cell leaves next_ empty, so the basis' own rate applies.
    expected<void> read_record(const record_inputs& inputs, row_cells& /*cells*/) override {
        next_.reset();
        if (inputs.present.empty() || !inputs.present[0]) {
            return {};
        }
        const std::string_view cell = trim_blanks(inputs.values[0]);
        if (cell.empty()) {
            return {};
        }
        next_ = rate_of(cell);
        if (!next_) {
            return refusal{refusal_kind::unusable, "column 'amps_per_hp' takes " + takes() +
                                                       ", not '" + std::string(cell) + "'"};
        }
        return {};
    }
    [[nodiscard]] std::vector<figure_name> figure_names() const override {
        return sized_.figure_names();
    }

private:
    double rate_;
    std::optional<double> next_;
    flat_sized sized_;
};

} // namespace

basis_entry flat_entry() {
    basis_entry entry{};
    entry.code = "flat";
    entry.words.name = "a flat rate";
    entry.words.page_label = "A flat rate per horsepower";
    entry.settings = settings;
    entry.columns = columns;
    entry.defaults = [] {
        return std::unique_ptr<basis_options>(std::make_unique<flat_options>());
    };
    // The rate is copied into the basis, which keeps no reference to the options.
    entry.make = [](const basis_options& opts) {
        return std::unique_ptr<sizing_basis>(
            std::make_unique<flat_basis>(dynamic_cast<const flat_options&>(opts).amps_per_hp));
    };
    return entry;
}

} // namespace motor460_test
