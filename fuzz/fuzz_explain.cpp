// Any bytes as --explain's HP and FEET (split at the first line end), in-process,
// on the built-in basis or, by the first byte, the NEC one with options picked
// from its bits and the next byte's: the working ends with status 0 and no message, in LF lines
// without bells, every line before the results naming its source, and the
// results end in the stop when the schedule finds the conductor too large;
// or status 1, nothing on standard output, and the schedule's refusal for
// the same fields.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/record.hpp"
#include "basis/row_cells.hpp"
#include "explain/mode.hpp"
#include "fuzz_support.hpp"
#include "schedule/memory_streams.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460::fuzz::check;

bool tagged(std::string_view line) {
    return line.size() > 3 && line.back() == ']' && line.rfind(" [") != std::string_view::npos;
}

// The schedule's result cell for a record of the motor's fields alone.
std::string schedule_result(motor460::sizing_basis& basis, std::string_view hp,
                            std::string_view feet) {
    const std::size_t inputs = basis.input_columns().size();
    const std::array<bool, 32> absent{};
    check(inputs <= absent.size());
    const std::vector<std::string_view> values(inputs);
    const motor460::record_fields record{
        hp, feet, false, {std::span(absent).first(inputs), values}};
    motor460::row_cells cells;
    static_cast<void>(motor460::size_record(basis, record, cells));
    return std::string(cells.written().back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::uint8_t pick = data[0];
    const std::size_t split = std::min(input.find('\n'), input.size());
    const std::string_view hp = input.substr(0, split);
    const std::string_view feet = input.substr(std::min(split + 1, input.size()));

    const bool nec = (pick & 0x80U) != 0;
    std::unique_ptr<motor460::sizing_basis> basis;
    if (nec) {
        // The shared pick, with the drop limits a working is most often run at.
        // The devices by the first byte of the input, which HP also reads.
        const std::uint8_t devices = input.empty() ? 0 : static_cast<std::uint8_t>(input.front());
        motor460::nec2023::options opts =
            motor460::fuzz::nec_options(pick, devices, size > 1 ? data[1] : 0);
        opts.max_drop_pct = (pick & 0x40U) != 0 ? 0.5 : 3.0;
        basis = std::make_unique<motor460::nec_basis>(opts);
    } else {
        basis = std::make_unique<motor460::builtin_basis>();
    }
    motor460::memory_output out;
    motor460::memory_output err;
    const int status = motor460::run_explain(hp, feet, *basis, out, err);

    // The schedule's verdict on the same fields and options.
    const std::string result = schedule_result(*basis, hp, feet);

    if (status == 1) {
        check(out.text().empty() && err.text() == result + "\n" && result.starts_with("error: "));
        return 0;
    }
    check(status == 0 && err.text().empty());
    const std::string& text = out.text();
    check(text.starts_with("Working for ") && text.ends_with("\n"));
    check(text.find_first_of("\r\a") == std::string::npos);
    const std::string_view results_line = nec ? "Results [NEC report]\n" : "Results [option 2]\n";
    const std::size_t results = text.find(results_line);
    check(results != std::string::npos);
    for (std::size_t at = 0; at < results;) {
        const std::size_t end = text.find('\n', at);
        check(tagged(std::string_view(text).substr(at, end - at)));
        at = end + 1;
    }
    check(text.size() > results + results_line.size());
    check((result == "conductor too large" || result == "future conductor too large") ==
          text.ends_with("Error! Required conductor size too large!\n"));
    return 0;
}
