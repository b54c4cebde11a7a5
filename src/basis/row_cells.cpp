#include "basis/row_cells.hpp"

#include <algorithm>

namespace motor460 {

std::string_view row_cells::hold(std::string_view text) {
    // Every text of a row is short; one beyond the room is cut, never spilt.
    const std::size_t room = chars_.size() - used_;
    const std::size_t n = text.size() < room ? text.size() : room;
    char* const at = chars_.data() + used_;
    std::copy_n(text.begin(), n, at);
    used_ += n;
    return {at, n};
}

void row_cells::refuse(std::string_view why) {
    reset(count_);
    result(why);
    error_ = true;
}

} // namespace motor460
