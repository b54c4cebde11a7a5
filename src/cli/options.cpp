#include "cli/options.hpp"

#include "text/exact_numbers.hpp"

#include <array>
#include <cstddef>
#include <optional>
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

// The options that set how motors are sized rather than what is run.
enum class setting { code, terminals, conduit, pf, max_drop };

struct setting_option {
    setting which;
    std::string_view name;
    std::string_view takes; // the values it takes, for the message
};

constexpr std::array<setting_option, 5> setting_options{{
    {setting::code, "--code", "builtin or nec2023"},
    {setting::terminals, "--terminals", "60 or 75"},
    {setting::conduit, "--conduit", "rmc, emt or pvc"},
    {setting::pf, "--pf", "a number from 0.5 to 1"},
    {setting::max_drop, "--max-drop", "a number above 0 and at most 10"},
}};

// `--name VALUE` or `--name=VALUE`; nullptr when `arg` is another option.
const setting_option* setting_named(std::string_view arg) {
    for (const setting_option& option : setting_options) {
        if (arg == option.name ||
            (arg.starts_with(option.name) && arg.size() > option.name.size() &&
             arg[option.name.size()] == '=')) {
            return &option;
        }
    }
    return nullptr;
}

// Digits with at most one point, nothing else: no sign, exponent, hex or
// words a library conversion would also take.
std::optional<double> plain_decimal(std::string_view text) {
    constexpr std::size_t longest = 16;
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1 || text.size() > longest) {
        return std::nullopt;
    }
    // Sixteen digits and a point never leave the range of a double.
    return nearest_double(text);
}

// Stores the value in `cmd`; false when the option does not take it.
bool apply(setting which, std::string_view value, command& cmd) {
    switch (which) {
    case setting::code:
        if (value == "builtin" || value == "nec2023") {
            cmd.code = value == "builtin" ? code_basis::builtin : code_basis::nec2023;
            return true;
        }
        return false;
    case setting::terminals:
        if (value == "60" || value == "75") {
            cmd.nec.terminals =
                value == "60" ? nec2023::terminal_rating::c60 : nec2023::terminal_rating::c75;
            return true;
        }
        return false;
    case setting::conduit: {
        constexpr std::array<std::pair<std::string_view, nec2023::conduit_kind>, 3> kinds{{
            {"rmc", nec2023::conduit_kind::rmc},
            {"emt", nec2023::conduit_kind::emt},
            {"pvc", nec2023::conduit_kind::pvc},
        }};
        for (const auto& [name, kind] : kinds) {
            if (value == name) {
                cmd.nec.conduit = kind;
                return true;
            }
        }
        return false;
    }
    case setting::pf: {
        const std::optional<double> pf = plain_decimal(value);
        if (pf && *pf >= nec2023::pf_min && *pf <= nec2023::pf_max) {
            cmd.nec.pf = *pf;
            return true;
        }
        return false;
    }
    case setting::max_drop:
        break;
    }
    const std::optional<double> pct = plain_decimal(value);
    if (pct && *pct > nec2023::max_drop_pct_above && *pct <= nec2023::max_drop_pct_max) {
        cmd.nec.max_drop_pct = *pct;
        return true;
    }
    return false;
}

} // namespace

command parse_command(std::span<const std::string_view> args) {
    command result;
    bool chosen = false;
    // The settings given, in setting order, and the first NEC one.
    std::array<bool, setting_options.size()> given{};
    const setting_option* first_nec_setting = nullptr;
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
        if (const setting_option* option = setting_named(arg)) {
            std::string_view value;
            if (arg == option->name) {
                if (i + 1 == args.size()) {
                    return usage_error("option " + quoted(option->name) + " needs a value");
                }
                value = args[++i];
            } else {
                value = arg.substr(option->name.size() + 1);
            }
            bool& seen = given.at(static_cast<std::size_t>(option->which));
            if (seen) {
                return usage_error("option " + quoted(option->name) + " given twice");
            }
            seen = true;
            if (!apply(option->which, value, result)) {
                return usage_error("option " + quoted(option->name) + " takes " +
                                   std::string(option->takes) + ", not " + quoted(value));
            }
            if (option->which != setting::code && first_nec_setting == nullptr) {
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
    if (first_nec_setting != nullptr && result.code != code_basis::nec2023) {
        return usage_error("option " + quoted(first_nec_setting->name) + " needs --code nec2023");
    }
    result.hp_column = columns[0];
    result.feet_column = columns[1];
    return result;
}

} // namespace motor460
