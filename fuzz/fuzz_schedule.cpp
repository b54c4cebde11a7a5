// Any bytes as a schedule, in-process, as they are and after either UTF-16
// mark: the run always ends, with status 0 or 1 and at most its closing line
// (none on status 0 when a record holds a motor), or status 2 and a one-line
// message. When it does not end early, the output has one record per input
// record (empty lines copied as empty lines), each with the header's fields
// less the replaced result columns (all fourteen or none) plus the result
// columns; status 1 exactly when some record has an error; the same input in
// small reads gives the same bytes; and the output run again gives itself.
// The bytes widened to UTF-16 units give what their UTF-8 gives.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/builtin/results.hpp"
#include "basis/shared_columns.hpp"
#include "fuzz_support.hpp"
#include "schedule/csv_reader.hpp"
#include "schedule/memory_streams.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using motor460::fuzz::check;
using motor460::fuzz::run;
using motor460::fuzz::schedule;

// Named so, in any case and with blanks around.
bool is_named(std::string_view field, std::string_view name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!field.empty() && blank(field.front())) {
        field.remove_prefix(1);
    }
    while (!field.empty() && blank(field.back())) {
        field.remove_suffix(1);
    }
    return std::equal(field.begin(), field.end(), name.begin(), name.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
}

bool is_result_name(std::string_view field) {
    return std::any_of(motor460::builtin_columns.begin(), motor460::builtin_columns.end(),
                       [&](std::string_view name) { return is_named(field, name); });
}

struct shape {
    std::size_t header_fields = 0;
    std::size_t replaced = 0;
    bool has_basis = false;
    std::size_t records = 0;
    std::size_t motors = 0; // records with some field not empty
    std::size_t empty_lines = 0;
    std::size_t error_records = 0; // whose last field starts with "error: "
    bool same_width = true;        // every record as wide as the header
};

// Reads a whole CSV text that is known to read through.
shape shape_of(std::string_view text) {
    motor460::memory_input in(text);
    motor460::csv_reader reader(in);
    shape s;
    check(reader.next() == motor460::csv_reader::outcome::record);
    reader.header_found();
    s.header_fields = reader.fields();
    for (std::size_t i = 0; i < reader.fields(); ++i) {
        s.replaced += is_result_name(reader.field(i)) ? 1 : 0;
        s.has_basis = s.has_basis || is_named(reader.field(i), motor460::basis_column);
    }
    for (;;) {
        const auto outcome = reader.next();
        if (outcome == motor460::csv_reader::outcome::end) {
            return s;
        }
        check(outcome == motor460::csv_reader::outcome::record);
        if (reader.empty_line()) {
            ++s.empty_lines;
            continue;
        }
        ++s.records;
        for (std::size_t i = 0; i < reader.fields(); ++i) {
            if (!reader.field(i).empty()) {
                ++s.motors;
                break;
            }
        }
        s.same_width = s.same_width && reader.fields() == s.header_fields;
        s.error_records += reader.field(reader.fields() - 1).starts_with("error: ") ? 1 : 0;
    }
}

void check_schedule(std::string_view input, std::size_t small_reads,
                    motor460::builtin_basis& basis) {
    const run whole = schedule(input, 65536, basis);
    check(whole.status >= 0 && whole.status <= 2);

    const run pieces = schedule(input, small_reads, basis);
    check(pieces.status == whole.status && pieces.out == whole.out && pieces.err == whole.err);

    if (whole.status == 2) {
        check(motor460::fuzz::one_line(whole.err));
        return;
    }
    check(motor460::fuzz::closing_message(whole));
    const shape in = shape_of(input);
    const shape out = shape_of(whole.out);
    check(whole.status != 0 || whole.err.empty() == (in.motors > 0));
    // A file sized before the basis column was written lacks only that one.
    check(in.replaced == 0 || in.replaced == motor460::builtin_columns.size() ||
          (in.replaced + 1 == motor460::builtin_columns.size() && !in.has_basis));
    check(out.header_fields == in.header_fields - in.replaced + motor460::builtin_columns.size());
    check(out.same_width);
    check(out.records == in.records && out.empty_lines == in.empty_lines);
    check((whole.status == 1) == (out.error_records > 0));

    const run again = schedule(whole.out, 65536, basis);
    check(again.status == whole.status && again.out == whole.out &&
          motor460::fuzz::same_closing(again, whole));
}

// Each byte as one UTF-16 LE unit after the mark, and the same code points
// in UTF-8 after its mark.
std::pair<std::string, std::string> widened(std::string_view input) {
    std::pair<std::string, std::string> texts{"\xFF\xFE", "\xEF\xBB\xBF"};
    for (const char c : input) {
        const unsigned point = static_cast<unsigned char>(c);
        texts.first += static_cast<char>(point & 0xFFU);
        texts.first += static_cast<char>(point >> 8U);
        if (point < 0x80U) {
            texts.second += static_cast<char>(point);
        } else {
            texts.second += static_cast<char>(0xC0U | (point >> 6U));
            texts.second += static_cast<char>(0x80U | (point & 0x3FU));
        }
    }
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    motor460::builtin_basis basis;
    const std::size_t small_reads = size == 0 ? 1 : 1 + data[0] % 7;
    check_schedule(input, small_reads, basis);
    motor460::fuzz::check_as_found(input, small_reads, basis);
    // The bytes as UTF-16 units of either order, surrogates and all.
    check_schedule("\xFF\xFE" + std::string(input), small_reads, basis);
    check_schedule("\xFE\xFF" + std::string(input), small_reads, basis);

    const auto [utf16, utf8] = widened(input);
    const run from_utf16 = schedule(utf16, small_reads, basis);
    const run from_utf8 = schedule(utf8, 65536, basis);
    check(from_utf16.status == from_utf8.status && from_utf16.out == from_utf8.out &&
          from_utf16.err == from_utf8.err);
    return 0;
}
