// The interactive program on the NEC basis in-process on arbitrary input,
// the options picked by the first two bytes: it always ends, with status 0 or 1,
// writes nothing to standard error but the end-of-input message, begins with
// the menu and its basis line, ends with the sign-off, the conductor stop or
// (status 1) the end-of-input message, and gives the same bytes when the
// input arrives in small reads.
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "fuzz_support.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using motor460::fuzz::check;
using motor460::fuzz::run;

run nec_program(std::string_view input, std::size_t block_size,
                const motor460::nec2023::options& opts) {
    motor460::memory_console con(input, block_size);
    motor460::nec_basis basis(opts);
    const int status = motor460::run_program(con, basis);
    return {status, con.out(), con.err()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t pick = size == 0 ? 0 : data[0];
    const std::uint8_t devices = size < 2 ? 0 : data[1];
    const motor460::nec2023::options opts =
        motor460::fuzz::nec_options(pick, devices, size > 2 ? data[2] : 0);

    const run whole = nec_program(input, 65536, opts);
    check(whole.status == 0 || whole.status == 1);
    const std::string first_lines =
        "This program calculates the circuit requirements for a 460V, three phase motor.\r\n" +
        std::string(motor460::nec_menu_line(opts).view()) +
        "1... Calculate for minimum requirements only.\r\n";
    check(whole.out.starts_with(first_lines));
    if (whole.status == 1) {
        check(whole.err == "\r\nInput ended before the motor data was complete.\r\n");
    } else {
        check(whole.err.empty());
        check(whole.out.ends_with("(its address is in README.md)\r\n") ||
              whole.out.ends_with("\r\n\aError! Required conductor size too large!"));
    }

    const run pieces = nec_program(input, 1 + pick % 7U, opts);
    check(pieces.status == whole.status && pieces.out == whole.out && pieces.err == whole.err);
    return 0;
}
