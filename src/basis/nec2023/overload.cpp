/*
 * Works out a motor's overload current, a percentage of the nameplate current that depends on the
 * service factor, from the two texts. Each failed check returns at once with its error text, so
 * the percentage and amperes are filled in only together with ok.
 */
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/nec.hpp"

namespace motor460::nec2023 {

namespace {

constexpr std::uint32_t service_factor_percent = overload_service_factor_percent;
constexpr std::uint32_t other_percent = overload_other_percent;
// 115 with two decimals: 1.15.
constexpr decimal service_factor_bound{115, 2};

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

overload_result refused(std::string_view error) {
    overload_result result;
    result.error = error;
    return result;
}

} // namespace

overload_result overload(std::string_view nameplate_a, std::string_view service_factor) {
    const parsed_decimal nameplate = parse_decimal(nameplate_a);
    if (nameplate.status == parse_status::out_of_range) {
        return refused("error: nameplate current out of range");
    }
    if (nameplate.status != parse_status::ok || nameplate.value.units == 0) {
        return refused("error: nameplate current not a positive number");
    }
    std::uint32_t percent = other_percent;
    // A blank service factor is no error and keeps the other percentage; text that is present but
    // unreadable or zero is refused.
    if (!blank(service_factor)) {
        const parsed_decimal factor = parse_decimal(service_factor);
        if (factor.status != parse_status::ok || factor.value.units == 0) {
            return refused("error: service factor not a positive number");
        }
        // The bound itself counts: 1.15 takes the service factor percentage, 1.14 the other.
        if (at_least(factor.value, service_factor_bound)) {
            percent = service_factor_percent;
        }
    }
    overload_result result;
    result.ok = true;
    result.percent = static_cast<std::uint8_t>(percent);
    result.amperes = percent_of(nameplate.value, percent);
    return result;
}

} // namespace motor460::nec2023
