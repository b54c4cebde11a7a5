#pragma once

#include "console/shared_stream.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace motor460 {

// Records of a CSV input as spreadsheets write it: fields optionally in
// double quotes ("" for one quote), quoted fields holding delimiters and line
// ends, CR LF or LF line ends, a UTF-8 byte-order mark at the start. The
// first record is the header; its first comma, semicolon or tab outside
// quotes is the delimiter for the whole input. The buffers grow to the
// longest record and are then reused.
class csv_reader {
public:
    enum class outcome { record, end, read_failed, quote_not_closed, record_too_long };

    // Longer records end the run rather than the memory.
    static constexpr std::size_t most_record_bytes = std::size_t{1} << 20;
    static constexpr std::size_t block_size = std::size_t{1} << 17;

    explicit csv_reader(block_source& source);

    outcome next();

    [[nodiscard]] std::size_t fields() const { return ends_.size(); }
    [[nodiscard]] std::string_view field(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return {bytes_.data() + begin, ends_[i] - begin};
    }
    // The record was a line with nothing on it.
    [[nodiscard]] bool empty_line() const { return empty_line_; }
    // The line the record starts on; after quote_not_closed, the line of the quote.
    [[nodiscard]] std::size_t line() const { return record_line_; }
    [[nodiscard]] bool crlf() const { return crlf_; }
    [[nodiscard]] bool had_bom() const { return bom_; }
    // The header's delimiter, or 0 when it had none.
    [[nodiscard]] char delimiter() const { return delimiter_; }

private:
    enum class state { field_start, unquoted, quoted, quote_in_quoted, carriage_return };

    int fill();
    void push(char c) {
        if (used_ == bytes_.size()) {
            grow();
        }
        bytes_[used_++] = c;
    }
    void grow();
    void end_field() { ends_.push_back(used_); }
    bool is_delimiter(char c);
    void mark_specials();

    block_source& source_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool at_end_ = false;
    bool started_ = false;

    std::vector<char> bytes_;
    std::size_t used_ = 0;
    std::vector<std::size_t> ends_;
    // Bytes an unquoted field cannot simply take: the delimiter (in the
    // header any of the three), quotes, CR and LF.
    std::array<bool, 256> special_{};

    std::size_t line_ = 1;
    std::size_t record_line_ = 1;
    bool empty_line_ = false;
    bool crlf_ = false;
    bool bom_ = false;
    bool header_ = true;
    char delimiter_ = 0;
};

} // namespace motor460
