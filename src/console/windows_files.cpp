// Files and standard streams as raw bytes on Windows, standard error on a
// console as UTF-16 text, and the system's error text.

#include "console/files.hpp"

#include "console/windows_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <span>
#include <string>
#include <windows.h>

namespace motor460 {

// The system's own text, without the line end it comes with, in UTF-8.
void describe_error(reason_buffer& reason, unsigned long error) {
    std::array<wchar_t, reason_buffer().size()> wide{};
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             error, 0, wide.data(), static_cast<DWORD>(wide.size()), nullptr);
    while (n > 0 && (wide[n - 1] == L'\r' || wide[n - 1] == L'\n' || wide[n - 1] == L' ')) {
        --n;
    }
    // Room for the null: a text too long for the buffer is no text.
    const int bytes =
        n == 0 ? 0
               : WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(n), reason.data(),
                                     static_cast<int>(reason.size() - 1), nullptr, nullptr);
    if (bytes <= 0) {
        static_cast<void>(std::snprintf(reason.data(), reason.size(), "error %lu", error));
        return;
    }
    reason[static_cast<std::size_t>(bytes)] = '\0';
}

namespace {

// files.hpp holds a handle as an integer, so that it needs no Win32 header.
HANDLE handle_of(std::intptr_t handle) {
    return std::bit_cast<HANDLE>(handle);
}

std::intptr_t stored(HANDLE h) {
    return std::bit_cast<std::intptr_t>(h);
}

// In pieces of whole characters, through a buffer of its own: messages at
// the end of the dialogue allocate nothing either.
bool write_console_text(HANDLE h, std::string_view bytes, reason_buffer& reason) {
    constexpr std::size_t most_bytes = 512;
    std::array<wchar_t, most_bytes> wide{};
    while (!bytes.empty()) {
        std::size_t n = std::min(bytes.size(), most_bytes);
        // Back to the start of a character, unless the bytes are no UTF-8 at all.
        std::size_t start = n;
        while (start > 0 && start < bytes.size() &&
               (static_cast<unsigned char>(bytes[start]) & 0xC0U) == 0x80U) {
            --start;
        }
        n = start == 0 ? n : start;
        const int units = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(n),
                                              wide.data(), static_cast<int>(wide.size()));
        std::span<const wchar_t> left(wide.data(), units > 0 ? static_cast<std::size_t>(units) : 0);
        while (!left.empty()) {
            DWORD written = 0;
            if (WriteConsoleW(h, left.data(), static_cast<DWORD>(left.size()), &written, nullptr) ==
                    0 ||
                written == 0) {
                describe_error(reason, GetLastError());
                return false;
            }
            left = left.subspan(written);
        }
        bytes.remove_prefix(n);
    }
    return true;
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
    const std::wstring name = to_utf16(path);
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
    : handle_(stored(GetStdHandle(which == channel::out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))) {
    DWORD mode = 0;
    console_text_ = which == channel::err && GetConsoleMode(handle_of(handle_), &mode) != 0;
}

bool byte_output::write(std::string_view bytes) {
    if (console_text_) {
        return write_console_text(handle_of(handle_), bytes, reason_);
    }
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
