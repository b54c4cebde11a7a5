/*
 * Sizes one motor from its text fields and writes the working to `out`, or a single line to `err`
 * when a step fails. The fields are read first, then the given inputs are matched to the basis'
 * columns, and only then is the motor sized. The shorter overload runs the same path with no
 * inputs.
 */
#include "explain/mode.hpp"

#include "text/fields.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace motor460 {

int run_explain(std::string_view hp, std::string_view feet, sizing_basis& basis, byte_sink& out,
                byte_sink& err) {
    return run_explain(hp, feet, {}, basis, out, err);
}

int run_explain(std::string_view hp, std::string_view feet, std::span<const explain_input> inputs,
                sizing_basis& basis, byte_sink& out, byte_sink& err) {
    const hp_field rating = read_horsepower(hp);
    const feet_field length = read_length(feet);
    // When both fields are bad, only the horsepower's error is told.
    const std::string_view unusable = rating.error.empty() ? length.error : rating.error;
    if (!unusable.empty()) {
        static_cast<void>(err.write(std::string(unusable) + "\n"));
        return 1;
    }
    // The inputs as a record of the basis' input columns.
    const std::span<const input_column> columns = basis.input_columns();
    // A span of bool needs real bools side by side, which std::vector<bool> does not hold;
    // make_unique starts them all false.
    const auto present = std::make_unique<bool[]>(columns.size());
    std::vector<std::string_view> values(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The first input naming a column wins over later duplicates. A column without one keeps
        // its flag false, which tells it apart from one given an empty value.
        const auto given = std::find_if(inputs.begin(), inputs.end(), [&](const explain_input& in) {
            return in.column == columns[i].name;
        });
        if (given != inputs.end()) {
            present[i] = true;
            values[i] = given->value;
        }
    }
    const record_inputs record{{present.get(), columns.size()}, values};
    const working_text working = basis.size({rating.hp, length.feet}, {}).working(record);
    if (!working.error.empty()) {
        static_cast<void>(err.write(std::string(working.error) + "\n"));
        return working.status;
    }
    if (!out.write(working.text)) {
        static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
        return 2;
    }
    return working.status;
}

} // namespace motor460
