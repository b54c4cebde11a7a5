// The menu, its keys, the options' reports, the sign-off, and how each way
// of ending writes itself and gives its status.

#include "dialogue/menu.hpp"

#include "basis/option_report.hpp"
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
constexpr int input_ended_status = 1;
constexpr int output_refused_status = 2;

// False when standard output refused a write; the rest is then not tried.
bool sign_off(console& con) {
    return print(con, "\r\nmotor460 " MOTOR460_VERSION ", (c) 2026 the motor460 authors.\r\n") &&
           print(con, "               Released under the MIT licence.\r\n") &&
           print(con, "For the latest version, contact:\r\n") &&
           print(con, "The motor460 maintainers\r\n") &&
           print(con, "through the project's source repository\r\n") &&
           print(con, "(its address is in README.md)\r\n");
}

bool write_menu(const session& s) {
    console& con = s.con;
    if (!print(con, "This program calculates the circuit requirements for a 460V, three phase "
                    "motor.\r\n")) {
        return false;
    }
    if (const std::string_view line = s.basis.menu_line(); !line.empty()) {
        if (!print(con, "%s", line)) {
            return false;
        }
    }
    return print(con, "1... Calculate for minimum requirements only.\r\n") &&
           print(con, "2... Calculate for minimum and future upgrade.\r\n") &&
           print(con, "3... Short form calculation (minimum).\r\n") &&
           print(con, "4... Short form calculation (includes future).\r\n") &&
           print(con, "Q... Exit program.\r\n") && print(con, "Please select function desired.");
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
expected<void> run_option(session& s, std::size_t option) {
    const option_form& o = option_forms.at(option);
    const expected<motor> m = get_motor(s);
    if (!m) {
        return m.error();
    }
    const sized_motor& sized = s.basis.size(*m, s.carry);
    line_writer out(s.con.sink(channel::out), "\r\n");
    expected<void> reported = write_option(out, sized, o.form, o.with_future);
    if (out.failed()) {
        return refusal{refusal_kind::output_refused, out.reason()};
    }
    if (!reported) {
        return reported;
    }
    s.carry = sized.carried_after(o.with_future);
    return {};
}

namespace {

// The program ends with its reason written; the status.
int ended(session& s, const refusal& why) {
    byte_sink& out = s.con.sink(channel::out);
    byte_sink& err = s.con.sink(channel::err);
    std::string_view reason = why.words();
    switch (why.kind()) {
    case refusal_kind::output_refused:
        break;
    case refusal_kind::input_ended:
        print_to(s.con, channel::err, "\r\n%s\r\n", why.words());
        return input_ended_status;
    case refusal_kind::fp_fault:
        err.write(why.words());
        return fp_stop_status;
    case refusal_kind::too_large:
        // The error stops ring the bell; this one leaves the cursor behind it.
        if (print(s.con, "\r\n\a%s", why.words())) {
            return 0;
        }
        reason = out.reason();
        break;
    default:
        if (print(s.con, "\a%s\r\n", why.words())) {
            return 0;
        }
        reason = out.reason();
        break;
    }
    // The keystroke mode has been left on the way here, so the terminal is
    // as it was found.
    print_to(s.con, channel::err, "motor460: standard output: %s\n", reason);
    return output_refused_status;
}

// Returns the exit status once the program is to end.
int loop(session& s, option_action action) {
    const auto refused = [&s] {
        return ended(s, {refusal_kind::output_refused, s.con.sink(channel::out).reason()});
    };
    std::int16_t wrong_keys = 0;
    for (;;) {
        const int read = s.lines.next();
        if (read == line_reader::end_of_input && s.lines.ended()) {
            // Nothing more can come: leave as an exit key does.
            return sign_off(s.con) ? 0 : refused();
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
            if (const expected<void> ran = action(s, static_cast<std::size_t>(key - '1')); !ran) {
                return ended(s, ran.error());
            }
            wrong_keys = 0;
            break;
        case 'E':
        case 'Q':
        case 'e':
        case 'q':
            return sign_off(s.con) ? 0 : refused();
        default:
            if (!print(s.con, "\a")) {
                return refused();
            }
            if (wrong_keys < most_wrong_keys) {
                ++wrong_keys;
            }
            if (wrong_keys >= 2 && !print(s.con, "Select 1,2,3, or 4 to run, Q to exit")) {
                return refused();
            }
            break;
        }
    }
}

} // namespace

int run_program(console& con, sizing_basis& basis, option_action action) {
    try {
        session s(con, basis);
        if (!write_menu(s)) {
            return ended(s, {refusal_kind::output_refused, con.sink(channel::out).reason()});
        }
        return loop(s, action);
    } catch (const std::bad_alloc&) {
        con.sink(channel::err).write("Abnormal program termination\r\n");
        return 3;
    }
}

} // namespace motor460
