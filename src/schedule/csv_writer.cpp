// CSV fields quoted only where they must be, gathered into large blocks.

#include "schedule/csv_writer.hpp"

#include <algorithm>

namespace motor460 {

namespace {

// The bytes that make a field need quotes.
std::array<bool, 256> quote_table(char delimiter, bool header) {
    std::array<bool, 256> table{};
    const auto mark = [&](std::string_view bytes) {
        for (const char c : bytes) {
            table[static_cast<unsigned char>(c)] = true;
        }
    };
    mark("\"\r\n");
    mark({&delimiter, 1});
    // In a semicolon list the heading Load, kW is quoted though a data field with that text is
    // not: its bare comma would come first and be read back as the delimiter.
    if (header) {
        mark(",;\t");
    }
    return table;
}

constexpr std::array<std::string_view, 3> marks{"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

} // namespace

// The line end is kept as a view, so its characters must outlive the writer.
csv_writer::csv_writer(byte_sink& out, char delimiter, std::string_view line_end)
    : out_(out), block_(block_size), delimiter_(delimiter), line_end_(line_end),
      quote_data_(quote_table(delimiter, false)), quote_header_(quote_table(delimiter, true)) {}

// Reached from put() when the bytes exceed the room left. The block is flushed only once it is
// full, so a value longer than the block goes out in several writes; after a failed flush the rest
// is dropped.
void csv_writer::put_in_pieces(std::string_view bytes) {
    while (!bytes.empty()) {
        if (used_ == block_.size() && !flush()) {
            return;
        }
        const std::size_t n = std::min(bytes.size(), block_.size() - used_);
        std::copy_n(bytes.begin(), n, block_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += n;
        bytes.remove_prefix(n);
    }
}

void csv_writer::put_field(std::string_view value, const std::array<bool, 256>& needs_quotes) {
    // Most fields need no quotes: copied and checked in one pass, kept
    // unless a byte needs them.
    if (value.size() < block_.size() - used_) {
        // The strict comparison leaves one byte for the delimiter. used_ moves only when the field
        // is kept, so a field that turns out to need quotes is overwritten from the same place
        // below.
        char* out = block_.data() + used_;
        if (record_started_) {
            *out++ = delimiter_;
        }
        bool quote = false;
        for (const char c : value) {
            quote |= needs_quotes[static_cast<unsigned char>(c)];
            *out++ = c;
        }
        if (!quote) {
            used_ = static_cast<std::size_t>(out - block_.data());
            record_started_ = true;
            return;
        }
    }
    if (record_started_) {
        put({&delimiter_, 1});
    }
    record_started_ = true;
    const bool quote = std::any_of(value.begin(), value.end(), [&](char c) {
        return needs_quotes[static_cast<unsigned char>(c)];
    });
    if (!quote) {
        put(value);
        return;
    }
    put_quoted(value);
}

void csv_writer::put_quoted(std::string_view value) {
    // In one pass where the block has room for every quote doubled.
    if (2 * value.size() + 2 <= block_.size() - used_) {
        // The room asked for is the worst case, two outer quotes and every byte doubled: a"b asks
        // for 8 bytes and takes 6.
        char* out = block_.data() + used_;
        *out++ = '"';
        for (const char c : value) {
            *out++ = c;
            if (c == '"') {
                *out++ = '"';
            }
        }
        *out++ = '"';
        used_ = static_cast<std::size_t>(out - block_.data());
        return;
    }
    put("\"");
    // Each pass writes up to and including a quote, then a second one, and goes on behind it: a"b
    // becomes a"" and then b.
    for (std::size_t quote_at = value.find('"'); quote_at != std::string_view::npos;
         quote_at = value.find('"')) {
        put(value.substr(0, quote_at + 1));
        put("\"");
        value.remove_prefix(quote_at + 1);
    }
    put(value);
    put("\"");
}

void csv_writer::repeated_field(std::string_view value) {
    // Both remembered strings start empty, so an empty first value already matches and is rightly
    // written as no bytes.
    if (value != remembered_) {
        remembered_.assign(value);
        remembered_written_.clear();
        const bool quote = std::any_of(value.begin(), value.end(), [&](char c) {
            return quote_data_[static_cast<unsigned char>(c)];
        });
        if (quote) {
            remembered_written_ += '"';
        }
        for (const char c : value) {
            if (c == '"') {
                remembered_written_ += '"';
            }
            remembered_written_ += c;
        }
        if (quote) {
            remembered_written_ += '"';
        }
    }
    if (record_started_) {
        put({&delimiter_, 1});
    }
    record_started_ = true;
    put(remembered_written_);
}

void csv_writer::field(std::string_view value) {
    put_field(value, quote_data_);
}

void csv_writer::header_field(std::string_view value) {
    // At the very start, a field that begins like a byte-order mark (from a
    // quoted field) is quoted, so that the output read back has no mark.
    const bool first = at_start_;
    at_start_ = false;
    if (first && std::any_of(marks.begin(), marks.end(),
                             [&](std::string_view mark) { return value.starts_with(mark); })) {
        put_quoted(value);
        // put_quoted() does not mark the record as started; without this the next field would
        // follow with no delimiter.
        record_started_ = true;
        return;
    }
    put_field(value, quote_header_);
}

bool csv_writer::flush() {
    if (!failed_ && used_ > 0) {
        failed_ = !out_.write({block_.data(), used_});
    }
    // Emptied even after a failure, so that later fields still find room in the block and are
    // dropped at the next flush.
    used_ = 0;
    return !failed_;
}

} // namespace motor460
