#include "schedule/csv_reader.hpp"

#include <algorithm>
#include <string_view>

namespace motor460 {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view candidate_delimiters = ",;\t";

} // namespace

csv_reader::csv_reader(block_source& source) : source_(source), block_(block_size) {
    bytes_.resize(4096);
    mark_specials();
}

void csv_reader::mark_specials() {
    special_.fill(false);
    for (const char c : std::string_view("\"\r\n")) {
        special_[static_cast<unsigned char>(c)] = true;
    }
    if (header_) {
        for (const char c : candidate_delimiters) {
            special_[static_cast<unsigned char>(c)] = true;
        }
    } else if (delimiter_ != 0) {
        special_[static_cast<unsigned char>(delimiter_)] = true;
    }
}

void csv_reader::grow() {
    bytes_.resize(bytes_.size() * 2);
}

// Bytes now waiting (> 0), 0 at the end, < 0 on a failed read.
int csv_reader::fill() {
    if (pos_ < count_) {
        return 1;
    }
    if (at_end_) {
        return 0;
    }
    const std::ptrdiff_t got = source_.read_block(block_);
    if (got < 0) {
        return -1;
    }
    if (got == 0) {
        at_end_ = true;
        return 0;
    }
    pos_ = 0;
    count_ = static_cast<std::size_t>(got);
    return 1;
}

bool csv_reader::is_delimiter(char c) {
    if (header_ && delimiter_ == 0 && candidate_delimiters.find(c) != std::string_view::npos) {
        delimiter_ = c;
    }
    return c == delimiter_ && c != 0;
}

csv_reader::outcome csv_reader::next() {
    if (!started_) {
        started_ = true;
        // The mark may arrive split over reads.
        std::size_t matched = 0;
        while (matched < byte_order_mark.size()) {
            const int got = fill();
            if (got < 0) {
                return outcome::read_failed;
            }
            if (got == 0 || block_[pos_] != byte_order_mark[matched]) {
                break;
            }
            ++pos_;
            ++matched;
        }
        bom_ = matched == byte_order_mark.size();
        // A partial mark is data.
        for (std::size_t i = 0; i < (bom_ ? 0 : matched); ++i) {
            push(byte_order_mark[i]);
        }
    } else {
        used_ = 0;
    }
    ends_.clear();
    record_line_ = line_;
    empty_line_ = false;
    bool content = used_ > 0;
    state st = content ? state::unquoted : state::field_start;
    std::size_t quote_line = line_;

    for (;;) {
        const int got = fill();
        if (got < 0) {
            return outcome::read_failed;
        }
        // Also at the end of the input: a last record without a line end
        // has no more room than any other.
        if (used_ + ends_.size() > most_record_bytes) {
            return outcome::record_too_long;
        }
        if (got == 0) {
            if (st == state::quoted) {
                record_line_ = quote_line;
                return outcome::quote_not_closed;
            }
            if (st == state::carriage_return) {
                push('\r');
            }
            if (!content && st != state::carriage_return) {
                return outcome::end;
            }
            end_field();
            crlf_ = false;
            break;
        }
        if (st == state::unquoted || st == state::field_start) {
            // The bulk of a schedule: plain bytes up to the next special one.
            const char* const p = block_.data() + pos_;
            const char* const end = block_.data() + count_;
            const char* q = p;
            while (q != end && !special_[static_cast<unsigned char>(*q)]) {
                ++q;
            }
            const auto n = static_cast<std::size_t>(q - p);
            if (n > 0) {
                while (used_ + n > bytes_.size()) {
                    grow();
                }
                std::copy(p, q, bytes_.begin() + static_cast<std::ptrdiff_t>(used_));
                used_ += n;
                pos_ += n;
                content = true;
                st = state::unquoted;
                continue;
            }
        }
        const char c = block_[pos_++];
        if (c == '\n') {
            ++line_;
        }
        bool finished = false;
        switch (st) {
        case state::field_start:
        case state::unquoted:
        case state::quote_in_quoted:
            if (c == '"' && st != state::unquoted) {
                content = true;
                if (st == state::field_start) {
                    quote_line = line_;
                } else {
                    push('"');
                }
                st = state::quoted;
            } else if (c == '\n') {
                finished = true;
                crlf_ = false;
            } else if (c == '\r') {
                st = state::carriage_return;
            } else if (is_delimiter(c)) {
                content = true;
                end_field();
                st = state::field_start;
            } else {
                // Anything after a closing quote is taken as it stands.
                content = true;
                push(c);
                st = state::unquoted;
            }
            break;
        case state::quoted:
            if (c == '"') {
                st = state::quote_in_quoted;
            } else {
                push(c);
            }
            break;
        case state::carriage_return:
            if (c == '\n') {
                finished = true;
                crlf_ = true;
            } else {
                // A lone carriage return is data; the byte after it is read again.
                content = true;
                push('\r');
                st = state::unquoted;
                --pos_;
            }
            break;
        }
        if (finished) {
            end_field();
            empty_line_ = !content;
            break;
        }
    }
    if (header_) {
        header_ = false;
        mark_specials();
    }
    return outcome::record;
}

} // namespace motor460
