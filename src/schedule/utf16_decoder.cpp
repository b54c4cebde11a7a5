// UTF-16 code units, in either byte order, to UTF-8, a block at a time.

#include "schedule/utf16_decoder.hpp"

namespace motor460 {

namespace {

// Pairs incoming bytes into 16-bit units and units into code points, then writes each code point
// as one to four UTF-8 bytes. A lone first byte and a waiting high surrogate stay in members
// between calls, so blocks must arrive in input order. A misplaced surrogate sets a lasting
// failure.
constexpr char32_t high_first = 0xD800;
constexpr char32_t low_first = 0xDC00;
constexpr char32_t low_last = 0xDFFF;

// One code point as UTF-8; returns the bytes written.
std::size_t put_utf8(char32_t c, std::span<char> out, std::size_t at) {
    const auto byte = [](char32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
    if (c < 0x80) {
        out[at] = byte(c);
        return 1;
    }
    if (c < 0x800) {
        out[at] = byte(0xC0 | (c >> 6));
        out[at + 1] = byte(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[at] = byte(0xE0 | (c >> 12));
        out[at + 1] = byte(0x80 | ((c >> 6) & 0x3F));
        out[at + 2] = byte(0x80 | (c & 0x3F));
        return 3;
    }
    // Only surrogate pairs reach here, at most 0x10FFFF, so the lead byte never exceeds 0xF4.
    out[at] = byte(0xF0 | (c >> 18));
    out[at + 1] = byte(0x80 | ((c >> 12) & 0x3F));
    out[at + 2] = byte(0x80 | ((c >> 6) & 0x3F));
    out[at + 3] = byte(0x80 | (c & 0x3F));
    return 4;
}

} // namespace

utf16_decoder::converted utf16_decoder::convert(std::span<const char> in, std::span<char> out) {
    converted result;
    // Later calls write nothing and report the failure again.
    if (failed_) {
        result.unpaired = true;
        return result;
    }
    for (const char byte : in) {
        const auto b = static_cast<unsigned char>(byte);
        if (!odd_) {
            first_ = b;
            odd_ = true;
            continue;
        }
        odd_ = false;
        // Bytes 0x20 0xAC make 0x20AC in big order, 0xAC20 in little.
        const auto unit = static_cast<char16_t>(big_ ? (first_ << 8) | b : (b << 8) | first_);
        if (high_ != 0) {
            if (unit < low_first || unit > low_last) {
                failed_ = true;
                // `written` still counts the bytes converted earlier in this block.
                result.unpaired = true;
                return result;
            }
            // Each half gives ten bits: 0xD83D, 0xDE00 become 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t c =
                0x10000 + ((char32_t{high_} - high_first) << 10) + (unit - low_first);
            // Left set, it would make the next unit count as another low half.
            high_ = 0;
            result.written += put_utf8(c, out, result.written);
        } else if (unit >= high_first && unit < low_first) {
            high_ = unit;
        } else if (unit >= low_first && unit <= low_last) {
            failed_ = true;
            result.unpaired = true;
            return result;
        } else {
            result.written += put_utf8(unit, out, result.written);
        }
    }
    return result;
}

} // namespace motor460
