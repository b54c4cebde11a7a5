#pragma once

#include "basis/choice/choice.hpp"
#include "basis/feeder.hpp"
#include "explain/mode.hpp"
#include "schedule/runner.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

enum class mode { interactive, schedule, help, version, usage_error, explain, feeder };

// What the command line asks for.
struct command {
    mode what = mode::interactive;
    std::string_view file; // the schedule's input, "-" for standard input (also --feeder's)
    std::string problem;   // for a usage error: one line, without its line end
    // The schedule's horsepower and length columns; empty for the built-in names.
    std::string_view hp_column;
    std::string_view feet_column;
    // The basis' columns named by --nameplate-column and --sf-column.
    std::array<named_column, 2> named_columns{};
    basis_request basis; // the tables a motor is sized by, and their settings
    std::string_view hp; // --explain's motor, as the schedule's fields take it
    std::string_view feet;
    // --explain's values of the basis' input columns: --nameplate A, --sf X.
    std::vector<explain_input> inputs;
    feeder_request feeder; // --feeder's length and --feeder-max-drop
};

// The arguments after the program's name. No arguments: the interactive
// program; otherwise at most one of `--schedule FILE` (or `--schedule=FILE`),
// `--explain HP FEET`, `--help` (or `-h`) and `--version`; with `--schedule` also
// `--hp-column NAME`, `--feet-column NAME`, `--nameplate-column NAME` and
// `--sf-column NAME` (or `=NAME`), each at most once, the last two only on a
// basis that reads them; with `--explain` also `--nameplate A` and `--sf X`
// (--sf only beside --nameplate) for a basis that reads them; beside any of
// them `--code NAME` and the settings of that basis. Or `--feeder FEET FILE`
// on a basis that sizes feeders, with the column options (as for
// `--schedule`) and `--feeder-max-drop PCT` (or `=PCT`).
command parse_command(std::span<const std::string_view> args);

} // namespace motor460
