// The runner of the pipe transcripts on Windows: motor460.exe started with
// Windows' own pipes as its standard handles, as `type file | motor460.exe`
// in a console would start it.

#include "run_binary.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <windows.h>

namespace motor460_test {

namespace {

struct pipe_ends {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

// A pipe of which only the child's end is inherited.
bool make_pipe(pipe_ends& p, bool child_reads) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (CreatePipe(&p.read, &p.write, &inherited, 0) == 0) {
        return false;
    }
    return SetHandleInformation(child_reads ? p.write : p.read, HANDLE_FLAG_INHERIT, 0) != 0;
}

void close(HANDLE& h) {
    if (h != nullptr) {
        CloseHandle(h);
        h = nullptr;
    }
}

// One output pipe read to its end on a thread of its own, so that neither
// output pipe nor the input can stall the others.
struct drain {
    HANDLE from;
    std::string got;
};

DWORD WINAPI drain_pipe(void* arg) {
    auto& d = *static_cast<drain*>(arg);
    std::array<char, 65536> buffer{};
    DWORD n = 0;
    while (ReadFile(d.from, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) != 0 &&
           n > 0) {
        d.got.append(buffer.data(), n);
    }
    return 0;
}

// One argument as the C runtime's parser reads it back: in quotes when it has
// blanks or quotes, backslashes doubled where they stand before a quote.
void append_argument(std::string& line, const std::string& arg) {
    line += ' ';
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) {
        line += arg;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, '\\');
    line += '"';
}

// What the runner itself could not do, in place of the program's stderr, so
// that a failure under the emulator names its cause.
std::string runner_failure(const char* call) {
    return std::string("run_binary: ") + call + " failed, error " + std::to_string(GetLastError()) +
           "\n";
}

std::wstring wide(const std::string& utf8) {
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), units);
    return text;
}

} // namespace

process_result run_binary(std::string_view input) {
    return run_binary(input, {});
}

process_result run_binary(std::string_view input, const std::vector<std::string>& args,
                          stdout_to where) {
    process_result result{-1, {}, {}};
    pipe_ends in;
    pipe_ends out;
    pipe_ends err;
    if (!make_pipe(in, true) || !make_pipe(out, false) || !make_pipe(err, false)) {
        result.err = runner_failure("CreatePipe");
        for (HANDLE* h : {&in.read, &in.write, &out.read, &out.write, &err.read, &err.write}) {
            close(*h);
        }
        return result;
    }
    if (where != stdout_to::pipe) {
        close(out.read); // every write to the pipe now fails
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.read;
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION child{};
    std::string command_line = "motor460";
    for (const std::string& arg : args) {
        append_argument(command_line, arg);
    }
    // UTF-16, as a shell passes it: arguments in any language arrive whole.
    std::wstring program = wide(MOTOR460_BINARY);
    std::wstring wide_line = wide(command_line);
    // The emulator now and then fails to start a process; one that never ran
    // may be started again.
    BOOL started = 0;
    for (int attempt = 0; attempt < 3 && started == 0; ++attempt) {
        started = CreateProcessW(program.c_str(), wide_line.data(), nullptr, nullptr, TRUE, 0,
                                 nullptr, nullptr, &startup, &child);
        if (started == 0) {
            result.err = runner_failure("CreateProcessW");
            Sleep(100);
        }
    }
    if (started != 0) {
        result.err.clear();
    }
    // The child's ends are the child's now: its output pipes end when it does.
    close(in.read);
    close(out.write);
    close(err.write);
    if (started == 0) {
        for (HANDLE* h : {&in.write, &out.read, &err.read}) {
            close(*h);
        }
        return result;
    }
    CloseHandle(child.hThread);

    drain from_out{out.read, {}};
    drain from_err{err.read, {}};
    std::array<HANDLE, 2> readers{
        out.read == nullptr ? nullptr : CreateThread(nullptr, 0, drain_pipe, &from_out, 0, nullptr),
        CreateThread(nullptr, 0, drain_pipe, &from_err, 0, nullptr)};
    const bool reading = (readers[0] != nullptr || out.read == nullptr) && readers[1] != nullptr;
    if (!reading) {
        result.err = runner_failure("CreateThread");
        TerminateProcess(child.hProcess, 0xFFFFFFFFU); // nothing would read what it writes
    }
    // The program may end before it has read all its input; the write then fails.
    while (reading && !input.empty()) {
        DWORD n = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(input.size(), 1U << 20U));
        if (WriteFile(in.write, input.data(), size, &n, nullptr) == 0) {
            break;
        }
        input.remove_prefix(n);
    }
    close(in.write);
    for (HANDLE& reader : readers) {
        if (reader != nullptr) {
            WaitForSingleObject(reader, INFINITE);
            close(reader);
        }
    }
    close(out.read);
    close(err.read);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    const bool exited = reading && GetExitCodeProcess(child.hProcess, &code) != 0;
    if (exited) {
        result.status = static_cast<int>(code);
    } else if (reading) {
        result.err = runner_failure("GetExitCodeProcess");
    }
    CloseHandle(child.hProcess);
    result.out = std::move(from_out.got);
    result.err = from_err.got + result.err;
    return result;
}

} // namespace motor460_test
