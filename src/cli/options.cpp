// The command line's words, read in order: the mode, its file or motor, the
// column and explain options the bases' columns offer, --code and the
// bases' settings.

#include "cli/options.hpp"

#include "basis/record.hpp"
#include "cli/feeder_options.hpp"
#include "cli/list_options.hpp"
#include "feeder/limits.hpp"
#include "text/fields.hpp"
#include "text/quoted.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace motor460 {

namespace {

constexpr std::string_view schedule_option = "--schedule";
constexpr std::string_view explain_option = "--explain";
constexpr std::string_view feeder_mode = "--feeder";

// The column options: the motor's two, then each basis' input columns that
// have one, each once, in the bases' order (command::named_columns).
std::vector<std::string_view> column_options_of(std::span<const basis_entry> bases) {
    std::vector<std::string_view> options;
    options.reserve(motor_columns.size());
    for (const input_column& column : motor_columns) {
        options.push_back(column.option);
    }
    for (const basis_entry& entry : bases) {
        for (const input_column& column : entry.columns) {
            if (!column.option.empty() &&
                std::find(options.begin(), options.end(), column.option) == options.end()) {
                options.push_back(column.option);
            }
        }
    }
    return options;
}

// --explain's options for the input columns, with the columns they give and
// the option each needs beside it.
struct explain_option_row {
    std::string_view option;
    std::string_view column;
    std::string_view needs;
};

std::vector<explain_option_row> explain_options_of(std::span<const basis_entry> bases) {
    std::vector<explain_option_row> options;
    for (const basis_entry& entry : bases) {
        for (const input_column& column : entry.columns) {
            const auto same = [&](const explain_option_row& row) {
                return row.option == column.explain_option;
            };
            if (!column.explain_option.empty() &&
                std::none_of(options.begin(), options.end(), same)) {
                options.push_back({column.explain_option, column.name, column.explain_needs});
            }
        }
    }
    return options;
}

command usage_error(std::span<const basis_entry> bases, std::string problem) {
    command cmd(bases);
    cmd.what = mode::usage_error;
    cmd.problem = std::move(problem);
    return cmd;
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

// `--name VALUE` or `--name=VALUE` of a setting: its name; nothing when
// `arg` is another option.
std::optional<std::string_view> setting_of(const basis_request& request, std::string_view arg) {
    const std::string_view name = arg.substr(0, arg.find('='));
    if (request.names_setting(name)) {
        return name;
    }
    return std::nullopt;
}

// The options' names of a table's rows, as option_among looks them up.
template <typename Rows, typename Row>
std::vector<std::string_view> names_of(const Rows& rows, std::string_view Row::*name) {
    std::vector<std::string_view> names;
    names.reserve(rows.size());
    for (const Row& row : rows) {
        names.push_back(row.*name);
    }
    return names;
}

} // namespace

command parse_command(std::span<const std::string_view> args, std::span<const basis_entry> bases) {
    const auto usage_error = [bases](std::string problem) {
        return motor460::usage_error(bases, std::move(problem));
    };
    const std::vector<std::string_view> column_options = column_options_of(bases);
    const std::vector<explain_option_row> input_options = explain_options_of(bases);
    const std::vector<std::string_view> explain_names =
        names_of(input_options, &explain_option_row::option);
    command result(bases);
    bool chosen = false;
    std::vector<std::string_view> columns(column_options.size());
    std::vector<std::string_view> inputs(input_options.size());
    const std::vector<std::string_view> feeder_names =
        names_of(feeder_options, &feeder_option::name);
    std::vector<bool> feeder_given(feeder_options.size(), false);
    const std::vector<std::string_view> reading_names = names_of(list_options, &list_option::name);
    std::vector<bool> reading_given(list_options.size(), false);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (const std::size_t k = option_among(reading_names, arg); k < reading_names.size()) {
            const list_option& row = list_options.at(k);
            if (reading_given[k]) {
                return usage_error("option " + quoted(row.name) + " given twice");
            }
            reading_given[k] = true;
            std::string_view value;
            if (row.value.empty()) {
                if (arg != row.name) {
                    return usage_error("option " + quoted(row.name) + " takes no value");
                }
            } else if (!column_name(args, i, row.name, value)) {
                return usage_error("option " + quoted(row.name) + " needs a value");
            }
            if (!row.apply(value, result.reading)) {
                return usage_error("option " + quoted(row.name) + " takes " +
                                   std::string(row.takes) + ", not " + quoted(value));
            }
            continue;
        }
        if (const std::size_t k = option_among(feeder_names, arg); k < feeder_names.size()) {
            const feeder_option& row = feeder_options.at(k);
            if (feeder_given[k]) {
                return usage_error("option " + quoted(row.name) + " given twice");
            }
            feeder_given[k] = true;
            std::string_view value;
            if (!column_name(args, i, row.name, value)) {
                return usage_error("option " + quoted(row.name) + " needs a value");
            }
            if (const expected<void> applied = row.apply(value, result.feeder); !applied) {
                return usage_error(std::string(applied.error().words()));
            }
            continue;
        }
        if (const std::size_t k = option_among(explain_names, arg); k < explain_names.size()) {
            const std::string_view option = explain_names[k];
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
        if (const std::optional<std::string_view> setting = setting_of(result.basis, arg)) {
            const std::string_view name = *setting;
            std::string_view value;
            if (arg.size() == name.size()) {
                if (i + 1 == args.size()) {
                    return usage_error("option " + quoted(name) + " needs a value");
                }
                value = args[++i];
            } else {
                value = arg.substr(name.size() + 1);
            }
            if (const expected<void> taken = result.basis.take(name, value); !taken) {
                return usage_error(std::string(taken.error().words()));
            }
            continue;
        }
        command next(bases);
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
        } else if (arg == feeder_mode) {
            if (args.size() - i < 3) {
                return usage_error("option '--feeder' needs FEET and FILE");
            }
            next.what = mode::feeder;
            const std::string_view feet = args[++i];
            const expected<std::uint16_t> length = read_length(feet);
            if (!length) {
                return usage_error("option '--feeder' takes FEET as a schedule's length, " +
                                   std::string(feeder_feet_takes) + ", not " + quoted(feet));
            }
            next.feeder.feet = *length;
            next.file = args[++i];
            if (next.file.empty()) {
                return usage_error("option '--feeder' needs a file name");
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            return usage_error("unknown option " + quoted(arg));
        } else {
            return usage_error("unexpected argument " + quoted(arg));
        }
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
        result.what = next.what;
        result.file = next.file;
        result.hp = next.hp;
        result.feet = next.feet;
        result.feeder.feet = next.feeder.feet;
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (!columns[k].empty() && result.what != mode::schedule && result.what != mode::feeder) {
            return usage_error("option " + quoted(column_options[k]) +
                               " goes with --schedule or --feeder only");
        }
    }
    for (std::size_t k = 0; k < reading_given.size(); ++k) {
        if (reading_given[k] && result.what != mode::schedule && result.what != mode::feeder) {
            return usage_error("option " + quoted(list_options.at(k).name) +
                               " goes with --schedule or --feeder only");
        }
    }
    for (std::size_t k = 0; k < feeder_given.size(); ++k) {
        if (feeder_given[k] && result.what != mode::feeder) {
            return usage_error("option " + quoted(feeder_options.at(k).name) +
                               " goes with --feeder only");
        }
    }
    if (const expected<void> fits = result.basis.settings_fit(); !fits) {
        return usage_error(std::string(fits.error().words()));
    }
    if (result.what == mode::feeder) {
        if (const expected<void> feeder = result.basis.sizes_feeders(); !feeder) {
            return usage_error(std::string(feeder.error().words()));
        }
    }
    const auto given = [&](std::string_view option) {
        const auto at = std::find(explain_names.begin(), explain_names.end(), option);
        return at != explain_names.end() &&
               !inputs[static_cast<std::size_t>(at - explain_names.begin())].empty();
    };
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (inputs[k].empty()) {
            continue;
        }
        const explain_option_row& row = input_options[k];
        if (result.what != mode::explain) {
            return usage_error("option " + quoted(row.option) + " goes with --explain only");
        }
        if (!row.needs.empty() && !given(row.needs)) {
            return usage_error("option " + quoted(row.option) + " needs " + std::string(row.needs));
        }
        if (const expected<void> read = result.basis.reads_explain_option(row.option); !read) {
            return usage_error(std::string(read.error().words()));
        }
        result.inputs.push_back({row.column, inputs[k]});
    }
    result.hp_column = columns[0];
    result.feet_column = columns[1];
    for (std::size_t k = motor_columns.size(); k < columns.size(); ++k) {
        const named_column named{column_options[k], columns[k]};
        result.named_columns.push_back(named);
        if (named.name.empty()) {
            continue;
        }
        if (const expected<void> read = result.basis.reads_column_option(named.option); !read) {
            return usage_error(std::string(read.error().words()));
        }
    }
    result.refused_columns = result.basis.refused_columns();
    return result;
}

} // namespace motor460
