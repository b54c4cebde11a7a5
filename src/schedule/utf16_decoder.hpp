#pragma once

// UTF-16 text, after its byte-order mark, to UTF-8, a block at a time: a unit
// or a surrogate pair split between blocks is carried to the next.

#include <cstddef>
#include <cstdint>
#include <span>

namespace motor460 {

class utf16_decoder {
public:
    enum class byte_order : std::uint8_t { little, big };

    explicit utf16_decoder(byte_order order) : big_(order == byte_order::big) {}

    // The most UTF-8 bytes that `n` more input bytes can give.
    static constexpr std::size_t most_output(std::size_t n) { return (n + 1) / 2 * 3 + 1; }

    struct converted {
        std::size_t written = 0;
        bool unpaired = false; // stopped at a surrogate without its partner
    };
    // `out` has room for most_output(in.size()). After an unpaired
    // surrogate nothing more is converted.
    converted convert(std::span<const char> in, std::span<char> out);

    // What the end of the input leaves: nothing, a high surrogate without
    // its low one, or half a unit.
    enum class ending : std::uint8_t { whole, unpaired, half_unit };
    [[nodiscard]] ending at_end() const {
        if (odd_) {
            return ending::half_unit;
        }
        return high_ != 0 ? ending::unpaired : ending::whole;
    }

private:
    bool big_;
    bool odd_ = false;
    bool failed_ = false;
    unsigned char first_ = 0; // of a unit split between blocks
    char16_t high_ = 0;       // a high surrogate waiting for its low one
};

} // namespace motor460
