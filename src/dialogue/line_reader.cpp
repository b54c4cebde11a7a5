// Console lines handed to the menu one character at a time.

#include "dialogue/line_reader.hpp"

namespace motor460 {

namespace {
constexpr char end_of_file_mark = 26;
}

int line_reader::next() {
    while (pos_ == count_) {
        if (ended_) {
            return end_of_input;
        }
        const line_chunk chunk = con_.read_line(buffer_);
        if (chunk.ended) {
            ended_ = true;
            return end_of_input;
        }
        std::size_t kept = 0;
        bool marked = false;
        for (std::size_t i = 0; i < chunk.size; ++i) {
            const char c = buffer_[i];
            if (c == end_of_file_mark) {
                marked = true;
                break;
            }
            if (c != '\r') {
                buffer_[kept++] = c;
            }
        }
        pos_ = 0;
        count_ = kept;
        // A chunk of nothing but carriage returns is read past; an empty read
        // or a leading end-of-file mark is one end-of-input indication.
        if (kept == 0 && (marked || chunk.size == 0)) {
            return end_of_input;
        }
    }
    return static_cast<unsigned char>(buffer_[pos_++]);
}

} // namespace motor460
