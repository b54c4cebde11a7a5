#include "basis/builtin/record_texts.hpp"

#include "text/writer.hpp"

#include <algorithm>
#include <string_view>

namespace motor460 {

namespace {

// The reports' conversion of every figure.
constexpr int figure_digits = format_detail::parse_conversion("%.2g", 0).digits;

template <std::size_t N> std::string_view text_of(const std::array<char, N>& text) {
    return {text.data(),
            static_cast<std::size_t>(std::find(text.begin(), text.end(), '\0') - text.begin())};
}

} // namespace

record_texts::record_texts(const circuit& c) {
    const std::string_view conduit = text_of(c.conduit_text);
    auto* end = std::copy(conduit.begin(), conduit.end(), conduit_.begin());
    *end++ = '"';
    texts_.conductor = text_of(c.wire_text);
    texts_.starter = text_of(c.starter_text);
    texts_.conduit = {conduit_.data(), static_cast<std::size_t>(end - conduit_.begin())};
    texts_.conduit_kind = "rigid conduit";
    texts_.fla = render_g(static_cast<double>(c.motor_fla), figure_digits, numbers_[0]);
    texts_.drop_volts = render_g(static_cast<double>(c.flvd_volts), figure_digits, numbers_[1]);
    texts_.drop_percent = render_g(static_cast<double>(c.flvd_percent), figure_digits, numbers_[2]);
}

} // namespace motor460
