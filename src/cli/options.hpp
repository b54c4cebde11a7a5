#pragma once

#include <span>
#include <string>
#include <string_view>

namespace motor460 {

enum class mode { interactive, schedule, help, version, usage_error, explain };

// What the command line asks for.
struct command {
    mode what = mode::interactive;
    std::string_view file; // the schedule's input, "-" for standard input
    std::string problem;   // for a usage error: one line, without its line end
    std::string_view hp;   // --explain's motor, as the schedule's fields take it
    std::string_view feet;
};

// The arguments after the program's name. No arguments: the interactive
// program; otherwise exactly one of `--schedule FILE` (or `--schedule=FILE`),
// `--help` and `--version`; or `--explain HP FEET` alone.
command parse_command(std::span<const std::string_view> args);

} // namespace motor460
