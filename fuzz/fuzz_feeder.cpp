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
    const nec::feeder_result r = nec::size_feeder({branches, feet, limit}, opts);
    if (r.result != nec::feeder_outcome::ok) {
        check(r.result != nec::feeder_outcome::no_motors || branches.empty());
        return;
    }
    check(r.chosen.covers_ampacity && nec::at_least(r.chosen.allowable_total, r.required_ampacity));
    check(r.drop_volts < r.limit_volts);
    check(r.egc.size <= r.chosen.wire.size);
    check_device(r.breaker, nec::breaker_ratings);
    check_device(r.fuse, nec::fuse_ratings);
    check(r.total_drop_percent.size() == branches.size());
    for (const double total : r.total_drop_percent) {
        check(total <= r.total_drop_percent[r.farthest]);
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
        check(whole.out.starts_with("Feeder of ") && results != std::string::npos);
        check(lines_end_in_sources(std::string_view(whole.out).substr(0, results + 1)));
        check(whole.status == 0 ? whole.out.ends_with("against the code in force.\n")
                                : whole.out.ends_with("(8 sets of 500MCM).\n"));
    } else {
        // A refusal, with its reasons.
        check(whole.status != 0 && !whole.err.empty() && whole.err.back() == '\n');
        check(whole.err.starts_with("fuzz.csv") || whole.err.starts_with("standard output"));
    }
    check_engine(bytes.subspan(3), opts, feet, limit);
    return 0;
}
