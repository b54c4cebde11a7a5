// The program on a pseudo-terminal: keystroke mode at the prompts, its echo,
// and the terminal given back as it was found.

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using clock_type = std::chrono::steady_clock;

const std::string menu_end = "Please select function desired.";
using motor460_test::hp_prompt;
using motor460_test::length_prompt;

// The echo line as the terminal shows it: its output processing turns every
// line feed into a carriage return and a line feed.
std::string shown_echo_line(std::string_view hp, std::string_view feet) {
    return "\r\r\n\r\nCalculating for a "s + std::string(hp) + " h.p. motor, " + std::string(feet) +
           " feet (maximum) from starter.";
}

// A guard against a hanging program only; no healthy run comes near it.
constexpr auto patience = std::chrono::seconds(20);

int remaining_ms(clock_type::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Bytes arriving on one descriptor, taken in pieces up to expected texts.
class arrivals {
public:
    explicit arrivals(int fd) : fd_(fd) {}

    // Everything up to and including `needle`, once it has arrived.
    std::string until(std::string_view needle) {
        const auto deadline = clock_type::now() + patience;
        for (;;) {
            const std::size_t at = buffered_.find(needle);
            if (at != std::string::npos) {
                std::string got = buffered_.substr(0, at + needle.size());
                buffered_.erase(0, at + needle.size());
                return got;
            }
            if (!fill(deadline)) {
                ADD_FAILURE() << "never arrived: " << testing::PrintToString(std::string(needle))
                              << "\nafter: " << testing::PrintToString(buffered_);
                return std::move(buffered_);
            }
        }
    }

    // Everything until the writer has gone.
    std::string rest() {
        const auto deadline = clock_type::now() + patience;
        while (fill(deadline)) {
        }
        return std::move(buffered_);
    }

    // What has arrived so far, without waiting.
    void take_waiting() {
        while (fill(clock_type::now())) {
        }
    }

private:
    bool fill(clock_type::time_point deadline) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, remaining_ms(deadline)) <= 0) {
            return false;
        }
        char block[512];
        const ssize_t n = ::read(fd_, block, sizeof block);
        if (n <= 0) {
            return false; // the other side has closed (a terminal master reads EIO)
        }
        buffered_.append(block, static_cast<std::size_t>(n));
        return true;
    }

    int fd_;
    std::string buffered_;
};

std::string describe(const termios& t) {
    std::ostringstream s;
    s << std::hex << "iflag " << t.c_iflag << " oflag " << t.c_oflag << " cflag " << t.c_cflag
      << " lflag " << t.c_lflag << " cc";
    for (const cc_t c : t.c_cc) {
        s << ' ' << static_cast<unsigned>(c);
    }
    return s.str();
}

void exec_program() {
    // A test that ends the program with SIGQUIT leaves no core file behind.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::execl(MOTOR460_BINARY, "motor460", static_cast<char*>(nullptr));
    ::_exit(127);
}

// The program on a fresh pseudo-terminal whose settings differ from the
// defaults in several places, so that only a true restore gives them back.
class on_terminal {
public:
    explicit on_terminal(const std::function<void()>& in_child = exec_program) {
        pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            in_child();
            ::_exit(127);
        }
        if (pid_ < 0) {
            ADD_FAILURE() << "forkpty failed";
            return;
        }
        termios t{};
        ::tcgetattr(master_, &t);
        t.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL | ECHOKE);
        t.c_iflag ^= IUTF8;
        t.c_cc[VKILL] = 0x18;
        t.c_cc[VMIN] = 2;
        t.c_cc[VTIME] = 5;
        ::tcsetattr(master_, TCSANOW, &t);
        ::tcgetattr(master_, &found_);
    }
    on_terminal(const on_terminal&) = delete;
    on_terminal& operator=(const on_terminal&) = delete;
    on_terminal(on_terminal&&) = delete;
    on_terminal& operator=(on_terminal&&) = delete;
    ~on_terminal() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) {
            ::close(master_);
        }
    }

    void type(std::string_view keys) const {
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    [[nodiscard]] termios settings() const {
        termios t{};
        EXPECT_EQ(::tcgetattr(master_, &t), 0);
        return t;
    }

    [[nodiscard]] std::string found() const { return describe(found_); }
    [[nodiscard]] std::string now() const { return describe(settings()); }

    // The wait status once the program has ended; its output keeps being
    // taken meanwhile so that it never blocks on a full terminal.
    int wait_end(arrivals& screen) {
        const auto deadline = clock_type::now() + patience;
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                reaped_ = true;
                return status;
            }
            if (done < 0 || clock_type::now() > deadline) {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
            screen.take_waiting();
            ::usleep(5000);
        }
    }

    // Leaves through the menu: status 0 and the terminal as it was found.
    void quit(arrivals& screen) {
        type("q\r");
        const int status = wait_end(screen);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(now(), found());
    }

    [[nodiscard]] int master() const { return master_; }
    [[nodiscard]] pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int master_ = -1;
    bool reaped_ = false;
    termios found_{};
};

