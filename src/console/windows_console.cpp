// The Windows console: the standard handles, the keystroke console mode, and
// the control handler that gives the mode back.

#include "console/windows_console.hpp"

#include <algorithm>
#include <atomic>
#include <windows.h>

namespace motor460 {

namespace {

// The keys' echo only: a console that refuses it has gone, and the next read
// says so.
void echo_all(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30U));
        DWORD written = 0;
        if (WriteFile(h, bytes.data(), size, &written, nullptr) == 0 || written == 0) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

// A console read that Ctrl-C or Ctrl-Break cut short gives nothing and says
// so; the control handler is ending the process meanwhile, so the read is
// made again, as a POSIX read is after EINTR.
bool interrupted(BOOL ok, DWORD got) {
    const DWORD error = GetLastError();
    return error == ERROR_OPERATION_ABORTED && (ok == 0 || got == 0);
}

bool is_console(HANDLE h) {
    DWORD mode = 0;
    return GetConsoleMode(h, &mode) != 0;
}

// The console input mode as it was found, and whether the prompts'
// keystroke mode is on. This is the program's one mutable global
// on Windows: the console control handler runs on a thread that the system
// starts for it, and has no other way to reach what it must give back before
// the process ends. `in` and `found` are written only while `keys_on` is false.
struct console_state {
    HANDLE in = nullptr;
    DWORD found = 0;
    std::atomic<bool> keys_on{false};
};
static_assert(std::atomic<bool>::is_always_lock_free);

console_state saved; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void give_back() {
    if (saved.keys_on.load()) {
        SetConsoleMode(saved.in, saved.found);
    }
}

// Ctrl-C, Ctrl-Break, closing the window, logoff and shutdown: the mode goes
// back, then the next handler, in the end the system's default, ends the
// process as it would have anyway.
BOOL WINAPI on_control(DWORD /*event*/) {
    give_back();
    return FALSE;
}

} // namespace

windows_console::windows_console()
    : in_(GetStdHandle(STD_INPUT_HANDLE)), input_is_console_(is_console(in_)), stream_(*this) {
    if (!input_is_console_) {
        return;
    }
    // The echo belongs on the console screen the keys come from, even when
    // standard output goes elsewhere.
    HANDLE screen =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    echo_ = screen == INVALID_HANDLE_VALUE ? nullptr : screen;
}

windows_console::~windows_console() {
    give_back();
    saved.keys_on.store(false);
    if (echo_ != nullptr) {
        CloseHandle(echo_);
    }
}

std::ptrdiff_t windows_console::read_block(std::span<char> buffer) {
    const auto size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1U << 30U));
    DWORD got = 0;
    if (ReadFile(in_, buffer.data(), size, &got, nullptr) == 0) {
        // A pipe whose writer has gone is at its end; anything else is a
        // failed read, which ends the input just the same.
        const DWORD error = GetLastError();
        return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

line_chunk windows_console::read_line(std::span<char> buffer) {
    if (!input_is_console_) {
        return stream_.read_line(buffer);
    }
    // The console's line input does the editing and the echo; one read is
    // one line, ending in "\r\n". A line that starts with Ctrl-Z reads as
    // nothing, a Ctrl-Z later in the line arrives as byte 26.
    const auto size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1U << 30U));
    for (;;) {
        DWORD got = 0;
        SetLastError(ERROR_SUCCESS);
        const BOOL ok = ReadFile(in_, buffer.data(), size, &got, nullptr);
        if (interrupted(ok, got)) {
            continue;
        }
        if (ok == 0) {
            return {0, true};
        }
        return {static_cast<std::size_t>(got), false};
    }
}

void windows_console::keys_begin() {
    if (!input_is_console_ || keys_depth_++ > 0) {
        return;
    }
    DWORD found = 0;
    if (GetConsoleMode(in_, &found) == 0) {
        return; // no keystroke mode to be had; keys are read as they come
    }
    // Processed input stays as found, so Ctrl-C still interrupts.
    const DWORD keys = found & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);

    if (!handler_installed_) {
        SetConsoleCtrlHandler(on_control, TRUE);
        handler_installed_ = true;
    }
    saved.in = in_;
    saved.found = found;
    saved.keys_on.store(true);
    if (SetConsoleMode(in_, keys) == 0) {
        saved.keys_on.store(false); // the console still echoes; no echo of ours
    }
}

int windows_console::read_key() {
    if (!input_is_console_) {
        return stream_.read_byte();
    }
    if (keys_ended_) {
        return key_ended;
    }
    // ReadConsoleA rather than ReadFile: ReadFile reads a Ctrl-Z (or a
    // Ctrl-D under wine) at the start of a read as the end of the data, and
    // here every key is a character of the input.
    char c = 0;
    for (;;) {
        DWORD got = 0;
        SetLastError(ERROR_SUCCESS);
        const BOOL ok = ReadConsoleA(in_, &c, 1, &got, nullptr);
        if (interrupted(ok, got)) {
            continue;
        }
        if (ok == 0 || got == 0) {
            // A closed console or a failed read gives nothing more.
            keys_ended_ = true;
            return key_ended;
        }
        break;
    }
    if (saved.keys_on.load() && echo_ != nullptr) {
        echo_all(echo_, {&c, 1});
    }
    return static_cast<unsigned char>(c);
}

void windows_console::keys_end() {
    if (!input_is_console_ || keys_depth_ == 0 || --keys_depth_ > 0) {
        return;
    }
    if (saved.keys_on.load()) {
        SetConsoleMode(saved.in, saved.found);
        saved.keys_on.store(false);
    }
}

} // namespace motor460
