#pragma once

#include "console/console.hpp"
#include "console/shared_stream.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace motor460 {

// A console in memory: input bytes in, both output streams captured. It
// reads like a pipe, never like a terminal. --explain takes option 2's
// results through it; tests and fuzzers drive the dialogue with it.
class memory_console final : public console, private block_source {
public:
    explicit memory_console(std::string_view input, std::size_t block_size = 4096)
        : input_(input), block_size_(block_size == 0 ? 1 : block_size), stream_(*this) {}

    bool write(channel where, std::string_view bytes) override;
    [[nodiscard]] std::string_view write_failure() const override { return refusal_; }
    line_chunk read_line(std::span<char> buffer) override { return stream_.read_line(buffer); }
    void keys_begin() override {}
    int read_key() override { return stream_.read_byte(); }
    void keys_end() override {}

    [[nodiscard]] const std::string& out() const { return out_; }
    [[nodiscard]] const std::string& err() const { return err_; }
    // Input bytes not yet taken by a read.
    [[nodiscard]] std::size_t unread() const { return input_.size() - taken_; }
    // Count of write calls, both streams together.
    [[nodiscard]] std::size_t writes() const { return writes_; }
    // Standard output takes `bytes` more bytes, then refuses every write
    // with `reason`, as a full disk does.
    void refuse_output_after(std::size_t bytes, std::string_view reason) {
        out_room_ = bytes;
        refusal_ = reason;
    }
    void reserve(std::size_t bytes) {
        out_.reserve(bytes);
        err_.reserve(bytes);
    }

private:
    std::ptrdiff_t read_block(std::span<char> buffer) override;

    std::string_view input_;
    std::size_t block_size_;
    std::size_t taken_ = 0;
    shared_stream stream_;
    std::string out_;
    std::string err_;
    std::size_t writes_ = 0;
    std::size_t out_room_ = std::string::npos;
    std::string_view refusal_;
};

} // namespace motor460
