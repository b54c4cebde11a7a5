// Any double renders to a text that reads back as the value rounded to the
// conversion's digits, in the layout the console rules give.
#include "fuzz_support.hpp"
#include "text/render.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using motor460::fuzz::check;

void check_rendering(double value, int digits) {
    motor460::render_buffer buffer{};
    const std::string_view text = motor460::render_g(value, digits, buffer);
    check(!text.empty() && text.size() <= buffer.size());
    if (std::isnan(value) || std::isinf(value)) {
        return;
    }

    // Reference: the value rounded to the same digits by the library's own
    // exact scientific form.
    std::array<char, 64> sci{};
    const auto r = std::to_chars(sci.data(), sci.data() + sci.size(), value,
                                 std::chars_format::scientific, digits - 1);
    double expected = 0;
    const auto want = std::from_chars(sci.data(), r.ptr, expected);

    double parsed = 0;
    const auto back = std::from_chars(text.data(), text.data() + text.size(), parsed);
    check(back.ptr == text.data() + text.size());
    // Rounding the largest doubles up passes the double range in both forms.
    check(back.ec == want.ec);
    if (back.ec == std::errc{}) {
        check(parsed == expected);
        check(std::signbit(parsed) == std::signbit(value));
    }

    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    if (e != std::string_view::npos) {
        check(text.size() == e + 5);
        check(text[e + 1] == '+' || text[e + 1] == '-');
        for (std::size_t i = e + 2; i < text.size(); ++i) {
            check(text[i] >= '0' && text[i] <= '9');
        }
    }
    if (mantissa.find('.') != std::string_view::npos) {
        check(mantissa.back() != '0' && mantissa.back() != '.');
    }
    std::size_t significant = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c >= '1' && c <= '9') {
            leading = false;
        }
        if (c >= '0' && c <= '9' && !leading) {
            ++significant;
        }
    }
    check(significant <= static_cast<std::size_t>(digits));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    check_rendering(value, 7);
    check_rendering(value, 3);
    check_rendering(static_cast<double>(static_cast<float>(value)), 7);
    check_rendering(static_cast<double>(static_cast<float>(value)), 3);
    return 0;
}
