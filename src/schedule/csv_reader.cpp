// CSV records read a block at a time: the byte-order mark, the header's
// delimiter, quoted fields and UTF-16 input.

#include "schedule/csv_reader.hpp"

#include <algorithm>
#include <string_view>

namespace motor460 {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16_le_mark = "\xFF\xFE";
constexpr std::string_view utf16_be_mark = "\xFE\xFF";
constexpr std::string_view candidate_delimiters = ",;\t";
// How a zip (xlsx, ods) and an old Excel file begin.
constexpr std::string_view zip_signature = "PK\x03\x04";
constexpr std::string_view compound_signature = "\xD0\xCF\x11\xE0";

// UTF-16 is read in pieces whose UTF-8 fits one block.
constexpr std::size_t utf16_read = csv_reader::block_size / 2;
// Guarantees that one conversion cannot overrun block_, since convert() gets at most utf16_read
// bytes at a time.
static_assert(utf16_decoder::most_output(utf16_read) <= csv_reader::block_size);

} // namespace

csv_reader::csv_reader(block_source& source) : source_(source), block_(block_size) {
    bytes_.resize(4096);
    mark_specials();
}

// Rebuilds the table for the current phase. While the header is read, all three candidates stop
// the fast scan, because any of them may turn out to be the delimiter. Later only the settled one
// does, and a header without one leaves just quotes, CR and LF.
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

// Leaves unread bytes alone and fetches only when block_ is used up, so next() can ask before
// every step. The end is remembered in at_end_, and the source is not read again after it.
csv_reader::filled csv_reader::fill() {
    if (pos_ < count_) {
        return filled::bytes;
    }
    if (decoder_) {
        return fill_utf16();
    }
    if (at_end_) {
        return filled::end;
    }
    const std::ptrdiff_t got = source_.read_block(block_);
    if (got < 0) {
        return filled::read_failed;
    }
    if (got == 0) {
        at_end_ = true;
        return filled::end;
    }
    pos_ = 0;
    count_ = static_cast<std::size_t>(got);
    return filled::bytes;
}

csv_reader::filled csv_reader::fill_utf16() {
    for (;;) {
        // Reached only when block_ is used up, so text converted ahead of the lone surrogate is
        // parsed first and the fault comes up on the following call.
        if (unpaired_) {
            return filled::unpaired;
        }
        if (raw_pos_ == raw_count_) {
            if (at_end_) {
                switch (decoder_->at_end()) {
                case utf16_decoder::ending::unpaired:
                    return filled::unpaired;
                case utf16_decoder::ending::half_unit:
                    return filled::cut_short;
                case utf16_decoder::ending::whole:
                    break;
                }
                return filled::end;
            }
            const std::ptrdiff_t got = source_.read_block(std::span(raw_).first(utf16_read));
            if (got < 0) {
                return filled::read_failed;
            }
            at_end_ = got == 0;
            raw_pos_ = 0;
            raw_count_ = static_cast<std::size_t>(got);
            continue;
        }
        // After the mark raw_ can hold nearly a whole block, so it is converted piece by piece:
        // 131070 bytes left take two turns, of 65536 and 65534.
        const std::size_t n = std::min(raw_count_ - raw_pos_, utf16_read);
        const utf16_decoder::converted converted =
            decoder_->convert(std::span(raw_).subspan(raw_pos_, n), block_);
        raw_pos_ += n;
        unpaired_ = converted.unpaired;
        pos_ = 0;
        count_ = converted.written;
        // A piece may convert to nothing, for instance when it is a single byte, half a unit. The
        // loop then reads on, as the caller takes filled::bytes to mean at least one byte.
        if (count_ > 0) {
            return filled::bytes;
        }
    }
}

