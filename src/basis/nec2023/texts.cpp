// The NEC figures as text: every conductor and conduit cell made once, and
// the ratings, drops and names.

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/raceway_fill.hpp"
#include "basis/nec2023/wire_sizes.hpp"
#include "text/render.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace motor460::nec2023 {

namespace {

// Stops without a sign when the text is full: the last place of chars is never written, so a text
// of n places takes at most n - 1 characters and the rest is dropped.
constexpr void append(short_text& text, std::string_view part) {
    for (const char c : part) {
        if (text.length + 1U >= text.chars.size()) {
            return;
        }
        text.chars[text.length++] = c;
    }
}

// The prefix has room for one digit, hence the upper bound; 3 sets give '0' + 3, so "3x". One set,
// zero or ten and more add nothing. most_sets must stay below 10 for this to cover each count.
constexpr void append_sets(short_text& text, std::uint8_t sets) {
    if (sets > 1 && sets < 10) {
        const std::array<char, 2> prefix{static_cast<char>('0' + sets), 'x'};
        append(text, {prefix.data(), prefix.size()});
    }
}

// "2x" before a text of more than one set, and what follows it.
constexpr short_text with_sets(std::uint8_t sets, std::string_view text, std::string_view after) {
    short_text all;
    append_sets(all, sets);
    append(all, text);
    append(all, after);
    return all;
}

// Every conductor cell there can be, by metal, sets and size.
constexpr auto conductor_cells = [] {
    std::array<std::array<std::array<short_text, wire_size_count>, most_sets>, metal_count> all{};
    for (std::size_t metal = 0; metal < metal_count; ++metal) {
        for (std::size_t sets = 1; sets <= most_sets; ++sets) {
            for (std::size_t size = 0; size < wire_size_count; ++size) {
                // Sets count from 1 and the array from 0. Two sets of 1/0awg go to slot 1, size 9,
                // as "2x1/0awg" followed by the metal's mark. An index out of range would stop the
                // build, as at() cannot throw in a constant.
                all.at(metal).at(sets - 1).at(size) =
                    with_sets(static_cast<std::uint8_t>(sets), wire_size_texts.at(size),
                              metals.at(metal).cell_mark);
            }
        }
    }
    return all;
}();

// And every conduit cell, by sets and trade size.
constexpr auto conduit_cells = [] {
    std::array<std::array<short_text, trade_sizes.size()>, most_sets> all{};
    for (std::size_t sets = 1; sets <= most_sets; ++sets) {
        for (std::size_t size = 0; size < trade_sizes.size(); ++size) {
            all.at(sets - 1).at(size) =
                with_sets(static_cast<std::uint8_t>(sets), trade_sizes.at(size), "\"");
        }
    }
    return all;
}();

// No cell was cut to the room: each holds its sets' prefix, its text and its
// mark whole.
constexpr bool cells_whole() {
    for (std::size_t sets = 1; sets <= most_sets; ++sets) {
        const std::size_t prefix = sets > 1 ? 2 : 0;
        for (std::size_t size = 0; size < wire_size_count; ++size) {
            for (std::size_t metal = 0; metal < metal_count; ++metal) {
                if (conductor_cells.at(metal).at(sets - 1).at(size).length !=
                    prefix + wire_size_texts.at(size).size() + metals.at(metal).cell_mark.size()) {
                    return false;
                }
            }
        }
        for (std::size_t size = 0; size < trade_sizes.size(); ++size) {
            if (conduit_cells.at(sets - 1).at(size).length !=
                prefix + trade_sizes.at(size).size() + 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(cells_whole());

} // namespace

std::string_view conduit_cell(const conduit_fill& fill) {
    // Tested before the unchecked indexing below: zero sets would otherwise turn sets - 1U into a
    // huge index. The answer is then an empty text.
    if (fill.sets < 1 || fill.sets > most_sets || fill.trade_at >= trade_sizes.size()) {
        return {};
    }
    return conduit_cells[fill.sets - 1U][fill.trade_at].view();
}

std::string_view conductor_cell(const conductor& wire, conductor_metal metal) {
    // All three indexes are tested, since a value cast to an enum need not have a row.
    if (index_of(metal) >= metal_count || wire.sets < 1 || wire.sets > most_sets ||
        index_of(wire.size) >= wire_size_count) {
        return {};
    }
    return conductor_cells[index_of(metal)][wire.sets - 1U][index_of(wire.size)].view();
}

std::string_view size_text(wire_size size) {
    return index_of(size) < wire_size_count ? wire_size_texts[index_of(size)] : std::string_view{};
}

std::string_view article(std::string_view size) {
    const std::string_view number = size.substr(0, size.find_first_not_of("0123456789"));
    // Read aloud from its first digits: eight, or eleven and eighteen where
    // they lead a group of thousands (11, 18000).
    const bool eleven_or_eighteen =
        (number.starts_with("11") || number.starts_with("18")) && number.size() % 3 == 2;
    return number.starts_with('8') || eleven_or_eighteen ? "an" : "a";
}

// Leaves out the metal's mark that conductor_cell adds. A size without a text leaves just the set
// prefix, if there is one.
short_text conductor_text(const conductor& wire) {
    return with_sets(wire.sets, size_text(wire.size), {});
}

short_text conduit_text(const conduit_fill& fill) {
    return with_sets(fill.sets, fill.trade_size, "\"");
}

// The second number of a decimal counts its decimal places, so {175, 0} reads as 175.
short_text rating_text(const rating_choice& value) {
    return value.setting ? decimal_text(value.exact) : decimal_text({value.rating_a, 0});
}

std::string_view drop_text(double value, double limit, render_buffer& room) {
    constexpr int drop_digits = 3;
    return render_c_g_below(value, limit, drop_digits, room);
}

// Seventeen digits at most: a sign, them, a point and "e-308" fit the room.
static_assert(1 + 17 + 1 + 5 < short_text{}.chars.size());

short_text drop_text(double value, double limit) {
    render_buffer number;
    short_text text;
    append(text, drop_text(value, limit, number));
    return text;
}

short_text drop_text(double value) {
    return drop_text(value, std::numeric_limits<double>::infinity());
}

std::string_view conduit_name(conduit_kind kind) {
    return index_of(kind) < conduit_kinds.size() ? conduit_row(kind).report_name
                                                 : std::string_view{};
}

std::string_view metal_name(conductor_metal metal) {
    return index_of(metal) < metals.size() ? metal_of(metal).report_name : std::string_view{};
}

} // namespace motor460::nec2023
