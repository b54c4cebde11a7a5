#pragma once

// What the dialogue reads and writes through: a console's output channels,
// its lines and its keystrokes.

#include "console/byte_sink.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace motor460 {

enum class channel { out, err };

// What one line read gave. `size` bytes of a console line, or none: with
// `ended` the input is over for good, without it this was a console
// end-of-file (Ctrl-D at the start of a line) and the next read waits again.
struct line_chunk {
    std::size_t size;
    bool ended;
};

// A keystroke source answer when the input is over for good.
inline constexpr int key_ended = -1;

// Everything the dialogue does to the outside world goes through this, so the
// whole program can run in-process against an in-memory console.
class console {
public:
    console() = default;
    console(const console&) = delete;
    console& operator=(const console&) = delete;
    console(console&&) = delete;
    console& operator=(console&&) = delete;
    virtual ~console() = default;

    // Standard output or error. A write goes at once and whole, one cut
    // short being continued.
    virtual byte_sink& sink(channel where) = 0;

    // One console line, as the line reader's refill takes it.
    virtual line_chunk read_line(std::span<char> buffer) = 0;

    // Single keystrokes for the number prompts: a byte 0 to 255, or key_ended.
    // Between keys_begin and keys_end a terminal is in keystroke mode.
    virtual void keys_begin() = 0;
    virtual int read_key() = 0;
    virtual void keys_end() = 0;
};

} // namespace motor460
