// Runs a program in this console, as a command shell would, then shows the
// console's input mode that the program left behind, so that a test in a
// terminal can see the mode given back at the Windows level.

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

// Ctrl-C and Ctrl-Break are the program's to answer; this process waits on.
BOOL WINAPI keep_running(DWORD /*event*/) {
    return TRUE;
}

const char* on_off(DWORD mode, DWORD flag) {
    return (mode & flag) != 0 ? "on" : "off";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        static_cast<void>(std::fputs("usage: run_in_console PROGRAM\n", stderr));
        return 2;
    }
    SetConsoleCtrlHandler(keep_running, TRUE);
    std::string command_line = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION child{};
    if (CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &child) == 0) {
        static_cast<void>(
            std::fprintf(stderr, "cannot start %s: error %lu\n", argv[1], GetLastError()));
        return 2;
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);

    HANDLE in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (in == INVALID_HANDLE_VALUE || GetConsoleMode(in, &mode) == 0) {
        static_cast<void>(std::fputs("[no console mode]\n", stdout));
        return 2;
    }
    std::printf("\n[exit 0x%lx; console: line input %s, echo input %s, processed input %s]\n",
                status, on_off(mode, ENABLE_LINE_INPUT), on_off(mode, ENABLE_ECHO_INPUT),
                on_off(mode, ENABLE_PROCESSED_INPUT));
    CloseHandle(in);
    return 0;
}
