#pragma once

// Records of a CSV input as spreadsheets write it: fields optionally in
// double quotes ("" for one quote), quoted fields holding delimiters and line
// ends, LF, CR LF or CR line ends, a byte-order mark at the start. After a
// UTF-16 mark (LE or BE) the text is read as UTF-16 and given as UTF-8. The
// first record is the header; its first comma, semicolon or tab outside
// quotes is the delimiter for the whole input. Rows above the header (a
// list's title) are read each with a delimiter of its own, and kept as they
// were written, until the caller has found the header. The buffers grow to
// the longest record and are then reused.

#include "console/shared_stream.hpp"
#include "schedule/utf16_decoder.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

class csv_reader {
public:
    enum class outcome : std::uint8_t {
        record,
        end,
        read_failed,
        quote_not_closed,
        record_too_long,
        unpaired_surrogate, // in UTF-16
        utf16_cut_short,    // half a unit at the end
        utf16_without_mark, // NUL bytes in the header of a file without a mark
        workbook,           // a spreadsheet's own file, not text
    };

    // Longer records end the run rather than the memory.
    static constexpr std::size_t most_record_bytes = std::size_t{1} << 20;
    static constexpr std::size_t block_size = std::size_t{1} << 17;

    explicit csv_reader(block_source& source);

    outcome next();
    // The record read last is the header: its delimiter holds from here on.
    void header_found();

    [[nodiscard]] std::size_t fields() const { return ends_.size(); }
    [[nodiscard]] std::string_view field(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return {bytes_.data() + begin, ends_[i] - begin};
    }
    // The record was a line with nothing on it.
    [[nodiscard]] bool empty_line() const { return empty_line_; }
    // The line the record starts on; after quote_not_closed, the line of the
    // quote; after a UTF-16 fault, the line it is on.
    [[nodiscard]] std::size_t line() const { return record_line_; }
    // How the record's line ended: "\n", "\r\n" or "\r"; "\n" for none.
    [[nodiscard]] std::string_view line_end() const { return line_end_; }
    [[nodiscard]] bool had_bom() const { return bom_; }
    // The header's delimiter, or 0 when it had none.
    [[nodiscard]] char delimiter() const { return delimiter_; }
    // Before the header is found, the record's bytes as they were written,
    // its line end included.
    [[nodiscard]] std::string_view written() const { return written_; }

private:
    enum class state : std::uint8_t {
        field_start,
        unquoted,
        quoted,
        quote_in_quoted,
        carriage_return
    };
    enum class filled : std::uint8_t { bytes, end, read_failed, unpaired, cut_short };

    outcome next_record();
    filled fill();
    filled fill_utf16();
    std::optional<outcome> read_mark();
    void count_line(char c) {
        if (c == '\r' || (c == '\n' && last_ != '\r')) {
            ++line_;
        }
        last_ = c;
    }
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
    // For UTF-16: the raw bytes, and where their conversion has got to.
    std::optional<utf16_decoder> decoder_;
    std::vector<char> raw_;
    std::size_t raw_pos_ = 0;
    std::size_t raw_count_ = 0;
    bool unpaired_ = false;

    std::vector<char> bytes_;
    std::size_t used_ = 0;
    std::vector<std::size_t> ends_;
    // Bytes an unquoted field cannot simply take: the delimiter (in the
    // header any of the three), quotes, CR and LF.
    std::array<bool, 256> special_{};

    std::size_t line_ = 1;
    std::size_t record_line_ = 1;
    char last_ = 0; // the byte before, for CR LF as one line end
    bool empty_line_ = false;
    std::string_view line_end_ = "\n";
    bool bom_ = false;
    bool header_ = true;
    bool first_record_ = true;
    char delimiter_ = 0;
    std::string written_;
};

} // namespace motor460
