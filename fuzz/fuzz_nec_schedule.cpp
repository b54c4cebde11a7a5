// Any bytes as a schedule on the NEC basis, in-process: the run always ends,
// with status 0 or 1 and at most its closing line, or status 2 and a one-line
// message.
// When it does not end early, every record of the output is as wide as its
// header, whose last column is result; status 1 exactly when some record has
// an error; the same input in small reads gives the same bytes; and the
// output run again gives itself.
#include "basis/nec2023/nec_basis.hpp"
#include "fuzz_support.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/memory_streams.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using motor460::fuzz::check;
using motor460::fuzz::run;
using motor460::fuzz::schedule;

// Whether every record of a CSV text that reads through is as wide as its
// header ending in result, and whether some record has an error.
struct shape {
    bool same_width = true;
    bool result_last = false;
    bool errors = false;
};

shape shape_of(std::string_view text) {
    motor460::memory_input in(text);
    motor460::csv_reader reader(in);
    shape s;
    check(reader.next() == motor460::csv_reader::outcome::record);
    reader.header_found();
    const std::size_t header_fields = reader.fields();
    s.result_last = reader.field(header_fields - 1) == "result";
    for (;;) {
        const auto outcome = reader.next();
        if (outcome == motor460::csv_reader::outcome::end) {
            return s;
        }
        check(outcome == motor460::csv_reader::outcome::record);
        if (reader.empty_line()) {
            continue;
        }
        s.same_width = s.same_width && reader.fields() == header_fields;
        s.errors = s.errors || reader.field(reader.fields() - 1).starts_with("error: ");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first two bytes also pick the options, so that all of them are run.
    const std::uint8_t pick = size == 0 ? 0 : data[0];
    const std::uint8_t devices = size < 2 ? 0 : data[1];
    motor460::nec_basis basis(motor460::fuzz::nec_options(pick, devices, size > 2 ? data[2] : 0));

    motor460::fuzz::check_as_found(input, 1 + pick % 7U, basis);
    const run whole = schedule(input, 65536, basis);
    check(whole.status >= 0 && whole.status <= 2);

    const std::size_t small_reads = 1 + pick % 7U;
    const run pieces = schedule(input, small_reads, basis);
    check(pieces.status == whole.status && pieces.out == whole.out && pieces.err == whole.err);

    if (whole.status == 2) {
        check(motor460::fuzz::one_line(whole.err));
        return 0;
    }
    check(motor460::fuzz::closing_message(whole));
    const shape out = shape_of(whole.out);
    check(out.same_width && out.result_last);
    check((whole.status == 1) == out.errors);

    const run again = schedule(whole.out, 65536, basis);
    check(again.status == whole.status && again.out == whole.out &&
          motor460::fuzz::same_closing(again, whole));
    return 0;
}
