#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/wire_sizes.hpp"
#include "text/render.hpp"

#include <string_view>

namespace motor460::nec2023 {

namespace {

void append(short_text& text, std::string_view part) {
    for (const char c : part) {
        if (text.length + 1U >= text.chars.size()) {
            return;
        }
        text.chars[text.length++] = c;
    }
}

void append_sets(short_text& text, std::uint8_t sets) {
    if (sets > 1 && sets < 10) {
        const char prefix[] = {static_cast<char>('0' + sets), 'x'};
        append(text, {prefix, sizeof prefix});
    }
}

} // namespace

std::string_view size_text(wire_size size) {
    return index_of(size) < wire_size_count ? wire_size_texts[index_of(size)] : std::string_view{};
}

short_text conductor_text(const conductor& wire) {
    short_text text;
    append_sets(text, wire.sets);
    append(text, size_text(wire.size));
    return text;
}

short_text conduit_text(const conduit_fill& fill) {
    short_text text;
    append_sets(text, fill.sets);
    append(text, fill.trade_size);
    append(text, "\"");
    return text;
}

short_text rating_text(const rating_choice& value) {
    return value.setting ? decimal_text(value.exact) : decimal_text({value.rating_a, 0});
}

short_text drop_text(double value) {
    constexpr int drop_digits = 3;
    render_buffer number;
    short_text text;
    append(text, render_c_g(value, drop_digits, number));
    return text;
}

std::string_view conduit_name(conduit_kind kind) {
    return index_of(kind) < conduit_kinds.size() ? conduit_row(kind).report_name
                                                 : std::string_view{};
}

std::string_view metal_name(conductor_metal metal) {
    return index_of(metal) < metals.size() ? metal_of(metal).report_name : std::string_view{};
}

} // namespace motor460::nec2023
