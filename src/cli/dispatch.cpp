/*
 * Runs the program in the mode the command line selects and gives back its exit status. The
 * arguments are parsed in full before a stream is opened here, and a switch then hands the command
 * to the code for its mode. The schedule and feeder modes share one routine that opens the streams
 * and stops early on a file that cannot be opened, while help and version share one that checks
 * the text was written. Each basis or feeder sizer is made for one run and owned here until that
 * run returns.
 */
#include "cli/dispatch.hpp"

#include "basis/choice/choice.hpp"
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

// The help's status 2, here for a usage error, a file that cannot be opened or output that fails;
// the runners return their own statuses.
constexpr int status_failed = 2;

// The help, around the lines of the bases' settings.
constexpr std::string_view help_head =
    "Usage: motor460                      the interactive calculator\n"
    "       motor460 --schedule FILE [--hp-column NAME] [--feet-column NAME]\n"
    "                                     size every motor of a CSV schedule\n"
    "       motor460 --explain HP FEET    show how one motor is sized, step by step\n"
    "       motor460 --code nec2023 --feeder FEET FILE [--feeder-max-drop PCT]\n"
    "                                     size the feeder of a schedule's motors\n"
    "       motor460 --help (or -h) | --version\n"
    "\n"
    "A schedule is a CSV file (FILE - is standard input) whose header names a\n"
    "horsepower column (hp or horsepower) and a length column (feet, ft or\n"
    "length). Every record is written to standard output with the minimum and\n"
    "future-upgrade sizing added: fla_a, conductor, conduit, starter, vd_v,\n"
    "vd_pct, future_hp, future_starter, future_conductor, future_conduit,\n"
    "future_fla_a, future_vd_v, future_vd_pct, basis (what the record was sized\n"
    "by) and result; conduit sizes with the inch mark (3/4\"). Blank rows stay\n"
    "blank. Result columns in the input are replaced when all of them are there\n"
    "(a sized file, also one without basis), else refused.\n"
    "The file may be UTF-8, with or without a byte-order mark, or UTF-16 LE or\n"
    "BE with its mark (\"Unicode Text\"), which is written as UTF-8 with a mark;\n"
    "its line ends LF, CR LF or CR alone, the output keeping the header's.\n"
    "\n"
    "  --hp-column NAME    the horsepower column is the one named NAME\n"
    "  --feet-column NAME  the length column is the one named NAME\n"
    "Column names match in any case, with spaces, _ and - alike and the spaces\n"
    "around them ignored. Option words, such as nec2023 or rmc, are taken in\n"
    "any case too.\n"
    "\n"
    "Horsepower: 0 to 500, as 7.5, 3/4, 1-1/2 or 1 1/2, optionally with hp;\n"
    "in a file separated by ; or tabs also 7,5.\n"
    "Length: whole feet, 10 to 5000, optionally with ft or '.\n"
    "\n"
    "  --code NAME            size by the built-in tables (builtin, the default)\n"
    "                         or by the NEC 2023 tables (nec2023), interactively\n"
    "                         or with --schedule; with nec2023 also:\n";
// Kept apart from the head because the settings' lines, built at run time, go between the two. It
// is written as it stands, not through a format, so its percent signs need no doubling.
constexpr std::string_view help_tail =
    "On the NEC basis a schedule also gets table_hp, egc, breaker_a, fuse_a,\n"
    "disconnect_a and the same four for the future, then overload_a when the\n"
    "file has a nameplate current column (nameplate_a, nameplate, nameplate fla,\n"
    "nameplate current or fla; a blank one is not known), with the service\n"
    "factor from service_factor or sf where there is one, before basis and result.\n"
    "  --nameplate-column NAME  the nameplate current column is the one named NAME\n"
    "  --sf-column NAME         the service factor column is the one named NAME\n"
    "The figures are for planning: check them against the code in force.\n"
    "\n"
    "Exit status: 0 every record sized; 1 some record has an error, and standard\n"
    "error says how many and where the first is; 2 the run could not be\n"
    "completed (empty or bad input file, failed output, usage error).\n"
    "\n"
    "--explain prints the working of the minimum and future-upgrade sizing for\n"
    "one motor: each table row, factor and voltage drop tried, ending in the\n"
    "long report; with --code nec2023 and its options, by the NEC tables, and\n"
    "with --nameplate A (and --sf X) the overload step too. HP and FEET as in a\n"
    "schedule. Exit status: 0 worked out (also when the conductor would be too\n"
    "large); 1 HP, FEET or the nameplate cannot be used; 2 usage error or\n"
    "failed output.\n"
    "\n"
    "--feeder sizes the feeder of every motor of the schedule FILE (read as\n"
    "--schedule reads it, each record on its own conditions; blank records\n"
    "skipped) over FEET, on the NEC basis and the command line's conditions:\n"
    "conductor by 430.24 enlarged for the feeder's drop at all the motors'\n"
    "current (below --feeder-max-drop PCT of 460 V, 2 by default), breaker and\n"
    "fuses by 430.62(A) rounded down to a standard rating (an instantaneous-trip\n"
    "branch counted as an inverse time one), grounding conductor, conduit and\n"
    "the total drop to each motor against 5 %. Motors only: no other loads, no\n"
    "motor control center bus rating. Exit status: 0 sized; 1 some motor cannot\n"
    "be used (named) or no conductor will do; 2 as for a schedule.\n";

