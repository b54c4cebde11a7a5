// Any bytes as a motor list and a feeder length, in-process: the feeder run
// always ends in a result (status 0, the working and sentences on standard
// output, nothing on standard error) or a clear refusal (status 1 or 2 with
// its reasons, one a line, or the working of a feeder no conductor carries);
// small reads give the same bytes. The same bytes as branch figures: the
// engine's feeder covers its ampacity, keeps its drop below the limit, and
// its breaker and fuses are the largest standard ratings at or below their
// sums.
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/feeder.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "basis/nec2023/standard_ratings.hpp"
#include "feeder/run.hpp"
#include "fuzz_support.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace nec = motor460::nec2023;
using motor460::fuzz::check;

// The list read with its header looked for; `quiet`, without the lines on
// its headings, so that a sized feeder leaves standard error empty.
motor460::fuzz::run feeder_run(std::string_view list, std::size_t block_size,
                               const nec::options& opts, const motor460::feeder_request& request,
                               bool quiet = true) {
    motor460::memory_input in(list, block_size);
    motor460::memory_output out;
    motor460::memory_output err;
    motor460::nec_feeder sizer(opts);
    motor460::schedule_columns columns;
    columns.reading.quiet = quiet;
    const int status = motor460::run_feeder(in, "fuzz.csv", out, err, sizer, request, columns);
    return {status, out.text(), err.text()};
}

bool lines_end_in_sources(std::string_view working) {
    std::size_t start = 0;
    while (start < working.size()) {
        const std::size_t end = working.find('\n', start);
        if (end == std::string_view::npos || end == start || working[end - 1] != ']') {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void check_device(const nec::feeder_device& d, std::span<const std::uint16_t> ratings) {
    const std::uint16_t rating = d.rating.rating_a;
    if (rating != 0) {
        check(nec::at_least(d.rating.exact, {rating, 0}));
    }
    for (const std::uint16_t r : ratings) {
        check(r <= rating || !nec::at_least(d.rating.exact, {r, 0}));
    }
}

void check_engine(std::span<const std::uint8_t> bytes, const nec::options& opts, std::uint16_t feet,
                  double limit) {
    std::vector<nec::feeder_branch> branches;
    for (std::size_t i = 0; i + 3 < bytes.size() && branches.size() < 64; i += 4) {
        branches.push_back(
            {static_cast<std::uint16_t>(bytes[i] * 24U + bytes[i + 1]),
             static_cast<std::uint16_t>(bytes[i + 2] * 16U),
             static_cast<std::uint16_t>(bytes[i + 3] * 16U),
             (bytes[i] & 1U) != 0,
             bytes[i + 1] / 32.0,
             i,
             {},
             (bytes[i + 2] & 1U) != 0 ? nec::motor_design::premium : nec::motor_design::standard});
    }
    // The motors split between a group and the main by a bit of each, a
    // load or two beside them.
    nec::feeder_tally group(opts);
    nec::feeder_tally main(opts);
    for (const nec::feeder_branch& b : branches) {
        const bool grouped = (b.breaker_a & 16U) != 0;
        if (grouped) {
            group.add(b, true);
        }
        main.add(b, !grouped);
    }
    if (!bytes.empty()) {
        const nec::other_load load{
            nec::load_unit::amperes, {bytes[0], 1}, {1, 0}, {bytes[0], 1}, (bytes[0] & 1U) != 0};
        group.add(load);
        main.add(load);
    }
    const std::array<nec::feeder_tally, 1> groups{group};
    const std::array<std::uint16_t, 1> group_feet{static_cast<std::uint16_t>(feet / 2U)};
    const nec::plant_result plant = nec::size_plant({groups, group_feet, &main, feet, limit}, opts);
    const nec::feeder_result& r = plant.main;
    if (r.result != nec::feeder_outcome::ok) {
        check(r.result != nec::feeder_outcome::no_motors || branches.empty());
        return;
    }
    // The main carries what its group does, and more.
    const nec::feeder_result& g = plant.groups.front();
    if (g.result != nec::feeder_outcome::no_motors &&
        g.result != nec::feeder_outcome::options_out_of_range) {
        check(nec::at_least(r.required_ampacity, g.required_ampacity));
        check(nec::at_least(r.total_current, g.total_current));
    }
    if (r.has_floor) {
        check(nec::at_least(r.floor.exact, r.motor_ampacity));
        check(r.floor.rating_a == 0 || nec::at_least(r.floor.rating_a, r.floor.exact));
    }
    check(r.chosen.covers_ampacity && nec::at_least(r.chosen.allowable_total, r.required_ampacity));
    check(r.drop_volts < r.limit_volts);
    check(r.egc.size <= r.chosen.wire.size);
    check_device(r.breaker, nec::breaker_ratings);
    check_device(r.fuse, nec::fuse_ratings);
    for (const nec::total_drop& total : plant.group_totals) {
        check(!total.known || total.percent <= plant.main_total.percent);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data, size);
    // The first byte picks the options, the next two the length (any, also
    // beyond the command line's), the third's top bits a limit, some of them
    // out of range; the second and third also the devices and the conductor
    // conditions. The list's own condition columns give each record its own.
    const nec::options opts = motor460::fuzz::nec_options(bytes[0], bytes[1], bytes[2]);
    const auto feet = static_cast<std::uint16_t>(bytes[1] << 8U | bytes[2]);
    const double limit = static_cast<double>(bytes[2] >> 4U) * 0.75;
    const motor460::feeder_request request{feet, limit};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view list(reinterpret_cast<const char*>(data + 3), size - 3);

    const motor460::fuzz::run whole = feeder_run(list, 65536, opts, request);
    const motor460::fuzz::run pieces = feeder_run(list, 1 + bytes[0] % 7U, opts, request);
    check(pieces.status == whole.status && pieces.out == whole.out && pieces.err == whole.err);
    check(whole.status >= 0 && whole.status <= 2);
    // The lines on the headings change nothing else.
    const motor460::fuzz::run told = feeder_run(list, 65536, opts, request, false);
    check(told.status == whole.status && told.out == whole.out && told.err.ends_with(whole.err));
    if (!whole.out.empty()) {
        // A working: sized, or no conductor will do.
        check(whole.err.empty() && whole.status != 2);
        const std::size_t results = whole.out.find("\nResults [feeder]\n");
        check((whole.out.starts_with("Feeder ") || whole.out.starts_with("Main feeder ")) &&
              results != std::string::npos);
        check(lines_end_in_sources(std::string_view(whole.out).substr(0, results + 1)));
        check(whole.status == 0 ? whole.out.ends_with("against the code in force.\n")
                                : whole.out.find("(8 sets of 500MCM): it needs an ampacity of ") !=
                                      std::string::npos);
    } else {
        // A refusal, with its reasons.
        check(whole.status != 0 && !whole.err.empty() && whole.err.back() == '\n');
        check(whole.err.starts_with("fuzz.csv") || whole.err.starts_with("standard output"));
    }
    // The table: a row a feeder after its header, the same status.
    motor460::feeder_request table = request;
    table.format = motor460::feeder_format::csv;
    const motor460::fuzz::run rows = feeder_run(list, 65536, opts, table);
    check(rows.status == whole.status && rows.err == whole.err);
    check(rows.out.empty() == whole.out.empty());
    if (!rows.out.empty()) {
        check(rows.out.starts_with("feeder,feet,motors,other_loads,ampacity_a,") ||
              rows.out.starts_with("feeder;feet;") || rows.out.starts_with("feeder\tfeet\t"));
    }
    check_engine(bytes.subspan(3), opts, feet, limit);
    return 0;
}
