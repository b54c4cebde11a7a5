// --explain HP FEET: one motor's working, on the chosen basis.

#include "explain/mode.hpp"

#include "text/fields.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace motor460 {

namespace {

constexpr int status_unusable = 1;
constexpr int status_failed = 2;
constexpr int status_fp_fault = 3;

// The status follows the refusal's kind: 1 when unusable() holds, 2 for any other. A failed write
// to `err` is ignored, so the status alone still tells of the refusal.
int refused(byte_sink& err, const refusal& why) {
    static_cast<void>(err.write("error: " + std::string(why.words()) + "\n"));
    return why.unusable() ? status_unusable : status_failed;
}

} // namespace

int run_explain(std::string_view hp, std::string_view feet, sizing_basis& basis, byte_sink& out,
                byte_sink& err) {
    return run_explain(hp, feet, {}, basis, out, err);
}

int run_explain(std::string_view hp, std::string_view feet, std::span<const explain_input> inputs,
                sizing_basis& basis, byte_sink& out, byte_sink& err) {
    const expected<float> rating = read_horsepower(hp);
    const expected<std::uint16_t> length = read_length(feet);
    // Both fields are read before either is judged, but one reason is written: when both are bad,
    // it is the horsepower's.
    if (!rating || !length) {
        return refused(err, rating ? length.error() : rating.error());
    }
    // The inputs as a record of the basis' input columns.
    const std::span<const input_column> columns = basis.input_columns();
    // A bool array because std::vector<bool> packs its bits and has no bool pointer to hand on;
    // make_unique starts each entry false, so a column without a given value counts as absent.
    const auto present = std::make_unique<bool[]>(columns.size());
    std::vector<std::string_view> values(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The search stops at the first match, so of two values for one column the earlier one
        // counts.
        const auto given = std::find_if(inputs.begin(), inputs.end(), [&](const explain_input& in) {
            return in.column == columns[i].name;
        });
        if (given != inputs.end()) {
            present[i] = true;
            values[i] = given->value;
        }
    }
    const record_inputs record{{present.get(), columns.size()}, values};
    const expected<sized_working> working = basis.size({*rating, *length}, {}).working(record);
    if (!working) {
        return refused(err, working.error());
    }
    // The text is written before the ending is looked at, so an fp_fault stop still shows its
    // working and then returns 3.
    if (!out.write(working->text)) {
        static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
        return status_failed;
    }
    return working->ended == refusal_kind::fp_fault ? status_fp_fault : 0;
}

} // namespace motor460
