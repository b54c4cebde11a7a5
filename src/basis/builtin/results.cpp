#include "basis/builtin/results.hpp"

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "basis/builtin/sizing_runs.hpp"
#include "basis/builtin/stop.hpp"
#include "text/fields.hpp"
#include "text/writer.hpp"

#include <algorithm>

namespace motor460 {

namespace {

// The reports' conversion of every figure, "%.2g".
constexpr int figure_digits = format_detail::parse_conversion("%.2g", 0).digits;

using namespace result_column;
constexpr std::size_t result = future_vd_pct + 1;
static_assert(result + 1 == result_columns.size());

template <std::size_t N>
std::string_view kept(std::array<char, N>& into, const std::array<char, N>& text) {
    into = text;
    return {into.data(),
            static_cast<std::size_t>(std::find(into.begin(), into.end(), '\0') - into.begin())};
}

// A trade size with the inch mark, as the reports print it: a spreadsheet
// keeps 3/4" as text, where it reads 3/4 as a date.
template <std::size_t N, std::size_t M>
requires(N > M) std::string_view
    in_inches(std::array<char, N>& into, const std::array<char, M>& text) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    auto out = std::copy(text.begin(), end, into.begin());
    *out++ = '"';
    return {into.data(), static_cast<std::size_t>(out - into.begin())};
}

// The sizing texts of a record, copied so the record can go on.
void fill(row_results& row, const circuit& c, bool future) {
    auto& n = row.numbers;
    const std::size_t at = future ? 3 : 0;
    row.columns[future ? future_fla_a : fla_a] =
        render_g(static_cast<double>(c.motor_fla), figure_digits, n[at]);
    row.columns[future ? future_vd_v : vd_v] =
        render_g(static_cast<double>(c.flvd_volts), figure_digits, n[at + 1]);
    row.columns[future ? future_vd_pct : vd_pct] =
        render_g(static_cast<double>(c.flvd_percent), figure_digits, n[at + 2]);
    if (future) {
        row.columns[future_conductor] = kept(row.future_wire, c.wire_text);
        row.columns[future_starter] = kept(row.future_starter, c.starter_text);
        row.columns[future_conduit] = in_inches(row.future_conduit, c.conduit_text);
    } else {
        row.columns[conductor] = kept(row.wire, c.wire_text);
        row.columns[starter] = kept(row.starter, c.starter_text);
        row.columns[conduit] = in_inches(row.conduit, c.conduit_text);
    }
}

// Any other stop of the chain, which no motor in range meets, as a reason:
// its text without the bell, line ends and surrounding blanks.
std::string_view stop_reason(row_results& row, std::string_view text) {
    constexpr std::string_view prefix = "error: ";
    char* out = std::copy(prefix.begin(), prefix.end(), row.message.begin());
    char* const end = row.message.data() + row.message.size();
    for (const char c : text) {
        const bool printable = c >= ' ' && c != '\x7f';
        const bool leading = out == row.message.data() + prefix.size() && c == ' ';
        if (printable && !leading && out != end) {
            *out++ = c;
        }
    }
    return {row.message.data(), static_cast<std::size_t>(out - row.message.data())};
}

} // namespace

void size_row(std::string_view hp_text, std::string_view feet_text, bool decimal_comma,
              row_results& row) {
    row.columns.fill({});
    row.error = false;
    const hp_field hp = read_horsepower(hp_text, decimal_comma);
    const feet_field feet = read_length(feet_text);
    const std::string_view unusable = hp.error.empty() ? feet.error : hp.error;
    if (!unusable.empty()) {
        row.columns[result] = unusable;
        row.error = true;
        return;
    }
    // Fresh for every record: one that stopped leaves its drop behind.
    circuit c;
    c.motor_hp = hp.hp;
    c.run_feet = static_cast<float>(feet.feet);
    bool minimum_done = false;
    try {
        size_minimum(c);
        fill(row, c, false);
        minimum_done = true;
        size_future(c);
        fill(row, c, true);
        row.columns[future_hp] =
            render_g(static_cast<double>(c.motor_hp), rating_digits, row.numbers[6]);
        row.columns[result] = "ok";
    } catch (const stop& stopped) {
        if (stopped.text == conductor_too_large) {
            if (minimum_done) {
                row.columns[future_hp] =
                    render_g(static_cast<double>(c.motor_hp), rating_digits, row.numbers[6]);
                row.columns[result] = "future conductor too large";
            } else {
                row.columns[result] = "conductor too large";
            }
            return;
        }
        row.columns.fill({});
        row.columns[result] = stop_reason(row, stopped.text);
        row.error = true;
    }
}

} // namespace motor460
