// The POSIX console: the standard streams, the terminal's keystroke mode, and
// the signal handlers that give the terminal back.

#include "console/posix_console.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace motor460 {

namespace {

// The keys' echo only: a terminal that refuses it has hung up, and the next
// read says so.
void echo_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

ssize_t read_retrying(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// The terminal as it was found and as the prompts set it, and whether the
// prompts' mode is on. This is the program's one mutable global: a signal
// handler has no other way to reach what it must give back before the process
// dies or stops. `found` and `keys` are written only while `keys_on` is false.
struct terminal_state {
    int fd = -1;
    termios found{};
    termios keys{};
    std::atomic<bool> keys_on{false};
};
static_assert(std::atomic<bool>::is_always_lock_free);

terminal_state saved; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Everything below up to the handlers' installation runs inside signal
// handlers too: async-signal-safe calls only.

// At once and without a flush: keys typed ahead belong to whichever reader
// reads next.
void set_terminal(const termios& settings) {
    while (::tcsetattr(saved.fd, TCSANOW, &settings) != 0 && errno == EINTR) {
    }
}

void give_back() {
    if (saved.keys_on.load()) {
        set_terminal(saved.found);
    }
}

void take_again() {
    if (saved.keys_on.load()) {
        set_terminal(saved.keys);
    }
}

// Signals whose default action ends the process.
constexpr std::array ending_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGABRT};

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : ending_signals) {
        sigaddset(&set, sig);
    }
    sigaddset(&set, SIGTSTP);
    sigaddset(&set, SIGCONT);
    return set;
}

void install(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = handled_signals();
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

void on_ending_signal(int sig) {
    give_back();
    static_cast<void>(std::signal(sig, SIG_DFL));
    // Blocked until this handler returns; then its default action ends the
    // process, so the parent sees the signal it would have seen anyway.
    static_cast<void>(std::raise(sig));
}

void on_stop_signal(int sig) {
    const int saved_errno = errno;
    give_back();
    static_cast<void>(std::signal(sig, SIG_DFL));
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    sigprocmask(SIG_UNBLOCK, &self, nullptr);
    static_cast<void>(std::raise(sig)); // the process stops here until it is continued
    sigprocmask(SIG_BLOCK, &self, nullptr);
    install(sig, on_stop_signal);
    take_again();
    errno = saved_errno;
}

void on_continue(int /*sig*/) {
    const int saved_errno = errno;
    take_again();
    errno = saved_errno;
}

bool ignored(int sig) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler == SIG_IGN;
}

// A signal ignored at start stays ignored: whoever started us meant it.
void install_handlers() {
    for (const int sig : ending_signals) {
        if (!ignored(sig)) {
            install(sig, on_ending_signal);
        }
    }
    if (!ignored(SIGTSTP)) {
        install(SIGTSTP, on_stop_signal);
    }
    if (!ignored(SIGCONT)) {
        install(SIGCONT, on_continue);
    }
}

} // namespace

posix_console::posix_console() : input_is_terminal_(::isatty(STDIN_FILENO) == 1), stream_(*this) {
    if (!input_is_terminal_) {
        return;
    }
    // The echo belongs on the terminal the keys come from, even when standard
    // output goes elsewhere.
    std::array<char, 256> name{};
    if (::ttyname_r(STDIN_FILENO, name.data(), name.size()) == 0) {
        echo_fd_ = ::open(name.data(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    echo_fd_owned_ = echo_fd_ >= 0;
    if (!echo_fd_owned_) {
        echo_fd_ = STDIN_FILENO;
    }
}

posix_console::~posix_console() {
    give_back();
    saved.keys_on.store(false);
    if (echo_fd_owned_) {
        ::close(echo_fd_);
    }
}

std::ptrdiff_t posix_console::read_block(std::span<char> buffer) {
    return read_retrying(STDIN_FILENO, buffer.data(), buffer.size());
}

line_chunk posix_console::read_line(std::span<char> buffer) {
    if (!input_is_terminal_) {
        return stream_.read_line(buffer);
    }
    // The terminal's canonical mode does the line editing; one read is one line.
    const ssize_t n = read_retrying(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0) {
        return {0, true};
    }
    return {static_cast<std::size_t>(n), false};
}

void posix_console::keys_begin() {
    if (!input_is_terminal_ || keys_depth_++ > 0) {
        return;
    }
    termios found{};
    if (::tcgetattr(STDIN_FILENO, &found) != 0) {
        return; // no keystroke mode to be had; keys are read as they come
    }
    termios keys = found;
    keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keys.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    erase_key_ = found.c_cc[VERASE] == _POSIX_VDISABLE ? -1 : found.c_cc[VERASE];

    if (!handlers_installed_) {
        install_handlers();
        handlers_installed_ = true;
    }
    saved.fd = STDIN_FILENO;
    saved.found = found;
    saved.keys = keys;
    saved.keys_on.store(true);
    set_terminal(keys);
}

int posix_console::read_key() {
    if (!input_is_terminal_) {
        return stream_.read_byte();
    }
    if (keys_ended_) {
        return key_ended;
    }
    char c = 0;
    const ssize_t n = read_retrying(STDIN_FILENO, &c, 1);
    if (n <= 0) {
        // A hung-up terminal or a failed read gives nothing more.
        keys_ended_ = true;
        return key_ended;
    }
    int key = static_cast<unsigned char>(c);
    if (saved.keys_on.load()) {
        if (key == erase_key_) {
            key = '\b';
        }
        const char echo = static_cast<char>(key);
        echo_all(echo_fd_, {&echo, 1});
    }
    return key;
}

void posix_console::keys_end() {
    if (!input_is_terminal_ || keys_depth_ == 0 || --keys_depth_ > 0) {
        return;
    }
    if (saved.keys_on.load()) {
        set_terminal(saved.found);
        saved.keys_on.store(false);
    }
}

} // namespace motor460
