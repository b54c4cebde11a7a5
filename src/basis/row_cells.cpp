// The room of a record's cells: texts held in chunks, numbers in buffers.

#include "basis/row_cells.hpp"

#include <algorithm>
#include <vector>

namespace motor460 {

void row_cells::reset(std::size_t count) {
    if (cells_.size() < count) {
        cells_.resize(count);
    }
    count_ = count;
    std::fill_n(cells_.begin(), count_, std::string_view{});
    outcome_ = outcome::partly;
    reason_ = {};
    chunk_at_ = 0;
    used_ = 0;
    numbers_used_ = 0;
}

char* row_cells::room(std::size_t n) {
    if (chunk_at_ < chars_.size() && used_ + n > chars_[chunk_at_].size()) {
        ++chunk_at_;
        used_ = 0;
    }
    // A chunk this record has not used yet holds no view: one too small for
    // the text is made anew.
    const std::size_t size = std::max(chunk_size, n);
    if (chunk_at_ == chars_.size()) {
        chars_.emplace_back(size);
    } else if (chars_[chunk_at_].size() < n) {
        chars_[chunk_at_] = std::vector<char>(size);
    }
    char* const at = chars_[chunk_at_].data() + used_;
    used_ += n;
    return at;
}

std::string_view row_cells::hold(std::string_view text) {
    char* const at = room(text.size());
    std::copy_n(text.begin(), text.size(), at);
    return {at, text.size()};
}

render_buffer& row_cells::number_room() {
    if (numbers_used_ == numbers_.size()) {
        numbers_.push_back(std::make_unique<render_buffer>());
    }
    return *numbers_[numbers_used_++];
}

void row_cells::refuse(const refusal& why) {
    reset(count_);
    // The mark and the reason side by side make the one cell.
    const std::string_view words = why.words();
    char* const at = room(refused_mark.size() + words.size());
    std::copy(words.begin(), words.end(), std::copy(refused_mark.begin(), refused_mark.end(), at));
    reason_ = {at + refused_mark.size(), words.size()};
    result({at, refused_mark.size() + words.size()}, outcome::refused);
}

} // namespace motor460
