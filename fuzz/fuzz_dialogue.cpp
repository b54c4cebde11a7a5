// The whole program in-process on arbitrary input: it always ends, with
// status 0 or 1 (no typed input reaches the floating-point stop), and what it
// writes is the system's own texts and nothing else.
//
// The output must split into known pieces: the menu once at the start, the
// bell, the hint, the prompts and refusals, the echo and report lines with
// their numbers and table texts, and at the end the sign-off or the sizing
// chain's stop. The same input arriving in small reads must give the same
// bytes.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/builtin/tables.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "fuzz_support.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using motor460::fuzz::check;
using motor460::fuzz::run;

constexpr std::string_view menu =
    "This program calculates the circuit requirements for a 460V, three phase motor.\r\n"
    "1... Calculate for minimum requirements only.\r\n"
    "2... Calculate for minimum and future upgrade.\r\n"
    "3... Short form calculation (minimum).\r\n"
    "4... Short form calculation (includes future).\r\n"
    "Q... Exit program.\r\n"
    "Please select function desired.";

constexpr std::string_view sign_off = "\r\nmotor460 1.0, (c) 2026 the motor460 authors.\r\n"
                                      "               Released under the MIT licence.\r\n"
                                      "For the latest version, contact:\r\n"
                                      "The motor460 maintainers\r\n"
                                      "through the project's source repository\r\n"
                                      "(its address is in README.md)\r\n";

constexpr std::string_view too_large = "\r\n\aError! Required conductor size too large!";
constexpr std::string_view input_ended = "\r\nInput ended before the motor data was complete.\r\n";

// Pieces that may come anywhere after the menu. In a template, {W} is a
// conductor, {S} a starter, {C} a conduit, {U} a "%u" length as accepted,
// {H} a "%.g" rating as accepted, {F} and {R} a step rating ("%.g", "%.2g"),
// {A} a current, {V} a drop under the limit and {P} its percentage ("%.2g").
constexpr std::array<std::string_view, 24> pieces{
    "\a",
    "Select 1,2,3, or 4 to run, Q to exit",
    "Enter the Horsepower of the motor.",
    "Sorry! Cannot be over 500 h.p. Enter Horsepower ",
    "Sorry! Cannot be negative. Enter Horsepower ",
    "Enter the maximum length required for the motor conductors(feet).",
    "Enter a length of at least 10 feet!                        ",
    "Enter a length less than 5000 feet!                      ",
    "\r\n\nCalculating for a {H} h.p. motor, {U} feet (maximum) from starter.\r\n",
    "You will need to use at least {W} copper conductors for this installation.\r\n",
    "You will need to use a {S} combination starter for this motor.\r\n",
    "You will need at least {C}\" rigid conduit.\r\n",
    "The approximate FLA will be:{A}A.\r\n",
    "The approximate FLVD will be {V}V,which is {P}%.\r\n",
    "Use {W} conductors, {C}\" conduit(s), and a {S} starter.\r\n",
    "Using a {S} starter you could install a motor of upto {F} h.p.\r\n",
    "This motor would require {W} copper conductors for this application.\r\n",
    "You would need at least {C}\" rigid conduit.\r\n",
    "The approximate FLA would be:{A}A.\r\n",
    "The approximate FLVD would be {V}V,which is {P}%.\r\n",
    "You may want to install this over size equipment,\r\nto allow for future upgrade "
    "capacity!\r\n",
    "Installing a {S} starter, {W} conductors,\r\nand {C}\" conduit(s) would provide capacity "
    "for upto {R} h.p.\r\n",
    // The program ends with one of these.
    sign_off,
    too_large,
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A rendered number at the start of `text`: its length, or 0 when there is
// none. It must be in the console's form: up to `digits` significant digits,
// no trailing zeros, an exponent with a sign and three digits.
std::size_t number_at(std::string_view text, int digits, double& value) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t first = i;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '.')) {
        ++i;
    }
    const std::string_view mantissa = text.substr(first, i - first);
    if (mantissa.empty() || mantissa.front() == '.' ||
        std::count(mantissa.begin(), mantissa.end(), '.') > 1) {
        return 0;
    }
    if (mantissa.find('.') != std::string_view::npos &&
        (mantissa.back() == '0' || mantissa.back() == '.')) {
        return 0;
    }
    // Leading zeros are no significant digits; a zero has one.
    const std::string_view shown =
        mantissa.substr(std::min(mantissa.find_first_not_of("0."), mantissa.size() - 1));
    const auto significant = std::count_if(shown.begin(), shown.end(), is_digit);
    if (significant > digits) {
        return 0;
    }
    if (i < text.size() && text[i] == 'e') {
        if (i + 5 > text.size() || (text[i + 1] != '+' && text[i + 1] != '-') ||
            !is_digit(text[i + 2]) || !is_digit(text[i + 3]) || !is_digit(text[i + 4])) {
            return 0;
        }
        i += 5;
    }
    const auto parsed = std::from_chars(text.data(), text.data() + i, value);
    check(parsed.ec == std::errc{} && parsed.ptr == text.data() + i);
    return i;
}

