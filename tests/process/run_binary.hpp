#pragma once

// The built program run as a child process, for the tests that need a real
// one: its status and both outputs.

#include <string>
#include <string_view>
#include <vector>

namespace motor460_test {

struct process_result {
    int status; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs the built program with `input` on a pipe as standard input.
process_result run_binary(std::string_view input);

// Where the program's standard output goes: a pipe the runner reads, or an
// output that refuses every write (/dev/full on POSIX, a pipe whose reading
// end is closed on Windows), or a pipe whose reading end is closed with
// SIGPIPE ignored, as many job runners start programs (on Windows the same
// as refusing); `out` then stays empty.
enum class stdout_to { pipe, refusing, reader_gone };

// The same with arguments.
process_result run_binary(std::string_view input, const std::vector<std::string>& args,
                          stdout_to where = stdout_to::pipe);

} // namespace motor460_test
