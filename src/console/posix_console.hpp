#pragma once

// The console of the real process: standard input, output and error. The only
// place that knows about file descriptors and terminals. One per process: its
// keystroke mode shares one saved terminal state with the signal handlers.

#include "console/console.hpp"
#include "console/files.hpp"
#include "console/shared_stream.hpp"

#include <array>
#include <cstddef>

namespace motor460 {

class posix_console final : public console, private block_source {
public:
    posix_console();
    ~posix_console() override;
    posix_console(const posix_console&) = delete;
    posix_console& operator=(const posix_console&) = delete;
    posix_console(posix_console&&) = delete;
    posix_console& operator=(posix_console&&) = delete;

    byte_sink& sink(channel where) override { return where == channel::out ? out_ : err_; }
    line_chunk read_line(std::span<char> buffer) override;
    void keys_begin() override;
    int read_key() override;
    void keys_end() override;

private:
    std::ptrdiff_t read_block(std::span<char> buffer) override;

    bool input_is_terminal_;
    byte_output out_{channel::out};
    byte_output err_{channel::err};
    shared_stream stream_;
    int echo_fd_ = -1; // the terminal the keys come from, for their echo
    bool echo_fd_owned_ = false;
    int keys_depth_ = 0;
    bool keys_ended_ = false;
    int erase_key_ = -1; // the terminal's erase character, read as byte 8
    bool handlers_installed_ = false;
};

} // namespace motor460
