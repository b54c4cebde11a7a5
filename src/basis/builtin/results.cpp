/*
 * Turns a sized motor into schedule cells, with the way each circuit ended choosing which cells
 * are filled. A conductor that is too large counts as an ordinary result, while any other stop
 * refuses the row with a reason.
 */
#include "basis/builtin/results.hpp"

#include "basis/builtin/record_texts.hpp"

#include <algorithm>
#include <array>

namespace motor460 {

namespace {

// A stop that no motor in range meets, as a reason: its text without the
// bell, line ends and surrounding blanks.
void refuse_with(row_cells& cells, chain_end end) {
    constexpr std::string_view prefix = "error: ";
    std::array<char, 64> message{};
    char* out = std::copy(prefix.begin(), prefix.end(), message.begin());
    char* const last = message.data() + message.size();
    for (const char c : stop_for(end).text) {
        const bool printable = c >= ' ' && c != '\x7f';
        // Blanks are dropped only while nothing follows the prefix, so those between words stay.
        // Text that would pass 64 characters, prefix included, is cut.
        const bool leading = out == message.data() + prefix.size() && c == ' ';
        if (printable && !leading && out != last) {
            *out++ = c;
        }
    }
    cells.refuse({});
    cells.keep(cells.count() - 1, {message.data(), static_cast<std::size_t>(out - message.data())});
}

} // namespace

void fill_builtin_row(const motor_sizing& sized, row_cells& cells) {
    const chain_end minimum = sized.minimum.end;
    const chain_end future = sized.has_future ? sized.future.end : chain_end::ok;
    cells.basis("built-in tables");
    if (minimum == chain_end::too_large) {
        cells.result("conductor too large");
        return;
    }
    if (minimum != chain_end::ok || (future != chain_end::ok && future != chain_end::too_large)) {
        refuse_with(cells, minimum != chain_end::ok ? minimum : future);
        return;
    }
    // From here the minimum is ok, so the future record was started as well; its raised rating is
    // shown even when its conductor proves too large.
    fill_shared(cells, texts_in_row(sized.minimum.record, cells), false);
    fill_future_hp(cells, static_cast<double>(sized.future.record.motor_hp));
    if (future == chain_end::too_large) {
        cells.result("future conductor too large");
        return;
    }
    fill_shared(cells, texts_in_row(sized.future.record, cells), true);
    cells.result("ok");
}

} // namespace motor460
