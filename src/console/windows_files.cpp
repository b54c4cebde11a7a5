#include "console/files.hpp"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>
#include <windows.h>

namespace motor460 {

// The system's own text, without the line end it comes with.
void describe_error(reason_buffer& reason, unsigned long error) {
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             error, 0, reason.data(), static_cast<DWORD>(reason.size()), nullptr);
    while (n > 0 && (reason[n - 1] == '\r' || reason[n - 1] == '\n' || reason[n - 1] == ' ')) {
        --n;
    }
    if (n == 0) {
        static_cast<void>(std::snprintf(reason.data(), reason.size(), "error %lu", error));
        return;
    }
    reason[n] = '\0';
}

namespace {

// files.hpp holds a handle as an integer, so that it needs no Win32 header.
HANDLE handle_of(std::intptr_t handle) {
    return std::bit_cast<HANDLE>(handle);
}

std::intptr_t stored(HANDLE h) {
    return std::bit_cast<std::intptr_t>(h);
}

// Reads and writes are made in pieces a DWORD can count.
DWORD piece(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30U));
}

} // namespace

byte_input::byte_input(std::string_view path) {
    if (path == "-") {
        handle_ = stored(GetStdHandle(STD_INPUT_HANDLE));
        ok_ = true;
        return;
    }
    const std::string name(path);
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        describe_error(reason_, GetLastError());
        return;
    }
    handle_ = stored(h);
    owned_ = true;
    ok_ = true;
}

byte_input::~byte_input() {
    if (owned_) {
        CloseHandle(handle_of(handle_));
    }
}

std::ptrdiff_t byte_input::read_block(std::span<char> buffer) {
    DWORD got = 0;
    if (ReadFile(handle_of(handle_), buffer.data(), piece(buffer.size()), &got, nullptr) == 0) {
        const DWORD error = GetLastError();
        // A pipe whose writer has gone is at its end, not in error.
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
            return 0;
        }
        describe_error(reason_, error);
        return -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

byte_output::byte_output(channel which)
    : handle_(stored(GetStdHandle(which == channel::out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))) {}

bool byte_output::write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (WriteFile(handle_of(handle_), bytes.data(), piece(bytes.size()), &written, nullptr) ==
            0) {
            describe_error(reason_, GetLastError());
            return false;
        }
        if (written == 0) {
            describe_error(reason_, ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace motor460
