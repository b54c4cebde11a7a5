#pragma once

#include <string>
#include <string_view>

namespace motor460_test {

struct process_result {
    int status; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs the built program with `input` on a pipe as standard input.
process_result run_binary(std::string_view input);

} // namespace motor460_test
