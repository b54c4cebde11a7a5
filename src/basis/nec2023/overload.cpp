// The overloads of 430.32(A)(1) from a nameplate current and a service factor.

#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/nec.hpp"

namespace motor460::nec2023 {

namespace {

constexpr std::uint32_t service_factor_percent = overload_service_factor_percent;
constexpr std::uint32_t other_percent = overload_other_percent;
// 115 with scale 2 is 1.15, held as a decimal so that the comparison at the bound needs no
// floating point.
constexpr decimal service_factor_bound{115, 2};

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

refusal refused(std::string_view words) {
    return {refusal_kind::unusable, words};
}

} // namespace

expected<overload_result> overload(std::string_view nameplate_a, std::string_view service_factor) {
    const parsed_decimal nameplate = parse_decimal(nameplate_a);
    // Tested ahead of the general check, which would otherwise report a number too large to hold
    // as not being a number.
    if (nameplate.status == parse_status::out_of_range) {
        return refused("nameplate current out of range");
    }
    if (nameplate.status != parse_status::ok || nameplate.value.units == 0) {
        return refused("nameplate current not a positive number");
    }
    // Holds when the service factor is blank and when it is below the bound; leaving the cell
    // empty is not an error.
    std::uint32_t percent = other_percent;
    if (!blank(service_factor)) {
        const parsed_decimal factor = parse_decimal(service_factor);
        if (factor.status != parse_status::ok || factor.value.units == 0) {
            return refused("service factor not a positive number");
        }
        // The bound itself counts: 1.15 takes the service factor percentage, 1.14 the other.
        if (at_least(factor.value, service_factor_bound)) {
            percent = service_factor_percent;
        }
    }
    overload_result result;
    // The result holds the percentage in eight bits, so neither constant may exceed 255.
    result.percent = static_cast<std::uint8_t>(percent);
    result.amperes = percent_of(nameplate.value, percent);
    return result;
}

} // namespace motor460::nec2023
