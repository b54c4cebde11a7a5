#pragma once

// The command line read into what it asks for, against a list of bases.

#include "basis/basis_entry.hpp"
#include "basis/feeder.hpp"
#include "basis/request.hpp"
#include "explain/mode.hpp"
#include "schedule/runner.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

enum class mode { interactive, schedule, help, version, usage_error, explain, feeder };

// What the command line asks for.
struct command {
    explicit command(std::span<const basis_entry> bases) : basis(bases) {}

    mode what = mode::interactive;
    std::string_view file; // the schedule's input, "-" for standard input (also --feeder's)
    std::string problem;   // for a usage error: one line, without its line end
    // The schedule's horsepower and length columns; empty for the built-in names.
    std::string_view hp_column;
    std::string_view feet_column;
    // The basis' columns named by their options (--nameplate-column NAME).
    std::vector<named_column> named_columns;
    // The columns of other bases that the chosen one would leave unread.
    std::vector<refused_column> refused_columns;
    basis_request basis; // the tables a motor is sized by, and their settings
    std::string_view hp; // --explain's motor, as the schedule's fields take it
    std::string_view feet;
    // --explain's values of the basis' input columns: --nameplate A, --sf X.
    std::vector<explain_input> inputs;
    feeder_request feeder; // --feeder's length and --feeder-max-drop
    list_reading reading;  // --header-row, --decimal and --quiet

    // The schedule's columns as the command line names and refuses them.
    [[nodiscard]] schedule_columns columns() const {
        return {hp_column, feet_column, named_columns, refused_columns, reading};
    }
};

// The arguments after the program's name. No arguments: the interactive
// program; otherwise at most one of `--schedule FILE` (or `--schedule=FILE`),
// `--explain HP FEET`, `--help` (or `-h`) and `--version`; with `--schedule` also
// `--hp-column NAME`, `--feet-column NAME` and the column options of the
// bases' input columns (`--nameplate-column NAME`, or `=NAME`), each at most
// once, a basis' only on that basis; with `--explain` also the explain options
// of the bases' input columns (`--nameplate A`, `--sf X`, the second only
// beside the first) for a basis that reads them; beside any of them `--code
// NAME` and the settings of that basis. Or `--feeder FEET FILE` on a basis
// that sizes feeders, with the column options (as for `--schedule`) and
// `--feeder-max-drop PCT` (or `=PCT`). With --schedule or --feeder also the
// options on how the list is read (list_options), each at most once.
command parse_command(std::span<const std::string_view> args, std::span<const basis_entry> bases);

} // namespace motor460
