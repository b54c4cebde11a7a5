#pragma once

// Files and standard streams as raw bytes, outside the dialogue, each failure
// with the system's reason.

#include "console/byte_sink.hpp"
#include "console/console.hpp"
#include "console/reason.hpp"
#include "console/shared_stream.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace motor460 {

// A whole input read in blocks, outside the dialogue: a named file, or
// standard input for "-". Binary on every platform: bytes come as stored.
class byte_input final : public block_source {
public:
    explicit byte_input(std::string_view path);
    ~byte_input() override;
    byte_input(const byte_input&) = delete;
    byte_input& operator=(const byte_input&) = delete;
    byte_input(byte_input&&) = delete;
    byte_input& operator=(byte_input&&) = delete;

    // False when the open failed; reason() then says why.
    [[nodiscard]] bool ok() const { return ok_; }
    // Bytes read (> 0), 0 at the end, < 0 on a failed read; reason() then says why.
    std::ptrdiff_t read_block(std::span<char> buffer) override;
    [[nodiscard]] std::string_view reason() const { return reason_.data(); }

private:
    std::intptr_t handle_ = -1;
    bool owned_ = false;
    bool ok_ = false;
    reason_buffer reason_{};
};

// Standard output or error written raw, where a failed write must be known:
// no translation, every byte or a failure. On Windows, standard error on a
// console is the one exception: its UTF-8 is written as the console's UTF-16
// text, so that a file's name reads right.
class byte_output final : public byte_sink {
public:
    explicit byte_output(channel which);

    bool write(std::string_view bytes) override;
    [[nodiscard]] std::string_view reason() const override { return reason_.data(); }

private:
    std::intptr_t handle_ = -1;
    [[maybe_unused]] bool console_text_ = false; // Windows only
    reason_buffer reason_{};
};

} // namespace motor460
