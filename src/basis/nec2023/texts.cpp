#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/wire_sizes.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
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

// Every conductor cell there can be, by metal, sets and size.
struct cell_text {
    std::array<char, 16> chars{};
    std::uint8_t length = 0;
};

constexpr auto conductor_cells = [] {
    std::array<std::array<std::array<cell_text, wire_size_count>, most_sets>, metal_count> all{};
    for (std::size_t metal = 0; metal < metal_count; ++metal) {
        for (std::size_t sets = 1; sets <= most_sets; ++sets) {
            for (std::size_t size = 0; size < wire_size_count; ++size) {
                cell_text& text = all.at(metal).at(sets - 1).at(size);
                const auto put = [&](char c) { text.chars.at(text.length++) = c; };
                if (sets > 1) {
                    put(static_cast<char>('0' + sets));
                    put('x');
                }
                for (const std::string_view part :
                     {wire_size_texts.at(size), metals.at(metal).cell_mark}) {
                    for (const char c : part) {
                        put(c);
                    }
                }
            }
        }
    }
    return all;
}();

// And every conduit cell, by sets and trade size.
constexpr auto conduit_cells = [] {
    std::array<std::array<cell_text, trade_sizes.size()>, most_sets> all{};
    for (std::size_t sets = 1; sets <= most_sets; ++sets) {
        for (std::size_t size = 0; size < trade_sizes.size(); ++size) {
            cell_text& text = all.at(sets - 1).at(size);
            const auto put = [&](char c) { text.chars.at(text.length++) = c; };
            if (sets > 1) {
                put(static_cast<char>('0' + sets));
                put('x');
            }
            for (const char c : trade_sizes.at(size)) {
                put(c);
            }
            put('"');
        }
    }
    return all;
}();

} // namespace

std::string_view conduit_cell(const conduit_fill& fill) {
    if (fill.sets < 1 || fill.sets > most_sets || fill.trade_at >= trade_sizes.size()) {
        return {};
    }
    const cell_text& text = conduit_cells[fill.sets - 1U][fill.trade_at];
    return {text.chars.data(), text.length};
}

std::string_view conductor_cell(const conductor& wire, conductor_metal metal) {
    if (index_of(metal) >= metal_count || wire.sets < 1 || wire.sets > most_sets ||
        index_of(wire.size) >= wire_size_count) {
        return {};
    }
    const cell_text& text = conductor_cells[index_of(metal)][wire.sets - 1U][index_of(wire.size)];
    return {text.chars.data(), text.length};
}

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

std::string_view drop_text(double value, render_buffer& room) {
    constexpr int drop_digits = 3;
    return render_c_g(value, drop_digits, room);
}

short_text drop_text(double value) {
    render_buffer number;
    short_text text;
    append(text, drop_text(value, number));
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
