#pragma once

// Records written as CSV in large blocks. A field is quoted only where it
// must be: when it holds the delimiter, a quote, CR or LF; header fields also
// when they hold a comma, semicolon or tab, so that the output's header gives
// the same delimiter when it is read again, and the first one when it begins
// like a byte-order mark. After a failed write nothing more is written.

#include "console/byte_sink.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

class csv_writer {
public:
    static constexpr std::size_t block_size = std::size_t{1} << 17;

    csv_writer(byte_sink& out, char delimiter, std::string_view line_end);

    // Bytes as they stand, outside any record.
    void raw(std::string_view bytes) {
        at_start_ = false;
        put(bytes);
    }
    void field(std::string_view value);
    // A field that is mostly the same as the last one written this way (a
    // schedule's basis cell): kept with its written form, compared and
    // copied instead of scanned and quoted again.
    void repeated_field(std::string_view value);
    void header_field(std::string_view value);
    void end_record() {
        put(line_end_);
        record_started_ = false;
    }

    // Writes what is waiting; false once any write has failed.
    bool flush();
    [[nodiscard]] bool failed() const { return failed_; }

private:
    void put(std::string_view bytes) {
        if (bytes.size() <= block_.size() - used_) {
            if (!bytes.empty()) { // an empty view may hold no pointer at all
                std::memcpy(block_.data() + used_, bytes.data(), bytes.size());
            }
            used_ += bytes.size();
            return;
        }
        put_in_pieces(bytes);
    }
    void put_in_pieces(std::string_view bytes);
    void put_field(std::string_view value, const std::array<bool, 256>& needs_quotes);
    void put_quoted(std::string_view value);

    byte_sink& out_;
    std::vector<char> block_;
    std::size_t used_ = 0;
    bool record_started_ = false;
    bool at_start_ = true; // nothing written yet
    bool failed_ = false;
    char delimiter_;
    std::string_view line_end_;
    std::array<bool, 256> quote_data_;
    std::array<bool, 256> quote_header_;
    std::string remembered_;
    std::string remembered_written_;
};

} // namespace motor460