// Adjacent literals are joined by the compiler, so MOTOR460_VERSION has to expand to a string
// literal, not a bare number.
constexpr std::string_view version_text = "motor460 " MOTOR460_VERSION "\n";

// Lets the runners read a byte_input through the input_source interface, passing blocks and the
// failure reason straight through.
class file_input final : public input_source {
public:
    explicit file_input(byte_input& in) : in_(in) {}
    std::ptrdiff_t read_block(std::span<char> buffer) override { return in_.read_block(buffer); }
    [[nodiscard]] std::string_view reason() const override { return in_.reason(); }

private:
    // Not owned: the byte_input must outlive this wrapper, which on_schedule_file ensures by
    // declaring it first.
    byte_input& in_;
};

// A text on standard output that must arrive whole.
int show(std::string_view text) {
    byte_output out(channel::out);
    if (out.write(text)) {
        return 0;
    }
    byte_output err(channel::err);
    // Nothing is left to report to if this write fails too, so its result is dropped and the
    // status alone tells of the failure.
    static_cast<void>(err.write("standard output: " + std::string(out.reason()) + "\n"));
    return status_failed;
}

// Runs `run` on the command's schedule file, with its name for the messages.
template <typename Run> int on_schedule_file(const command& cmd, Run run) {
    const std::string_view file = cmd.file;
    // The "-" goes to byte_input as given; only the messages say "standard input".
    const std::string_view name = file == "-" ? std::string_view("standard input") : file;
    byte_output out(channel::out);
    byte_output err(channel::err);
    byte_input in(file);
    if (!in.ok()) {
        static_cast<void>(err.write(std::string(name) + ": " + std::string(in.reason()) + "\n"));
        return status_failed;
    }
    file_input source(in);
    // The source and the outputs live in this frame, so `run` must be done with them when it
    // returns.
    return run(source, name, out, err);
}

// A name is empty where its option was not given.
schedule_columns columns_of(const command& cmd) {
    return {cmd.hp_column, cmd.feet_column, cmd.named_columns};
}

int schedule(const command& cmd) {
    return on_schedule_file(
        cmd, [&](input_source& in, std::string_view name, byte_sink& out, byte_sink& err) {
            // Made only once the file is open; a file that cannot be opened ends the run before
            // it.
            const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
            return run_schedule(in, name, out, err, *basis, columns_of(cmd));
        });
}

int feeder(const command& cmd) {
    return on_schedule_file(
        cmd, [&](input_source& in, std::string_view name, byte_sink& out, byte_sink& err) {
            // A feeder sizer in place of a basis; parse_command has already refused the settings
            // that feeder_stray() objects to.
            const std::unique_ptr<feeder_sizer> sizer = cmd.basis.make_feeder();
            return run_feeder(in, name, out, err, *sizer, cmd.feeder, columns_of(cmd));
        });
}

} // namespace

int dispatch(std::span<char* const> argv, interactive_program interactive) {
    // Drops the program's name; an empty argv has none, and adding 1 there would step past the
    // end.
    const std::vector<std::string_view> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
    const command cmd = parse_command(args);
    switch (cmd.what) {
    // The basis is a local of this case and so outlives the call that uses it by reference.
    case mode::interactive: {
        const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
        return interactive(*basis);
    }
    case mode::help:
        return show(std::string(help_head) + basis_request::help_lines() + std::string(help_tail));
    case mode::version:
        return show(version_text);
    case mode::schedule:
        return schedule(cmd);
    case mode::feeder:
        return feeder(cmd);
    // HP and FEET go on as typed: run_explain gets the texts, so a motor that cannot be used is
    // not a usage error.
    case mode::explain: {
        byte_output out(channel::out);
        byte_output err(channel::err);
        const std::unique_ptr<sizing_basis> basis = cmd.basis.make();
        return run_explain(cmd.hp, cmd.feet, cmd.inputs, *basis, out, err);
    }
    case mode::usage_error:
        break;
    }
    // Reached through the break above, and by any mode without a case of its own.
    byte_output err(channel::err);
    static_cast<void>(err.write("motor460: " + cmd.problem + "\nTry 'motor460 --help'.\n"));
    return status_failed;
}

} // namespace motor460