// The byte-order mark, which may arrive split over reads. A partial mark is
// data.
std::optional<csv_reader::outcome> csv_reader::read_mark() {
    std::array<char, 3> head{};
    std::size_t n = 0;
    const auto is = [&](std::string_view mark) { return std::string_view(head.data(), n) == mark; };
    const auto starts = [&](std::string_view mark) {
        return n <= mark.size() && mark.starts_with(std::string_view(head.data(), n));
    };
    for (;;) {
        const filled got = fill();
        if (got == filled::read_failed) {
            return outcome::read_failed;
        }
        if (got != filled::bytes) {
            break;
        }
        head.at(n++) = block_[pos_];
        if (!starts(utf8_mark) && !starts(utf16_le_mark) && !starts(utf16_be_mark)) {
            --n;
            break;
        }
        ++pos_;
        if (is(utf8_mark)) {
            bom_ = true;
            return std::nullopt;
        }
        if (is(utf16_le_mark) || is(utf16_be_mark)) {
            bom_ = true;
            decoder_.emplace(is(utf16_be_mark) ? utf16_decoder::byte_order::big
                                               : utf16_decoder::byte_order::little);
            // What the first read brought after the mark is UTF-16 too.
            raw_.resize(block_size);
            raw_count_ = count_ - pos_;
            std::copy(block_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      block_.begin() + static_cast<std::ptrdiff_t>(count_), raw_.begin());
            pos_ = 0;
            count_ = 0;
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        push(head.at(i));
        written_ += head.at(i);
    }
    return std::nullopt;
}

void csv_reader::header_found() {
    header_ = false;
    written_.clear();
    written_.shrink_to_fit();
    mark_specials();
}

// The first candidate met outside quotes in the header fixes the delimiter, and the other two are
// plain data from then on: a;b,c gives the fields "a" and "b,c". The test against 0 keeps a NUL
// byte from splitting fields when there is no delimiter.
bool csv_reader::is_delimiter(char c) {
    if (header_ && delimiter_ == 0 && candidate_delimiters.find(c) != std::string_view::npos) {
        delimiter_ = c;
    }
    return c == delimiter_ && c != 0;
}

csv_reader::outcome csv_reader::next() {
    const outcome read = next_record();
    // A workbook's bytes read as text end anywhere: in a quote never closed,
    // a record too long, NUL bytes. Its first bytes as written say what it is.
    if (first_record_) {
        first_record_ = false;
        if (!bom_ && (std::string_view(written_).starts_with(zip_signature) ||
                      std::string_view(written_).starts_with(compound_signature))) {
            return outcome::workbook;
        }
    }
    return read;
}

csv_reader::outcome csv_reader::next_record() {
    if (!started_) {
        started_ = true;
        if (const std::optional<outcome> failed = read_mark()) {
            return *failed;
        }
    } else {
        used_ = 0;
        written_.clear();
    }
    if (header_) {
        // Each row above the header, the header too, has its own delimiter.
        delimiter_ = 0;
    }
    ends_.clear();
    record_line_ = line_;
    empty_line_ = false;
    bool content = used_ > 0;
    state st = content ? state::unquoted : state::field_start;
    std::size_t quote_line = line_;

    for (;;) {
        const filled got = fill();
        switch (got) {
        case filled::read_failed:
            return outcome::read_failed;
        case filled::unpaired:
            record_line_ = line_;
            return outcome::unpaired_surrogate;
        case filled::cut_short:
            record_line_ = line_;
            return outcome::utf16_cut_short;
        case filled::bytes:
        case filled::end:
            break;
        }
        // Also at the end of the input: a last record without a line end
        // has no more room than any other.
        if (used_ + ends_.size() > most_record_bytes) {
            return outcome::record_too_long;
        }
        if (got == filled::end) {
            if (st == state::quoted) {
                record_line_ = quote_line;
                return outcome::quote_not_closed;
            }
            if (!content && st != state::carriage_return) {
                return outcome::end;
            }
            end_field();
            empty_line_ = !content;
            line_end_ = st == state::carriage_return ? "\r" : "\n";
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
                if (header_) {
                    written_.append(p, n);
                }
                used_ += n;
                pos_ += n;
                last_ = *(q - 1);
                content = true;
                st = state::unquoted;
                continue;
            }
        }
        const char c = block_[pos_];
        if (st == state::carriage_return) {
            // CR LF, or a CR alone, which leaves the byte after it to the
            // next record.
            if (c == '\n') {
                ++pos_;
                count_line(c);
                if (header_) {
                    written_ += c;
                }
            }
            line_end_ = c == '\n' ? "\r\n" : "\r";
            end_field();
            empty_line_ = !content;
            break;
        }
        ++pos_;
        count_line(c);
        if (header_) {
            written_ += c;
        }
        if (st == state::quoted) {
            if (c == '"') {
                st = state::quote_in_quoted;
            } else {
                push(c);
            }
        } else if (c == '"' && st != state::unquoted) {
            content = true;
            if (st == state::field_start) {
                quote_line = line_;
            } else {
                push('"');
            }
            st = state::quoted;
        } else if (c == '\n') {
            line_end_ = "\n";
            end_field();
            empty_line_ = !content;
            break;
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
    }
    if (header_) {
        const std::string_view bytes(bytes_.data(), used_);
        // Without a mark nothing is guessed; NUL bytes before the header are
        // what UTF-16 text read as bytes looks like.
        if (!bom_ && bytes.find('\0') != std::string_view::npos) {
            return outcome::utf16_without_mark;
        }
    }
    return outcome::record;
}

} // namespace motor460
