/*
 * Turns the command line into a command, or into a usage error that carries its message. One pass
 * takes the words from left to right: options that can stand anywhere are tried first, and what
 * remains must be a mode, of which one is allowed. Values are collected as they come, and whether
 * an option suits the mode is checked only after the pass, since the mode may come after its
 * options. The first problem found is the one reported.
 */
#include "cli/options.hpp"

#include "feeder/limits.hpp"
#include "text/fields.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view schedule_option = "--schedule";
constexpr std::string_view explain_option = "--explain";
constexpr std::string_view feeder_option = "--feeder";
// An array of one, so that option_among can match it in both of its forms.
constexpr std::array<std::string_view, 1> feeder_drop_option{"--feeder-max-drop"};
// The motor's columns, then the basis' named ones (command::named_columns).
constexpr std::array<std::string_view, 4> column_options{"--hp-column", "--feet-column",
                                                         "--nameplate-column", "--sf-column"};
// The first entries above are the motor's own; the rest map to named_columns by subtracting this.
constexpr std::size_t motor_column_options = 2;
// --explain's options for the input columns, beside the columns they give.
constexpr std::array<std::string_view, 2> input_options{"--nameplate", "--sf"};
// Matched by position: "--nameplate" fills nameplate_a and "--sf" fills service_factor, so both
// arrays must keep one order.
constexpr std::array<std::string_view, 2> input_columns{"nameplate_a", "service_factor"};

// Starts from a fresh command, so nothing parsed before the error reaches the caller.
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

// Which of `options` `arg` is (--hp-column or --hp-column=...), or
// options.size() for none.
std::size_t option_among(std::span<const std::string_view> options, std::string_view arg) {
    std::size_t k = 0;
    // Equality is ruled out first, so an arg that starts with the option is longer than it and has
    // a character to look at. "--sf=1.15" matches "--sf", while "--sfx" does not.
    while (k < options.size() && arg != options[k] &&
           !(arg.starts_with(options[k]) && arg[options[k].size()] == '=')) {
        ++k;
    }
    return k;
}

// An option's word, from the next word or after '='; false when there is
// none or it has nothing but blanks.
bool column_name(std::span<const std::string_view> args, std::size_t& i, std::string_view option,
                 std::string_view& name) {
    // A name accepted here is never empty, so callers use an empty view to mean the option has not
    // been given. In the `--name VALUE` form `i` moves onto the value, and the loop's own step
    // then passes it. The next word is taken even if it looks like an option.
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

// `--name VALUE` or `--name=VALUE` of a setting: which, and its name's
// length; nothing when `arg` is another option.
std::optional<std::pair<std::size_t, std::size_t>> setting_of(std::string_view arg) {
    // Without '=' find gives npos and substr takes the whole word, so the returned length equals
    // the arg's own size; that is how parse_command tells the two forms apart.
    const std::string_view name = arg.substr(0, arg.find('='));
    if (const std::optional<std::size_t> setting = basis_request::setting_named(name)) {
        return std::pair{*setting, name.size()};
    }
    return std::nullopt;
}

// --feeder-max-drop's value, or why it cannot be taken.
std::optional<std::string> take_feeder_drop(std::string_view value, double& pct) {
    const std::optional<double> number = read_feeder_drop(value);
    if (!number) {
        return "option " + quoted(feeder_drop_option[0]) + " takes " +
               std::string(feeder_drop_takes) + ", not " + quoted(value);
    }
    // Reached only with a good value; a refusal leaves pct as it was.
    pct = *number;
    return std::nullopt;
}

} // namespace

