#include "cli/options.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view schedule_option = "--schedule";
constexpr std::array<std::string_view, 2> column_options{"--hp-column", "--feet-column"};

command usage_error(std::string problem) {
    return {mode::usage_error, {}, std::move(problem), {}, {}};
}

std::string quoted(std::string_view arg) {
    std::string text = "'";
    text += arg;
    text += "'";
    return text;
}

// Which column option `arg` is (--hp-column or --hp-column=...), or
// column_options.size() for none.
std::size_t column_option(std::string_view arg) {
    std::size_t k = 0;
    while (k < column_options.size() && arg != column_options[k] &&
           !(arg.starts_with(column_options[k]) && arg[column_options[k].size()] == '=')) {
        ++k;
    }
    return k;
}

// A column option's name, from the next word or after '='; false when there
// is none or it has nothing but blanks.
bool column_name(std::span<const std::string_view> args, std::size_t& i, std::string_view option,
                 std::string_view& name) {
    const std::string_view arg = args[i];
    if (arg == option) {
        if (i + 1 == args.size()) {
            return false;
        }
        name = args[++i];
    } else {
        name = arg.substr(option.size() + 1);
    }
    return name.find_first_not_of(" \t") != std::string_view::npos;
}

} // namespace

command parse_command(std::span<const std::string_view> args) {
    command result;
    bool chosen = false;
    std::array<std::string_view, 2> columns{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (const std::size_t k = column_option(arg); k < column_options.size()) {
            const std::string_view option = column_options[k];
            std::string_view& name = columns[k];
            if (!name.empty()) {
                return usage_error("option " + quoted(option) + " given twice");
            }
            if (!column_name(args, i, option, name)) {
                return usage_error("option " + quoted(option) + " needs a column name");
            }
            continue;
        }
        command next;
        if (arg == "--help") {
            next.what = mode::help;
        } else if (arg == "--version") {
            next.what = mode::version;
        } else if (arg == schedule_option || arg.starts_with("--schedule=")) {
            next.what = mode::schedule;
            if (arg == schedule_option) {
                if (i + 1 == args.size()) {
                    return usage_error("option '--schedule' needs a file name");
                }
                next.file = args[++i];
            } else {
                next.file = arg.substr(schedule_option.size() + 1);
            }
            if (next.file.empty()) {
                return usage_error("option '--schedule' needs a file name");
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usage_error("unknown option " + quoted(arg));
        } else {
            return usage_error("unexpected argument " + quoted(arg));
        }
        if (chosen) {
            return usage_error("only one of --schedule, --help and --version can be given");
        }
        chosen = true;
        result = next;
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!columns[k].empty() && result.what != mode::schedule) {
            return usage_error("option " + quoted(column_options[k]) +
                               " goes with --schedule only");
        }
    }
    result.hp_column = columns[0];
    result.feet_column = columns[1];
    return result;
}

} // namespace motor460