// The length of the entry of `texts` at the start of `text` that `after`
// follows, or 0.
template <std::size_t N>
std::size_t one_of(std::string_view text, const std::array<std::string_view, N>& texts,
                   std::string_view after) {
    for (const std::string_view t : texts) {
        if (text.starts_with(t) && text.substr(t.size()).starts_with(after)) {
            return t.size();
        }
    }
    return 0;
}

constexpr auto designations = [] {
    std::array<std::string_view, motor460::wire_table.size()> texts{};
    std::transform(motor460::wire_table.begin(), motor460::wire_table.end(), texts.begin(),
                   [](const motor460::wire_row& row) { return row.designation; });
    return texts;
}();

constexpr auto starters = [] {
    std::array<std::string_view, motor460::starter_table.size()> texts{};
    std::transform(motor460::starter_table.begin(), motor460::starter_table.end(), texts.begin(),
                   [](const motor460::starter_row& row) { return row.text; });
    return texts;
}();

// The length of `piece` matched at the start of `text`, or 0.
std::size_t match(std::string_view piece, std::string_view text) {
    std::size_t used = 0;
    while (!piece.empty()) {
        const std::size_t open = piece.find('{');
        const std::string_view literal = piece.substr(0, open);
        if (!text.substr(used).starts_with(literal)) {
            return 0;
        }
        used += literal.size();
        if (open == std::string_view::npos) {
            return used;
        }
        const char field = piece[open + 1];
        piece.remove_prefix(open + 3);
        // The literal up to the next field must follow the field's text.
        const std::string_view next = piece.substr(0, piece.find('{'));
        const std::string_view at = text.substr(used);
        std::size_t n = 0;
        double value = 0;
        switch (field) {
        case 'W':
            n = one_of(at, designations, next);
            break;
        case 'S':
            n = one_of(at, starters, next);
            break;
        case 'C':
            n = one_of(at, motor460::conduit_table, next);
            break;
        case 'U':
            n = number_at(at, 5, value);
            check(n == 0 || (value >= 10 && value <= 5000 && at[0] != '-'));
            break;
        case 'H':
            n = number_at(at, 7, value);
            check(n == 0 || (value >= 0 && value <= 500));
            break;
        case 'F':
        case 'R':
            n = number_at(at, field == 'F' ? 7 : 3, value);
            check(n == 0 ||
                  std::any_of(motor460::starter_table.begin(), motor460::starter_table.end(),
                              [&](const auto& row) { return row.upper_hp == value; }));
            break;
        case 'A':
            // Up to 600 hp at 1.2 A per hp.
            n = number_at(at, 3, value);
            check(n == 0 || (value >= 0 && value <= 720));
            break;
        case 'V':
            // Under 13.8 V as stored, so at most 13.8 in three digits.
            n = number_at(at, 3, value);
            check(n == 0 || (value >= 0 && value <= 13.8));
            break;
        case 'P':
            n = number_at(at, 3, value);
            check(n == 0 || (value >= 0 && value <= 3.0));
            break;
        default:
            check(false);
        }
        if (n == 0) {
            return 0;
        }
        used += n;
    }
    return used;
}

void check_output(std::string_view out, std::string_view err, int status) {
    check(status == 0 || status == 1);
    check(err == (status == 1 ? input_ended : std::string_view{}));
    check(out.starts_with(menu));
    out.remove_prefix(menu.size());
    bool ended = false;
    while (!out.empty()) {
        // Nothing follows the end of the program.
        check(!ended);
        std::size_t n = 0;
        for (const std::string_view piece : pieces) {
            n = match(piece, out);
            if (n != 0) {
                ended = piece == sign_off || piece == too_large;
                break;
            }
        }
        check(n != 0);
        out.remove_prefix(n);
    }
    // Status 0 is the sign-off or the chain's stop; status 1 ends at a prompt.
    check(ended == (status == 0));
}

run run_program(std::string_view input, std::size_t block_size) {
    motor460::memory_console con(input, block_size);
    motor460::builtin_basis basis;
    const int status = motor460::run_program(con, basis);
    return {status, con.out(), con.err()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const run whole = run_program(input, 65536);
    check_output(whole.out, whole.err, whole.status);

    const std::size_t small_reads = size == 0 ? 1 : 1 + data[0] % 7;
    const run pieces_read = run_program(input, small_reads);
    check(pieces_read.status == whole.status);
    check(pieces_read.out == whole.out);
    check(pieces_read.err == whole.err);
    return 0;
}