command parse_command(std::span<const std::string_view> args) {
    command result;
    bool chosen = false;
    std::array<std::string_view, column_options.size()> columns{};
    std::array<std::string_view, 2> inputs{};
    std::string_view feeder_drop;
    // Branches that take a value from the next word advance `i` past it, so a value is not looked
    // at again as an option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (option_among(feeder_drop_option, arg) == 0) {
            const std::string_view option = feeder_drop_option[0];
            if (!feeder_drop.empty()) {
                return usage_error("option " + quoted(option) + " given twice");
            }
            if (!column_name(args, i, option, feeder_drop)) {
                return usage_error("option " + quoted(option) + " needs a value");
            }
            if (std::optional<std::string> refused =
                    take_feeder_drop(feeder_drop, result.feeder.max_drop_pct)) {
                return usage_error(std::move(*refused));
            }
            continue;
        }
        if (const std::size_t k = option_among(input_options, arg); k < input_options.size()) {
            const std::string_view option = input_options[k];
            if (!inputs[k].empty()) {
                return usage_error("option " + quoted(option) + " given twice");
            }
            if (!column_name(args, i, option, inputs[k])) {
                return usage_error("option " + quoted(option) + " needs a value");
            }
            continue;
        }
        if (const std::size_t k = option_among(column_options, arg); k < column_options.size()) {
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
        if (const auto setting = setting_of(arg)) {
            const auto [which, name_size] = *setting;
            const std::string_view name = basis_request::setting_name(which);
            std::string_view value;
            if (arg.size() == name_size) {
                if (i + 1 == args.size()) {
                    return usage_error("option " + quoted(name) + " needs a value");
                }
                value = args[++i];
            } else {
                value = arg.substr(name_size + 1);
            }
            // take() reports repeats itself, so no view is kept here as for the options above.
            switch (result.basis.take(which, value)) {
            case basis_request::taken::ok:
                break;
            case basis_request::taken::twice:
                return usage_error("option " + quoted(name) + " given twice");
            case basis_request::taken::refused:
                return usage_error(basis_request::refusal(which, value));
            }
            continue;
        }
        // Built apart from `result` so that the clash checks below can compare both modes before
        // anything is overwritten.
        command next;
        if (arg == "--help" || arg == "-h") {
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
        } else if (arg == feeder_option) {
            // Three counts the option itself and its two words; `i` is below size(), so the
            // subtraction cannot wrap.
            if (args.size() - i < 3) {
                return usage_error("option '--feeder' needs FEET and FILE");
            }
            next.what = mode::feeder;
            const std::string_view feet = args[++i];
            // FEET is read here, unlike --explain's, so a bad length is a usage error before the
            // file is opened.
            const feet_field length = read_length(feet);
            if (!length.error.empty()) {
                return usage_error("option '--feeder' takes FEET as a schedule's length, " +
                                   std::string(feeder_feet_takes) + ", not " + quoted(feet));
            }
            next.feeder.feet = length.feet;
            next.file = args[++i];
            if (next.file.empty()) {
                return usage_error("option '--feeder' needs a file name");
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usage_error("unknown option " + quoted(arg));
        } else {
            // A lone "-" lands here too: it names standard input only as the file of a mode.
            return usage_error("unexpected argument " + quoted(arg));
        }
        // Tested against both modes, so the message is the same whichever order they come in; two
        // --explain also end here. The general message below is left for --schedule, --help and
        // --version.
        if (chosen && (next.what == mode::explain || result.what == mode::explain)) {
            return usage_error("option '--explain' goes with no other mode");
        }
        if (chosen && (next.what == mode::feeder || result.what == mode::feeder)) {
            return usage_error("option '--feeder' goes with no other mode");
        }
        if (chosen) {
            return usage_error("only one of --schedule, --help and --version can be given");
        }
        chosen = true;
        // Copied field by field to keep what options before the mode have stored: with
        // "--feeder-max-drop 3 --feeder 200 m.csv" a whole assignment would put the 3 back to its
        // default.
        result.what = next.what;
        result.file = next.file;
        result.hp = next.hp;
        result.feet = next.feet;
        result.feeder.feet = next.feeder.feet;
    }
    // With no mode word result.what still has its default, so a column option alone is refused
    // here.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!columns[k].empty() && result.what != mode::schedule && result.what != mode::feeder) {
            return usage_error("option " + quoted(column_options[k]) +
                               " goes with --schedule or --feeder only");
        }
    }
    if (!feeder_drop.empty() && result.what != mode::feeder) {
        return usage_error("option " + quoted(feeder_drop_option[0]) + " goes with --feeder only");
    }
    // An empty text means no objection, here and in the checks below.
    if (std::string stray = result.basis.stray(); !stray.empty()) {
        return usage_error(std::move(stray));
    }
    if (result.what == mode::feeder) {
        if (std::string stray = result.basis.feeder_stray(); !stray.empty()) {
            return usage_error(std::move(stray));
        }
    }
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (inputs[k].empty()) {
            continue;
        }
        const std::string_view option = input_options[k];
        if (result.what != mode::explain) {
            return usage_error("option " + quoted(option) + " goes with --explain only");
        }
        // "--sf" alone is refused: the service factor is taken only beside a nameplate current.
        if (k > 0 && inputs[0].empty()) {
            return usage_error("option " + quoted(option) + " needs " +
                               std::string(input_options[0]));
        }
        if (std::string unread = result.basis.unread(option, input_columns[k]); !unread.empty()) {
            return usage_error(std::move(unread));
        }
        // The loop runs in array order, so the nameplate comes before the service factor however
        // they were typed.
        result.inputs.push_back({input_columns[k], inputs[k]});
    }
    result.hp_column = columns[0];
    result.feet_column = columns[1];
    for (std::size_t k = motor_column_options; k < columns.size(); ++k) {
        named_column& named = result.named_columns.at(k - motor_column_options);
        // Slot 0 is --nameplate-column (k = 2) and slot 1 is --sf-column (k = 3). The option is
        // stored even when no name was given.
        named = {column_options[k], columns[k]};
        if (named.name.empty()) {
            continue;
        }
        if (std::string stray = result.basis.column_stray(named.option); !stray.empty()) {
            return usage_error(std::move(stray));
        }
    }
    return result;
}

} // namespace motor460
