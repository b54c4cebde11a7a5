#pragma once

// A console in memory: input bytes in, both output streams captured. It reads
// like a pipe, never like a terminal. --explain takes option 2's results
// through it; tests and fuzzers drive the dialogue with it.

#include "console/console.hpp"
#include "console/shared_stream.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace motor460 {

class memory_console final : public console, private block_source {
public:
    explicit memory_console(std::string_view input, std::size_t block_size = 4096)
        : input_(input), block_size_(block_size == 0 ? 1 : block_size), stream_(*this) {}

    byte_sink& sink(channel where) override { return where == channel::out ? out_ : err_; }
    line_chunk read_line(std::span<char> buffer) override { return stream_.read_line(buffer); }
    void keys_begin() override {}
    int read_key() override { return stream_.read_byte(); }
    void keys_end() override {}

    [[nodiscard]] const std::string& out() const { return out_.text; }
    [[nodiscard]] const std::string& err() const { return err_.text; }
    // Input bytes not yet taken by a read.
    [[nodiscard]] std::size_t unread() const { return input_.size() - taken_; }
    // Count of write calls, both streams together.
    [[nodiscard]] std::size_t writes() const { return out_.writes + err_.writes; }
    // Standard output takes `bytes` more bytes, then refuses every write
    // with `reason`, as a full disk does.
    void refuse_output_after(std::size_t bytes, std::string_view reason) {
        out_.room = bytes;
        out_.refusal = reason;
    }
    void reserve(std::size_t bytes) {
        out_.text.reserve(bytes);
        err_.text.reserve(bytes);
    }

private:
    // One captured stream: what fits in its room is kept, then every write
    // is refused.
    struct captured final : public byte_sink {
        bool write(std::string_view bytes) override;
        [[nodiscard]] std::string_view reason() const override { return refusal; }

        std::string text;
        std::size_t writes = 0;
        std::size_t room = std::string::npos;
        std::string_view refusal;
    };

    std::ptrdiff_t read_block(std::span<char> buffer) override;

    std::string_view input_;
    std::size_t block_size_;
    std::size_t taken_ = 0;
    shared_stream stream_;
    captured out_;
    captured err_;
};

} // namespace motor460
