// The room of a record's cells beyond its first chunk and numbers, and a
// refused record's one cell.

#include "basis/row_cells.hpp"

#include <algorithm>
#include <vector>

namespace motor460 {

void row_cells::next_chunk(std::size_t n) {
    // A chunk this record has not used yet holds no view: one too small for
    // the text is made anew.
    const std::size_t size = std::max(chunk_size, n);
    if (chunk_at_ == more_chunks_.size()) {
        more_chunks_.emplace_back(size);
    } else if (more_chunks_[chunk_at_].size() < n) {
        more_chunks_[chunk_at_] = std::vector<char>(size);
    }
    std::vector<char>& chunk = more_chunks_[chunk_at_];
    ++chunk_at_;
    chunk_ = chunk.data();
    chunk_room_ = chunk.size();
    used_ = 0;
}

render_buffer& row_cells::more_number_room() {
    const std::size_t more = numbers_used_++ - first_numbers_.size();
    if (more == more_numbers_.size()) {
        more_numbers_.emplace_back();
    }
    return more_numbers_[more];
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
