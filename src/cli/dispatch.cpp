#include "cli/dispatch.hpp"

#include "cli/options.hpp"
#include "console/files.hpp"
#include "schedule/runner.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

namespace {

constexpr int status_failed = 2;

constexpr std::string_view help_text =
    "Usage: motor460                      the interactive calculator\n"
    "       motor460 --schedule FILE [--hp-column NAME] [--feet-column NAME]\n"
    "                                     size every motor of a CSV schedule\n"
    "       motor460 --help | --version\n"
    "\n"
    "A schedule is a CSV file (FILE - is standard input) whose header names a\n"
    "horsepower column (hp or horsepower) and a length column (feet, ft or\n"
    "length). Every record is written to standard output with the minimum and\n"
    "future-upgrade sizing added: fla_a, conductor, conduit, starter, vd_v,\n"
    "vd_pct, future_hp, future_starter, future_conductor, future_conduit,\n"
    "future_fla_a, future_vd_v, future_vd_pct and result; conduit sizes with\n"
    "the inch mark (3/4\"). Blank rows stay blank. Result columns in the input\n"
    "are replaced when all of them are there (a sized file), else refused.\n"
    "\n"
    "  --hp-column NAME    the horsepower column is the one named NAME\n"
    "  --feet-column NAME  the length column is the one named NAME\n"
    "(any case, spaces around the name ignored).\n"
    "\n"
    "Horsepower: 0 to 500, as 7.5, 3/4, 1-1/2 or 1 1/2, optionally with hp;\n"
    "in a file separated by ; or tabs also 7,5.\n"
    "Length: whole feet, 10 to 5000, optionally with ft or '.\n"
    "\n"
    "Exit status: 0 every record sized; 1 some record has an error; 2 the run\n"
    "could not be completed (bad input file, failed output, usage error).\n";

constexpr std::string_view version_text = "motor460 " MOTOR460_VERSION "\n";

class file_input final : public input_source {
public:
    explicit file_input(byte_input& in) : in_(in) {}
    std::ptrdiff_t read_block(std::span<char> buffer) override { return in_.read_block(buffer); }
    [[nodiscard]] std::string_view reason() const override { return in_.reason(); }

private:
    byte_input& in_;
};

class channel_output final : public output_sink {
public:
    explicit channel_output(channel which) : out_(which) {}
    bool write(std::string_view bytes) override { return out_.write(bytes); }
    [[nodiscard]] std::string_view reason() const override { return out_.reason(); }

private:
    byte_output out_;
};

// A text on standard output that must arrive whole.
int show(std::string_view text) {
    channel_output out(channel::out);
    if (out.write(text)) {
        return 0;
    }
    channel_output err(channel::err);
    static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
    return status_failed;
}

int schedule(const command& cmd) {
    const std::string_view file = cmd.file;
    const std::string_view name = file == "-" ? std::string_view("standard input") : file;
    channel_output out(channel::out);
    channel_output err(channel::err);
    byte_input in(file);
    if (!in.ok()) {
        static_cast<void>(err.write(std::string(name) + ": " + std::string(in.reason()) + "\n"));
        return status_failed;
    }
    file_input source(in);
    return run_schedule(source, name, out, err, {cmd.hp_column, cmd.feet_column});
}

} // namespace

int dispatch(std::span<char* const> argv, interactive_program interactive) {
    if (argv.size() <= 1) {
        return interactive();
    }
    const std::vector<std::string_view> args(argv.begin() + 1, argv.end());
    const command cmd = parse_command(args);
    switch (cmd.what) {
    case mode::interactive:
        return interactive();
    case mode::help:
        return show(help_text);
    case mode::version:
        return show(version_text);
    case mode::schedule:
        return schedule(cmd);
    case mode::usage_error:
        break;
    }
    channel_output err(channel::err);
    static_cast<void>(err.write("motor460: " + cmd.problem + "\nTry 'motor460 --help'.\n"));
    return status_failed;
}

} // namespace motor460
