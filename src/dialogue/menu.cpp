#include "dialogue/menu.hpp"

#include "basis/option_report.hpp"
#include "basis/stop.hpp"
#include "dialogue/motor_entry.hpp"
#include "dialogue/session.hpp"
#include "text/fp_fault.hpp"
#include "text/writer.hpp"

#include <array>
#include <cstdint>
#include <new>
#include <optional>

namespace motor460 {

namespace {

constexpr std::int16_t most_wrong_keys = 32767;
constexpr int output_refused_status = 2;

void sign_off(console& con) {
    print(con, "\r\nmotor460 " MOTOR460_VERSION ", (c) 2026 the motor460 authors.\r\n");
    print(con, "               Released under the MIT licence.\r\n");
    print(con, "For the latest version, contact:\r\n");
    print(con, "The motor460 maintainers\r\n");
    print(con, "through the project's source repository\r\n");
    print(con, "(its address is in README.md)\r\n");
}

void write_menu(const session& s) {
    console& con = s.con;
    print(con,
          "This program calculates the circuit requirements for a 460V, three phase motor.\r\n");
    if (const std::string_view line = s.basis.menu_line(); !line.empty()) {
        print(con, "%s", line);
    }
    print(con, "1... Calculate for minimum requirements only.\r\n");
    print(con, "2... Calculate for minimum and future upgrade.\r\n");
    print(con, "3... Short form calculation (minimum).\r\n");
    print(con, "4... Short form calculation (includes future).\r\n");
    print(con, "Q... Exit program.\r\n");
    print(con, "Please select function desired.");
}

// Options 1 to 4: minimum long, minimum and future long, and the short forms.
struct option_form {
    report_form form;
    bool with_future;
};

constexpr std::array<option_form, 4> option_forms{{
    {report_form::long_form, false},
    {report_form::long_form, true},
    {report_form::short_form, false},
    {report_form::short_form, true},
}};

} // namespace

// Every line is written after the sizing, so an error stop never leaves half
// a report.
void run_option(session& s, std::size_t option) {
    const option_form& o = option_forms.at(option);
    const motor m = get_motor(s);
    const sized_motor& sized = s.basis.size(m, s.carry);
    if (const std::optional<stop> ended =
            write_option(s.con.sink(channel::out), sized, o.form, o.with_future)) {
        throw stop{ended->status, ended->to_stderr, ended->text};
    }
    s.carry = sized.carried_after(o.with_future);
}

namespace {

// Returns the exit status once the program is to end.
int loop(session& s, option_action action) {
    std::int16_t wrong_keys = 0;
    for (;;) {
        const int read = s.lines.next();
        if (read == line_reader::end_of_input && s.lines.ended()) {
            // Nothing more can come: leave as an exit key does.
            sign_off(s.con);
            return 0;
        }
        // The key is held in eight signed bits, so the end-of-input indication
        // lands on a value that no key has.
        const auto narrowed = static_cast<signed char>(read);
        // NOLINTNEXTLINE(bugprone-signed-char-misuse,cert-str34-c)
        const auto key = static_cast<std::int16_t>(narrowed);
        switch (key) {
        case '1':
        case '2':
        case '3':
        case '4':
            action(s, static_cast<std::size_t>(key - '1'));
            wrong_keys = 0;
            break;
        case 'E':
        case 'Q':
        case 'e':
        case 'q':
            sign_off(s.con);
            return 0;
        default:
            print(s.con, "\a");
            if (wrong_keys < most_wrong_keys) {
                ++wrong_keys;
            }
            if (wrong_keys >= 2) {
                print(s.con, "Select 1,2,3, or 4 to run, Q to exit");
            }
            break;
        }
    }
}

// The program's loop: menu, keys, options, sign-off. Returns the exit status,
// also when an error stop ended an option.
int main_menu(session& s, option_action action) {
    try {
        write_menu(s);
        return loop(s, action);
    } catch (const fp_fault& fault) {
        // A typed number beyond a float.
        static_cast<void>(s.con.sink(channel::err).write(fp_stop_text(fault.kind)));
        return fp_stop_status;
    } catch (const stop& ended) {
        if (ended.to_stderr) {
            s.con.sink(channel::err).write(ended.text);
            return ended.status;
        }
        if (s.con.sink(channel::out).write(ended.text)) {
            return ended.status;
        }
    } catch (const output_refused&) {
        // Told below: the stop's own text may have been refused too.
    }
    // The keystroke mode has been left on the way here, so the terminal is
    // as it was found.
    const std::array reason{make_arg(s.con.sink(channel::out).reason())};
    write_formatted(s.con, channel::err, "motor460: standard output: %s\n", reason);
    return output_refused_status;
}

} // namespace

int run_program(console& con, sizing_basis& basis, option_action action) {
    try {
        session s(con, basis);
        return main_menu(s, action);
    } catch (const std::bad_alloc&) {
        con.sink(channel::err).write("Abnormal program termination\r\n");
        return 3;
    }
}

} // namespace motor460
