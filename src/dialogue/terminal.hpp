#pragma once

#include "dialogue/console.hpp"
#include "dialogue/shared_stream.hpp"

#include <array>
#include <cstddef>

namespace motor460 {

// The console of the real process: standard input, output and error. The
// only place that knows about file descriptors and terminals.
class posix_console final : public console, private block_source {
public:
    posix_console();
    ~posix_console() override;
    posix_console(const posix_console&) = delete;
    posix_console& operator=(const posix_console&) = delete;
    posix_console(posix_console&&) = delete;
    posix_console& operator=(posix_console&&) = delete;

    void write(channel where, std::string_view bytes) override;
    line_chunk read_line(std::span<char> buffer) override;
    void keys_begin() override;
    int read_key() override;
    void keys_end() override;

private:
    std::ptrdiff_t read_block(std::span<char> buffer) override;

    bool input_is_terminal_;
    shared_stream stream_;
};

} // namespace motor460
