// The program as started: the mode the arguments choose, run on the files
// and channels of the platform.

#include "cli/dispatch.hpp"

#include "cli/help.hpp"
#include "cli/options.hpp"
#include "console/files.hpp"
#include "explain/mode.hpp"
#include "feeder/run.hpp"
#include "schedule/runner.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motor460 {

namespace {

// Turns the arguments into one command, runs the mode it names and returns the exit status. The
// schedule and feeder modes share on_schedule_file, which opens the file and both output channels
// and passes them on as interfaces. A basis or feeder sizer is made for the chosen mode alone and
// lives until its run has returned.
constexpr int status_failed = 2;

constexpr std::string_view version_text = "motor460 " MOTOR460_VERSION "\n";

// Lets a run read a byte_input through the input_source interface. It holds a reference, so the
// byte_input must outlive it; on_schedule_file declares them in that order.
class file_input final : public input_source {
public:
    explicit file_input(byte_input& in) : in_(in) {}
    std::ptrdiff_t read_block(std::span<char> buffer) override { return in_.read_block(buffer); }
    [[nodiscard]] std::string_view reason() const override { return in_.reason(); }

private:
    byte_input& in_;
};

// A text on standard output that must arrive whole.
int show(std::string_view text) {
    byte_output out(channel::out);
    if (out.write(text)) {
        return 0;
    }
    byte_output err(channel::err);
    // The result of this write is dropped: with standard output failed too, there is no channel
    // left to report on, and the status already tells of the failure.
    static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
    return status_failed;
}

// Runs `run` on the command's schedule file, with its name for the messages.
template <typename Run> int on_schedule_file(const command& cmd, Run run) {
    const std::string_view file = cmd.file;
    // The name is for messages only; byte_input is still given "-" itself.
    const std::string_view name = file == "-" ? std::string_view("standard input") : file;
    byte_output out(channel::out);
    byte_output err(channel::err);
    byte_input in(file);
    if (!in.ok()) {
        static_cast<void>(err.write(std::string(name) + ": " + std::string(in.reason()) + "\n"));
        return status_failed;
    }
    file_input source(in);
    return run(source, name, out, err);
}

int schedule(const command& cmd) {
    return on_schedule_file(
        cmd, [&](input_source& in, std::string_view name, byte_sink& out, byte_sink& err) {
            // Made inside the callback, so a file that does not open is reported before a basis is
            // built.
            const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
            return run_schedule(in, name, out, err, *basis, cmd.columns());
        });
}

int feeder(const command& cmd) {
    return on_schedule_file(
        cmd, [&](input_source& in, std::string_view name, byte_sink& out, byte_sink& err) {
            const std::unique_ptr<feeder_sizer> sizer = cmd.basis.make_feeder();
            return run_feeder(in, name, out, err, *sizer, cmd.feeder, cmd.columns());
        });
}

} // namespace

int dispatch(std::span<char* const> argv, std::span<const basis_entry> bases,
             interactive_program interactive) {
    // Skips the program's own name. An empty argv has none, and stepping one past its begin would
    // leave the range.
    const std::vector<std::string_view> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    const command cmd = parse_command(args, bases);
    switch (cmd.what) {
    case mode::interactive: {
        const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
        return interactive(*basis);
    }
    case mode::help:
        return show(help_text(bases));
    case mode::version:
        return show(version_text);
    case mode::schedule:
        return schedule(cmd);
    case mode::feeder:
        return feeder(cmd);
    case mode::explain: {
        byte_output out(channel::out);
        byte_output err(channel::err);
        const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
        return run_explain(cmd.hp, cmd.feet, cmd.inputs, *basis, out, err);
    }
    // Leaves the switch for the message below, which carries the parser's account of the problem
    // and ends in status 2.
    case mode::usage_error:
        break;
    }
    byte_output err(channel::err);
    static_cast<void>(err.write("motor460: " + cmd.problem + "\nTry 'motor460 --help'.\n"));
    return status_failed;
}

} // namespace motor460