void expect_keystroke_mode(const termios& t) {
    EXPECT_EQ(t.c_lflag & ICANON, 0U);
    EXPECT_EQ(t.c_lflag & ECHO, 0U);
    EXPECT_NE(t.c_lflag & ISIG, 0U);
    EXPECT_EQ(t.c_iflag & ICRNL, 0U);
    EXPECT_EQ(t.c_cc[VMIN], 1);
    EXPECT_EQ(t.c_cc[VTIME], 0);
}

bool in_keystroke_mode(const on_terminal& run) {
    return (run.settings().c_lflag & ICANON) == 0;
}

// Waits until the program has put the terminal back into keystroke mode.
bool await_keystroke_mode(const on_terminal& run) {
    const auto deadline = clock_type::now() + patience;
    while (!in_keystroke_mode(run)) {
        if (clock_type::now() > deadline) {
            return false;
        }
        ::usleep(5000);
    }
    return true;
}

TEST(Terminal, PromptsTakeSingleKeystrokesWithTheirOwnEcho) {
    on_terminal run;
    arrivals screen(run.master());
    screen.until(menu_end);
    run.type("1\r");
    // The menu line is the terminal's own: edited and echoed by it.
    EXPECT_EQ(screen.until(hp_prompt), "1\r\n" + hp_prompt);
    expect_keystroke_mode(run.settings());

    // The erase key arrives as byte 8 (echoed, then refused with the bell);
    // Enter comes back as a bare carriage return; each key shows as it is
    // taken, and the space ends the number at once.
    run.type("\x7f");
    run.type("\r");
    run.type("25 ");
    EXPECT_EQ(screen.until(length_prompt), "\b\a\r25 " + length_prompt);
    run.type("300\r");
    EXPECT_EQ(screen.until("from starter."), "300\r" + shown_echo_line("25", "300"));

    // Back with the menu, which reads the line end behind the 1.
    screen.until("\a");
    EXPECT_EQ(run.now(), run.found());
    run.quit(screen);
}

TEST(Terminal, MenuLineKeepsItsRestWhileThePromptsWaitForNewKeys) {
    on_terminal run;
    arrivals screen(run.master());
    screen.until(menu_end);
    run.type("1 25 300\r");
    EXPECT_EQ(screen.until(hp_prompt), "1 25 300\r\n" + hp_prompt);
    run.type("30 ");
    EXPECT_EQ(screen.until(length_prompt), "30 " + length_prompt);
    run.type("400 ");
    EXPECT_EQ(screen.until("from starter."), "400 " + shown_echo_line("30", "400"));
    // The menu goes on with " 25 300": the space is a wrong key, then 2 runs
    // option 2, whose prompt waits. Interrupt it there.
    screen.until("\a" + hp_prompt);
    run.type("\x03");
    const int status = run.wait_end(screen);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(run.now(), run.found());
}

std::array<int, 2> new_pipe() {
    std::array<int, 2> ends{-1, -1};
    EXPECT_EQ(::pipe(ends.data()), 0);
    return ends;
}

// The program on a terminal with its standard output on a pipe that the test
// reads as `log`, brought to the first prompt of option 1.
struct output_piped {
    explicit output_piped(bool sigpipe_ignored)
        : ends(new_pipe()), run([this, sigpipe_ignored] {
              if (sigpipe_ignored) {
                  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
              }
              ::dup2(ends[1], STDOUT_FILENO);
              ::close(ends[0]);
              ::close(ends[1]);
              exec_program();
          }),
          screen(run.master()), log(ends[0]) {
        ::close(ends[1]);
        log.until(menu_end);
        run.type("1\r");
        log.until(hp_prompt);
    }
    output_piped(const output_piped&) = delete;
    output_piped& operator=(const output_piped&) = delete;
    output_piped(output_piped&&) = delete;
    output_piped& operator=(output_piped&&) = delete;
    ~output_piped() { close_log(); }

    void close_log() {
        if (ends[0] >= 0) {
            ::close(ends[0]);
            ends[0] = -1;
        }
    }

    std::array<int, 2> ends;
    on_terminal run;
    arrivals screen;
    arrivals log;
};

