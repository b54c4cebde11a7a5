// A record's other load read from its cells and converted at 480 V.

#include "basis/nec2023/other_load.hpp"

#include "basis/nec2023/condition_words.hpp"
#include "basis/nec2023/decimal.hpp"
#include "text/field_text.hpp"
#include "text/render.hpp"

#include <array>
#include <cmath>

namespace motor460::nec2023 {

namespace {

constexpr double sqrt3 = 1.7320508075688772;
constexpr std::uint8_t thousandths = 3;

// A decimal is whole units over a power of ten: 12.5 is units 125 with scale 1, and 125 / 10 gives
// 12.5.
double value_of(const decimal& d) {
    return static_cast<double>(d.units) / static_cast<double>(power_of_ten(d.scale));
}

struct duty_word {
    std::string_view word;
    bool continuous;
};
constexpr std::array<duty_word, 12> duty_words{{
    {"yes", true},
    {"y", true},
    {"true", true},
    {"1", true},
    {"continuous", true},
    {"c", true},
    {"no", false},
    {"n", false},
    {"false", false},
    {"0", false},
    {"noncontinuous", false},
    {"nc", false},
}};

// Accepts a number only when it parses and is not zero. `what` is the column's name, so the
// message shows the reader which cell to correct, with its blanks trimmed.
expected<decimal> positive(std::string_view text, std::string_view what) {
    const parsed_decimal parsed = parse_decimal(text);
    if (parsed.status != parse_status::ok || parsed.value.units == 0) {
        return refusal{refusal_kind::unusable, std::string(what) + " '" +
                                                   std::string(trim_blanks(text)) +
                                                   "' is not a number above 0"};
    }
    return parsed.value;
}

} // namespace

// There are three ways out: a refusal, an empty optional when no load is given, and a load.
// Callers have to test the expected first and then the optional.
expected<std::optional<other_load>> read_other_load(const load_cells& cells) {
    const std::array<std::string_view, 3> given{trim_blanks(cells.amperes), trim_blanks(cells.kva),
                                                trim_blanks(cells.kw)};
    // The order here, in `given` and in load_unit must be the same, because the index found below
    // is cast to the unit.
    const std::array<std::string_view, 3> names{"load_a", "load_kva", "load_kw"};
    std::optional<std::size_t> unit;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given.at(i).empty()) {
            continue;
        }
        // Any second filled cell is refused, even one that would come to the same load, so that no
        // unit silently wins over another.
        if (unit) {
            return refusal{refusal_kind::unusable, "a load in " + std::string(names.at(*unit)) +
                                                       " and in " + std::string(names.at(i)) +
                                                       "; give it in one"};
        }
        unit = i;
    }
    if (!unit) {
        return std::optional<other_load>{};
    }
    other_load load;
    load.unit = static_cast<load_unit>(*unit);
    const expected<decimal> value = positive(given.at(*unit), names.at(*unit));
    if (!value) {
        return value.error();
    }
    load.given = *value;
    const std::string_view duty = trim_blanks(cells.continuous);
    // A blank cell leaves the default, continuous; a word not in the list is refused rather than
    // read as either.
    if (!duty.empty()) {
        bool known = false;
        for (const duty_word& w : duty_words) {
            if (same_spelling(duty, w.word)) {
                load.continuous = w.continuous;
                known = true;
            }
        }
        if (!known) {
            return refusal{refusal_kind::unusable,
                           "continuous '" + std::string(duty) + "' is not yes or no"};
        }
    }
    const std::string_view pf = trim_blanks(cells.pf);
    // The power factor matters only for kW. Beside amperes or kVA the cell is not read, so even an
    // unreadable one does no harm there, and a blank one leaves the default of 1.
    if (load.unit == load_unit::kw && !pf.empty()) {
        const expected<decimal> read = positive(pf, "pf");
        // The first test guards the second, which reads the value: 1 must be at least the factor,
        // so 0.85 and 1 pass and 1.2 is refused.
        if (!read || !at_least(1, *read)) {
            return refusal{refusal_kind::unusable,
                           "pf '" + std::string(pf) +
                               "' of a kW load is not above 0 and at most 1"};
        }
        load.pf = *read;
    }
    if (load.unit == load_unit::amperes) {
        // Copied as a decimal without passing through floating point, so the figure stays exactly
        // as written.
        load.amperes = load.given;
        return std::optional(load);
    }
    // kVA, and kW over the power factor, at 480 V: to the thousandth.
    double kva = value_of(load.given);
    if (load.unit == load_unit::kw) {
        kva /= value_of(load.pf);
    }
    // Three-phase current from kVA: 10 x 1000 / (1.73205 x 480) is about 12.0281, which is rounded
    // to 12028 thousandths, or 12.028 A. A load of 8.5 kW at a factor of 0.85 is first 10 kVA and
    // ends the same.
    const double amperes = kva * 1000.0 / (sqrt3 * nominal_volts);
    load.amperes = {static_cast<std::uint64_t>(std::llround(amperes * 1000.0)), thousandths};
    return std::optional(load);
}

std::string load_working(const other_load& load) {
    std::string amperes = std::string(decimal_text(load.amperes).view()) + " A";
    if (load.unit == load_unit::amperes) {
        return amperes;
    }
    std::string text = std::string(decimal_text(load.given).view());
    if (load.unit == load_unit::kw) {
        text += " kW / " + std::string(decimal_text(load.pf).view());
    } else {
        text += " kVA";
    }
    // The 480 and the shortened root are fixed text, while the conversion uses nominal_volts and
    // sqrt3. A change to either constant must be made here too, or the working shown would not
    // match its result.
    text += " x 1000 / (1.73205 x 480 V) = ";
    text += amperes;
    return text;
}

} // namespace motor460::nec2023
