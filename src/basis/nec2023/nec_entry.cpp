/*
 * Turns the table of NEC settings into plain rows, and a list of text values into the options a
 * basis or a feeder is built on. Position ties the two together: value i is applied by setting i,
 * so reordering the table changes what callers must pass. Both makers read their values through
 * options_of, so one list gives both the same options.
 */
#include "basis/nec2023/nec_entry.hpp"

#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/settings.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace motor460 {

namespace {

// The index is a template argument, so a row can hold a plain function for its own setting; the
// scratch options are dropped after the trial.
template <std::size_t I> bool valid(std::string_view value) {
    nec2023::options scratch;
    return nec2023::settings.at(I).apply(value, scratch);
}

template <std::size_t... I>
std::array<setting_row, sizeof...(I)> rows_of(std::index_sequence<I...> /*settings*/) {
    return {{{nec2023::settings.at(I).name, nec2023::settings.at(I).column,
              nec2023::settings.at(I).takes, valid<I>, nec2023::settings.at(I).shown_default,
              nec2023::settings.at(I).choices, nec2023::settings.at(I).usage,
              nec2023::settings.at(I).help, nec2023::settings.at(I).label,
              nec2023::settings.at(I).page_takes}...}};
}

nec2023::options options_of(std::span<const std::string_view> values) {
    nec2023::options opts;
    for (std::size_t i = 0; i < values.size() && i < nec2023::settings.size(); ++i) {
        // An empty value keeps the default. The outcome of apply is dropped, so it is the row's
        // own check that tells of a refused value.
        if (!values[i].empty()) {
            static_cast<void>(nec2023::settings.at(i).apply(values[i], opts));
        }
    }
    return opts;
}

} // namespace

std::span<const setting_row> nec_settings() {
    // Built once, on the first call; being static, the rows outlive the spans handed out.
    static const auto rows =
        rows_of(std::make_index_sequence<std::tuple_size_v<decltype(nec2023::settings)>>());
    return rows;
}

std::span<const input_column> nec_schedule_columns() {
    return nec_input_columns();
}

std::unique_ptr<sizing_basis> make_nec_basis(std::span<const std::string_view> values) {
    return std::make_unique<nec_basis>(options_of(values));
}

std::unique_ptr<feeder_sizer> make_nec_feeder(std::span<const std::string_view> values) {
    return std::make_unique<nec_feeder>(options_of(values));
}

} // namespace motor460
