#pragma once

// The console of the real process on Windows: standard input, output and
// error. The only place that knows about Win32 handles and console modes. One
// per process: its keystroke mode shares one saved console mode with the
// console control handler. Handles are held as void*, which is what a Win32
// HANDLE is, so that <windows.h> stays out of the rest of the program.

#include "console/console.hpp"
#include "console/files.hpp"
#include "console/shared_stream.hpp"

#include <cstddef>

namespace motor460 {

class windows_console final : public console, private block_source {
public:
    windows_console();
    ~windows_console() override;
    windows_console(const windows_console&) = delete;
    windows_console& operator=(const windows_console&) = delete;
    windows_console(windows_console&&) = delete;
    windows_console& operator=(windows_console&&) = delete;

    byte_sink& sink(channel where) override { return where == channel::out ? out_ : err_; }
    line_chunk read_line(std::span<char> buffer) override;
    void keys_begin() override;
    int read_key() override;
    void keys_end() override;

private:
    std::ptrdiff_t read_block(std::span<char> buffer) override;

    void* in_;
    byte_output out_{channel::out};
    byte_output err_{channel::err};
    bool input_is_console_;
    shared_stream stream_;
    void* echo_ = nullptr; // the console screen, CONOUT$, for the keys' echo
    int keys_depth_ = 0;
    bool keys_ended_ = false;
    bool handler_installed_ = false;
};

} // namespace motor460