TEST(Terminal, EchoGoesToTheTerminalWhenOutputIsRedirected) {
    output_piped p(false);
    p.run.type("25 ");
    EXPECT_EQ(p.log.until(length_prompt), length_prompt);
    p.run.type("300 ");
    EXPECT_EQ(p.log.until("starter.\r\n"),
              "\r\n\nCalculating for a 25 h.p. motor, 300 feet (maximum) from starter.\r\n");
    p.log.until("\a");
    p.run.type("q\r");
    const int status = p.run.wait_end(p.screen);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The terminal shows the menu line as it echoes it, then the digits as
    // the prompts echo them, then the exit line; none of the program's texts.
    EXPECT_EQ(p.screen.rest(), "1\r\n25 300 q\r\n");
}

// The pipe's reader goes away while a prompt waits, with SIGPIPE ignored: the
// next text is refused, and the program ends with the reason, the terminal
// given back.
TEST(Terminal, OutputRefusedAtAPromptGivesTheTerminalBack) {
    output_piped p(true);
    p.close_log();
    ASSERT_TRUE(await_keystroke_mode(p.run));
    p.run.type("600 "); // over 500: its refusal is the next text
    const int status = p.run.wait_end(p.screen);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(p.run.now(), p.run.found());
    EXPECT_EQ(p.screen.rest(), "1\r\n600 motor460: standard output: Broken pipe\r\n");
}

TEST(Terminal, IgnoredInterruptStaysIgnored) {
    on_terminal run([] {
        static_cast<void>(std::signal(SIGINT, SIG_IGN));
        exec_program();
    });
    arrivals screen(run.master());
    screen.until(menu_end);
    run.type("1\r");
    screen.until(hp_prompt);
    run.type("\x03");
    run.type("25 ");
    EXPECT_EQ(screen.until(length_prompt), "25 " + length_prompt);
    run.type("300 ");
    screen.until("from starter.");
    screen.until("\a");
    run.quit(screen);
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, AtAPromptGivesTheTerminalBackAndDiesOfIt) {
    const int sig = GetParam();
    on_terminal run;
    arrivals screen(run.master());
    screen.until(menu_end);
    run.type("1\r");
    screen.until(hp_prompt);
    run.type("2");
    screen.until("2");
    ASSERT_TRUE(in_keystroke_mode(run));
    ::kill(run.pid(), sig);
    const int status = run.wait_end(screen);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(run.now(), run.found());
}

INSTANTIATE_TEST_SUITE_P(Terminal, EndingSignal,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGABRT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Ctrl-Z stops a job only when a shell is there to continue it: a small one
// runs the program in a process group of its own, in the foreground, and
// reports each stop; the test says when to continue.
TEST(Terminal, StopAndContinueAtAPrompt) {
    int stops[2];
    int go_on[2];
    ASSERT_EQ(::pipe(stops), 0);
    ASSERT_EQ(::pipe(go_on), 0);
    on_terminal run([&stops, &go_on] {
        static_cast<void>(std::signal(SIGTTOU, SIG_IGN));
        const pid_t job = ::fork();
        if (job == 0) {
            ::setpgid(0, 0);
            ::tcsetpgrp(STDIN_FILENO, ::getpid());
            static_cast<void>(std::signal(SIGTTOU, SIG_DFL));
            ::close(stops[0]);
            ::close(stops[1]);
            ::close(go_on[0]);
            ::close(go_on[1]);
            exec_program();
        }
        ::setpgid(job, job);
        ::tcsetpgrp(STDIN_FILENO, job);
        for (;;) {
            int status = 0;
            if (::waitpid(job, &status, WUNTRACED) < 0) {
                ::_exit(126);
            }
            if (WIFSTOPPED(status)) {
                const char stopped = static_cast<char>(WSTOPSIG(status));
                char order = 0;
                if (::write(stops[1], &stopped, 1) != 1 || ::read(go_on[0], &order, 1) != 1) {
                    ::_exit(125);
                }
                ::kill(job, SIGCONT);
                continue;
            }
            ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
        }
    });
    ::close(stops[1]);
    ::close(go_on[0]);
    arrivals screen(run.master());
    arrivals stopped(stops[0]);

    screen.until(menu_end);
    run.type("1\r");
    screen.until(hp_prompt);
    run.type("\x1a");
    EXPECT_EQ(stopped.until(std::string(1, static_cast<char>(SIGTSTP))),
              std::string(1, static_cast<char>(SIGTSTP)));
    EXPECT_EQ(run.now(), run.found());

    ASSERT_EQ(::write(go_on[1], "c", 1), 1);
    ASSERT_TRUE(await_keystroke_mode(run)) << "keystroke mode never came back";
    run.type("25 ");
    EXPECT_EQ(screen.until(length_prompt), "25 " + length_prompt);
    run.type("300 ");
    screen.until("from starter.");
    screen.until("\a");
    run.quit(screen);
    ::close(stops[0]);
    ::close(go_on[1]);
}

} // namespace
