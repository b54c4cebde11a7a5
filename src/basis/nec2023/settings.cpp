#include "basis/nec2023/settings.hpp"

#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "text/exact_numbers.hpp"

#include <optional>
#include <utility>

namespace motor460 {

namespace {

// Digits with at most one point, nothing else: no sign, exponent, hex or
// words a library conversion would also take.
std::optional<double> plain_decimal(std::string_view text) {
    constexpr std::size_t longest = 16;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1 || text.size() > longest) {
        return std::nullopt;
    }
    // Sixteen digits and a point never leave the range of a double.
    return nearest_double(text);
}

bool apply_terminals(std::string_view value, nec2023::options& opts) {
    if (value == "60" || value == "75") {
        opts.terminals =
            value == "60" ? nec2023::terminal_rating::c60 : nec2023::terminal_rating::c75;
        return true;
    }
    return false;
}

bool apply_conduit(std::string_view value, nec2023::options& opts) {
    constexpr std::array<std::pair<std::string_view, nec2023::conduit_kind>, 3> kinds{{
        {"rmc", nec2023::conduit_kind::rmc},
        {"emt", nec2023::conduit_kind::emt},
        {"pvc", nec2023::conduit_kind::pvc},
    }};
    for (const auto& [name, kind] : kinds) {
        if (value == name) {
            opts.conduit = kind;
            return true;
        }
    }
    return false;
}

bool apply_pf(std::string_view value, nec2023::options& opts) {
    const std::optional<double> pf = plain_decimal(value);
    if (pf && *pf >= nec2023::pf_min && *pf <= nec2023::pf_max) {
        opts.pf = *pf;
        return true;
    }
    return false;
}

bool apply_max_drop(std::string_view value, nec2023::options& opts) {
    const std::optional<double> pct = plain_decimal(value);
    if (pct && *pct > nec2023::max_drop_pct_above && *pct <= nec2023::max_drop_pct_max) {
        opts.max_drop_pct = *pct;
        return true;
    }
    return false;
}

using apply_fn = bool (*)(std::string_view, nec2023::options&);

template <apply_fn Apply> bool valid(std::string_view value) {
    nec2023::options scratch;
    return Apply(value, scratch);
}

constexpr std::array<apply_fn, 4> appliers{apply_terminals, apply_conduit, apply_pf,
                                           apply_max_drop};

constexpr std::array<setting_row, 4> rows{{
    {"--terminals", "60 or 75", valid<apply_terminals>},
    {"--conduit", "rmc, emt or pvc", valid<apply_conduit>},
    {"--pf", "a number from 0.5 to 1", valid<apply_pf>},
    {"--max-drop", "a number above 0 and at most 10", valid<apply_max_drop>},
}};

} // namespace

std::span<const setting_row> nec_settings() {
    return rows;
}

std::unique_ptr<sizing_basis> make_nec_basis(std::span<const std::string_view> values) {
    nec2023::options opts;
    for (std::size_t i = 0; i < values.size() && i < appliers.size(); ++i) {
        if (!values[i].empty()) {
            static_cast<void>(appliers.at(i)(values[i], opts));
        }
    }
    return std::make_unique<nec_basis>(opts);
}

} // namespace motor460
