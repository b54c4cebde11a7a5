// The motor data prompts fed from a pipe, as a script would run the program.

#include <gtest/gtest.h>

#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs the program with `input` as the whole of its standard input.
outcome run_with(std::string_view input) {
    int in[2];
    int out[2];
    int err[2];
    outcome got;
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return got;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        ::execl(MOTOR460_BINARY, "motor460", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Small enough for the pipe's buffer: written whole before anything is read.
    EXPECT_EQ(::write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(in[1]);

    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&got.out, &got.err};
    int open_ends = 2;
    while (open_ends > 0 && ::poll(fds, 2, 20000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char block[512];
            const ssize_t n = ::read(fds[i].fd, block, sizeof block);
            if (n <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_ends;
            } else {
                into[i]->append(block, static_cast<std::size_t>(n));
            }
        }
    }
    ::waitpid(pid, &got.status, 0);
    return got;
}

const std::string prompts = "Enter the Horsepower of the motor."
                            "Enter the maximum length required for the motor conductors(feet).";

TEST(PipedEntry, RunsAnOptionFromTheLinesOfAScript) {
    const outcome got = run_with("1\n25\n300\nq\n");
    EXPECT_NE(got.out.find("Please select function desired." + prompts +
                           "\r\n\nCalculating for a 25 h.p. motor, 300 feet (maximum) from "
                           "starter.\r\n"),
              std::string::npos)
        << testing::PrintToString(got.out);
    EXPECT_EQ(got.err, "");
    ASSERT_TRUE(WIFEXITED(got.status));
    EXPECT_EQ(WEXITSTATUS(got.status), 0);
}

TEST(PipedEntry, InputEndingAtAPromptEndsWithStatusOne) {
    const outcome got = run_with("1\n25\n");
    const std::string tail = "Please select function desired." + prompts;
    ASSERT_GE(got.out.size(), tail.size());
    EXPECT_EQ(got.out.substr(got.out.size() - tail.size()), tail);
    EXPECT_EQ(got.err, "\r\nInput ended before the motor data was complete.\r\n");
    ASSERT_TRUE(WIFEXITED(got.status));
    EXPECT_EQ(WEXITSTATUS(got.status), 1);
}

} // namespace
