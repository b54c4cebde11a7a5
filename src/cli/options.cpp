#include "cli/options.hpp"

#include "basis/nec2023/settings.hpp"

#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view schedule_option = "--schedule";
constexpr std::string_view explain_option = "--explain";
constexpr std::array<std::string_view, 2> column_options{"--hp-column", "--feet-column"};

command usage_error(std::string problem) {
    command cmd;
    cmd.what = mode::usage_error;
    cmd.problem = std::move(problem);
    return cmd;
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

// The options that set how motors are sized rather than what is run: the
// code, then the NEC basis's own settings.
constexpr std::string_view code_option = "--code";
constexpr std::string_view code_takes = "builtin or nec2023";
constexpr std::size_t setting_count = 1 + std::tuple_size_v<decltype(nec2023::settings)>;
constexpr std::size_t no_setting = setting_count;

std::string_view setting_name(std::size_t k) {
    return k == 0 ? code_option : nec2023::settings.at(k - 1).name;
}

bool names(std::string_view arg, std::string_view name) {
    return arg == name ||
           (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

// Which setting `arg` is (`--name VALUE` or `--name=VALUE`), or no_setting.
std::size_t setting_named(std::string_view arg) {
    std::size_t k = 0;
    while (k < setting_count && !names(arg, setting_name(k))) {
        ++k;
    }
    return k;
}

// Stores the value in `cmd`; false when the setting does not take it.
bool apply(std::size_t k, std::string_view value, command& cmd) {
    if (k > 0) {
        return nec2023::settings.at(k - 1).apply(value, cmd.nec);
    }
    if (value == "builtin" || value == "nec2023") {
        cmd.code = value == "builtin" ? code_basis::builtin : code_basis::nec2023;
        return true;
    }
    return false;
}

std::string takes(std::size_t k) {
    return k == 0 ? std::string(code_takes) : nec2023::settings.at(k - 1).takes();
}

} // namespace

command parse_command(std::span<const std::string_view> args) {
    command result;
    bool chosen = false;
    // The settings given, in setting order, and the first NEC one.
    std::array<bool, setting_count> given{};
    std::string_view first_nec_setting;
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
        if (const std::size_t k = setting_named(arg); k != no_setting) {
            const std::string_view option = setting_name(k);
            std::string_view value;
            if (arg == option) {
                if (i + 1 == args.size()) {
                    return usage_error("option " + quoted(option) + " needs a value");
                }
                value = args[++i];
            } else {
                value = arg.substr(option.size() + 1);
            }
            bool& seen = given.at(k);
            if (seen) {
                return usage_error("option " + quoted(option) + " given twice");
            }
            seen = true;
            if (!apply(k, value, result)) {
                return usage_error("option " + quoted(option) + " takes " + takes(k) + ", not " +
                                   quoted(value));
            }
            if (k != 0 && first_nec_setting.empty()) {
                first_nec_setting = option;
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
        } else if (arg == explain_option) {
            // The two words after it are the motor, whatever they look like:
            // a negative rating is refused as the schedule refuses it.
            if (args.size() - i < 3) {
                return usage_error("option '--explain' needs HP and FEET");
            }
            next.what = mode::explain;
            next.hp = args[++i];
            next.feet = args[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usage_error("unknown option " + quoted(arg));
        } else {
            return usage_error("unexpected argument " + quoted(arg));
        }
        if (chosen && (next.what == mode::explain || result.what == mode::explain)) {
            return usage_error("option '--explain' goes with no other mode");
        }
        if (chosen) {
            return usage_error("only one of --schedule, --help and --version can be given");
        }
        chosen = true;
        result.what = next.what;
        result.file = next.file;
        result.hp = next.hp;
        result.feet = next.feet;
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!columns[k].empty() && result.what != mode::schedule) {
            return usage_error("option " + quoted(column_options[k]) +
                               " goes with --schedule only");
        }
    }
    if (!first_nec_setting.empty() && result.code != code_basis::nec2023) {
        return usage_error("option " + quoted(first_nec_setting) + " needs --code nec2023");
    }
    result.hp_column = columns[0];
    result.feet_column = columns[1];
    return result;
}

} // namespace motor460
