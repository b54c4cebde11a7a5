#include "cli/options.hpp"

#include <cstddef>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view schedule_option = "--schedule";
constexpr std::string_view explain_option = "--explain";

command usage_error(std::string problem) {
    return {mode::usage_error, {}, std::move(problem), {}, {}};
}

std::string quoted(std::string_view arg) {
    std::string text = "'";
    text += arg;
    text += "'";
    return text;
}

} // namespace

command parse_command(std::span<const std::string_view> args) {
    command result;
    bool chosen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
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
        result = next;
    }
    return result;
}

} // namespace motor460
