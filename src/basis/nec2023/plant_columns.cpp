// The plant columns' cells read from a record, and what they take.

#include "basis/nec2023/plant_columns.hpp"

#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/settings.hpp"
#include "feeder/limits.hpp"
#include "text/field_text.hpp"

namespace motor460::nec2023 {

// The conditions start at input 2 and the plant columns at 12, so there must be exactly ten
// settings. Adding one without moving the plant's start would make the two ranges overlap.
static_assert(nec_first_plant_input == nec_first_condition_input + settings.size());

namespace {

// A column the schedule lacks, a record too short to reach it and a blank cell all give an empty
// view, so callers have a single case to test.
std::string_view cell(const record_inputs& inputs, std::size_t k) {
    return k < inputs.present.size() && k < inputs.values.size() && inputs.present[k]
               ? trim_blanks(inputs.values[k])
               : std::string_view{};
}

// A condition's cell, which an other load reads in its own way.
std::string_view condition_value(const record_inputs& inputs, std::string_view column) {
    // A setting's place in the table gives its input index, as nec_input_columns lays them out:
    // the first setting is input 2. A name that no setting has reads as blank.
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (settings.at(i).column == column) {
            return cell(inputs, nec_first_condition_input + i);
        }
    }
    return {};
}

} // namespace

std::string feeder_takes() {
    return "the name of the feeder or motor control center it is fed from, blank for the main";
}

std::string feeder_feet_takes_words() {
    return std::string(feeder_feet_takes);
}

std::string load_takes() {
    return "a number above 0";
}

std::string continuous_takes() {
    return "yes or no";
}

std::string_view plant_value(const record_inputs& inputs, plant_column which) {
    return cell(inputs, nec_first_plant_input + index_of(which));
}

expected<std::optional<other_load>> record_load(const record_inputs& inputs, std::string_view hp) {
    const std::string_view amperes = plant_value(inputs, plant_column::load_a);
    const std::string_view kva = plant_value(inputs, plant_column::load_kva);
    const std::string_view kw = plant_value(inputs, plant_column::load_kw);
    // A motor's record, as nearly every one is: nothing more to look at.
    if (amperes.empty() && kva.empty() && kw.empty()) {
        return std::optional<other_load>{};
    }
    // The power factor is borrowed from the motor's conditions, where "pf" is a setting, while the
    // other cells are plant columns.
    expected<std::optional<other_load>> load =
        read_other_load({amperes, kva, kw, condition_value(inputs, "pf"),
                         plant_value(inputs, plant_column::continuous)});
    // An unreadable load skips this test and returns its own refusal. Only a load that was read,
    // beside a filled hp cell, is refused as both.
    if (load && *load && !trim_blanks(hp).empty()) {
        return refusal{refusal_kind::unusable,
                       "a record is a motor (hp) or another load, not both"};
    }
    return load;
}

} // namespace motor460::nec2023
