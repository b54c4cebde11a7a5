#pragma once

// Items' words as a sentence lists them ("rmc, emt or pvc"), or with other
// separators ("60|75").

#include <cstddef>
#include <string>
#include <string_view>

namespace motor460 {

template <typename Items, typename Word>
std::string word_list(const Items& items, Word word, std::string_view last = " or ",
                      std::string_view between = ", ") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? last : between;
        }
        text += word(items[i]);
    }
    return text;
}

} // namespace motor460
