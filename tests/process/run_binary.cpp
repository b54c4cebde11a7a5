// The runner of the pipe transcripts on POSIX: the built program started with
// pipes as its standard streams, its input written and its outputs and status
// collected.

#include "run_binary.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace motor460_test {

process_result run_binary(std::string_view input) {
    return run_binary(input, {});
}

// Forks, wires the child's standard streams to three pipes, then feeds and drains them in one poll
// loop until both outputs have ended. Only then does it wait for the child, so a child with much
// to print is never left blocked on a full pipe. A status of -1 means the pipes could not be made.
process_result run_binary(std::string_view input, const std::vector<std::string>& args,
                          stdout_to where) {
    std::vector<char*> argv;
    std::string name = "motor460";
    argv.push_back(name.data());
    // execv wants writable char pointers, so argv points into these copies and into name; neither
    // may change before the exec.
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    // The program may end before it has read all its input. Ignored only
    // while this runs: an ignored SIGPIPE would be inherited by the programs
    // that later tests start, and they keep ignored signals ignored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    sigaction(SIGPIPE, &ignore, &before);
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (pipe(in.data()) != 0 || pipe(out.data()) != 0 || pipe(err.data()) != 0) {
        sigaction(SIGPIPE, &before, nullptr);
        return {-1, {}, {}};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // An ignored signal stays ignored across exec, so with reader_gone the program sees its
        // write fail with EPIPE instead of being killed by SIGPIPE.
        if (where != stdout_to::reader_gone) {
            sigaction(SIGPIPE, &before, nullptr);
        }
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The child must drop its own copy of in[1], or its standard input would never reach the
        // end.
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            close(fd);
        }
        // Every write to /dev/full fails with ENOSPC. Replacing descriptor 1 also drops the
        // child's last hold on the out pipe, so the parent reads an empty output.
        if (where == stdout_to::refusing) {
            const int fd = open("/dev/full", O_WRONLY);
            if (fd < 0 || dup2(fd, 1) < 0) {
                _exit(126);
            }
            close(fd);
        }
        if (where == stdout_to::reader_gone) {
            std::array<int, 2> gone{};
            if (pipe(gone.data()) != 0 || dup2(gone[1], 1) < 0) {
                _exit(126);
            }
            close(gone[0]);
            close(gone[1]);
        }
        execv(MOTOR460_BINARY, argv.data());
        _exit(127);
    }
    // While the parent held out[1] or err[1], the reads below would never see the end of the
    // output.
    close(in[0]);
    close(out[1]);
    close(err[1]);

    process_result result{-1, {}, {}};
    std::size_t sent = 0;
    int to_child = in[1];
    // Non-blocking, so a large input never stalls while the program's output waits.
    fcntl(to_child, F_SETFL, fcntl(to_child, F_GETFL) | O_NONBLOCK);
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    bool out_open = true;
    bool err_open = true;
    std::array<char, 65536> buffer{};
    while (out_open || err_open) {
        std::array<pollfd, 3> fds{
            {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {to_child, POLLOUT, 0}}};
        const nfds_t count = to_child >= 0 ? 3 : 2;
        if (poll(fds.data(), count, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up can come without POLLIN; the read is still needed, as its 0 is what marks
            // the stream as ended.
            if ((fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
                if (n <= 0) {
                    (i == 0 ? out_open : err_open) = false;
                    fds[i].fd = -1;
                } else {
                    (i == 0 ? result.out : result.err)
                        .append(buffer.data(), static_cast<std::size_t>(n));
                }
            }
        }
        if (to_child >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = write(to_child, input.data() + sent, input.size() - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            }
            // A full pipe or an interrupted call is tried again next round from sent; any other
            // error, such as EPIPE from a child that has ended, drops the remaining input.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || sent == input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
        if (!out_open) {
            close(out[0]);
            // poll skips negative descriptors, so the other stream can go on alone.
            out[0] = -1;
        }
        if (!err_open) {
            close(err[0]);
            err[0] = -1;
        }
    }
    if (to_child >= 0) {
        close(to_child);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    sigaction(SIGPIPE, &before, nullptr);
    // Death by a signal is reported as a shell does: SIGINT, number 2, gives 130.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace motor460_test
