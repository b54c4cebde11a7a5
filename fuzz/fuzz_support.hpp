// What the fuzzers share: the failure that libFuzzer reports, one run's
// status and streams, a schedule run in memory and the one line of a run
// that ends early, and the NEC options the first two bytes pick.
#pragma once

#include "basis/basis.hpp"
#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/insulations.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace motor460::fuzz {

inline void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

struct run {
    int status;
    std::string out;
    std::string err;
};

// A list read with its header in the first row and no lines on its
// headings, as the shapes of input and output are compared.
inline constexpr list_reading header_first{1, std::nullopt, true};

// A schedule read in blocks of `block_size`, sized on `basis`.
inline run schedule(std::string_view input, std::size_t block_size, sizing_basis& basis,
                    const list_reading& reading = header_first) {
    memory_input in(input, block_size);
    memory_output out;
    memory_output err;
    schedule_columns columns;
    columns.reading = reading;
    const int status = run_schedule(in, "fuzz.csv", out, err, basis, columns);
    return {status, out.text(), err.text()};
}

// The same list read as a user's: its header looked for, its headings told.
// It reads alike in any blocks and ends with one of the statuses.
inline void check_as_found(std::string_view input, std::size_t small_reads, sizing_basis& basis) {
    const run whole = schedule(input, 65536, basis, {});
    const run pieces = schedule(input, small_reads, basis, {});
    check(whole.status >= 0 && whole.status <= 2);
    check(pieces.status == whole.status && pieces.out == whole.out && pieces.err == whole.err);
}

// A run that ends early says why in one line.
inline bool one_line(const std::string& text) {
    return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

// What a run that reads through says at its end: on status 1 the one line of
// the records not sized; on status 0 nothing, or that no motor was found.
inline bool closing_message(const run& r) {
    if (r.status == 1) {
        return one_line(r.err) && r.err.starts_with("motor460: fuzz.csv: ");
    }
    return r.err.empty() || r.err == "fuzz.csv: no motor found under the header\n";
}

// The output run again says the same, but for the first error's line: the
// replaced result columns of a sized input may have held line ends.
inline bool same_closing(const run& a, const run& b) {
    const auto counts = [](const std::string& err) { return err.substr(0, err.find(", line ")); };
    return counts(a.err) == counts(b.err);
}

// Every terminal rating and conduit kind (a row of their tables each), a
// spread of power factors from 0.5 and both ends of the drop limit, from one
// byte: the low six bits count through the ratings, then the kinds, then the
// power factors. From another, every breaker, fuse and motor design: its low
// bits count through the breakers, then the fuses, then the designs. A third
// picks the conditions: the metal and the insulation (a row of their tables
// each) and an ambient of either scale, from -40 up in steps that reach the
// last row of Table 310.15(B)(1)(1).
inline nec2023::options nec_options(std::uint8_t pick, std::uint8_t devices,
                                    std::uint8_t conditions) {
    constexpr std::size_t ratings = nec2023::terminal_columns.size();
    constexpr std::size_t kinds = nec2023::conduit_kinds.size();
    constexpr std::size_t metals = nec2023::metals.size();
    constexpr std::size_t types = nec2023::insulations.size();
    static_assert(ratings * kinds <= 64U, "the six bits reach every pair");
    static_assert(metals * types * 2U <= 8U, "the three low bits reach every condition");
    const std::size_t low = pick & 0x3FU;
    nec2023::options opts;
    opts.terminals = static_cast<nec2023::terminal_rating>(low % ratings);
    opts.conduit = static_cast<nec2023::conduit_kind>(low / ratings % kinds);
    opts.pf = 0.5 + 0.05 * static_cast<double>(low / ratings / kinds % 11U);
    opts.max_drop_pct = 0.5 + static_cast<double>(pick >> 6U) * 3.0;
    constexpr std::size_t breakers = nec2023::breaker_types.size();
    constexpr std::size_t fuses = nec2023::fuse_types.size();
    constexpr std::size_t designs = nec2023::motor_designs.size();
    static_assert(breakers * fuses * designs <= 256U, "one byte reaches every triple");
    opts.breaker = static_cast<nec2023::breaker_type>(devices % breakers);
    opts.fuse = static_cast<nec2023::fuse_type>(devices / breakers % fuses);
    opts.design = static_cast<nec2023::motor_design>(devices / breakers / fuses % designs);
    opts.metal = static_cast<nec2023::conductor_metal>(conditions % metals);
    opts.wire = static_cast<nec2023::insulation>(conditions / metals % types);
    const bool fahrenheit = conditions / metals / types % 2U != 0;
    // 32 steps: -40 to 84 C by 4, -40 to 177 F by 7.
    const int step = fahrenheit ? 7 : 4;
    opts.ambient = {static_cast<std::int16_t>(-40 + step * (conditions >> 3U)),
                    fahrenheit ? nec2023::temperature_scale::fahrenheit
                               : nec2023::temperature_scale::celsius};
    return opts;
}

} // namespace motor460::fuzz
