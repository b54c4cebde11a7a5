#pragma once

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

// The same with arguments; with `stdout_path`, standard output goes to that
// file (such as /dev/full) instead of a pipe, and `out` stays empty.
process_result run_binary(std::string_view input, const std::vector<std::string>& args,
                          const char* stdout_path = nullptr);

} // namespace motor460_test
