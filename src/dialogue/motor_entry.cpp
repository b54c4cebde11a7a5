#include "dialogue/motor_entry.hpp"

#include "basis/stop.hpp"
#include "text/convert.hpp"
#include "text/motor_limits.hpp"
#include "text/writer.hpp"

#include <cstdint>

namespace motor460 {

namespace {

// Keystroke mode for the whole entry, the prompts' writes included: a key
// typed the moment a prompt shows is then never echoed twice.
class keystroke_mode {
public:
    explicit keystroke_mode(console& con) : con_(con) { con_.keys_begin(); }
    keystroke_mode(const keystroke_mode&) = delete;
    keystroke_mode& operator=(const keystroke_mode&) = delete;
    keystroke_mode(keystroke_mode&&) = delete;
    keystroke_mode& operator=(keystroke_mode&&) = delete;
    ~keystroke_mode() { con_.keys_end(); }

private:
    console& con_;
};

// True when a number was stored. An entry without one is answered with the
// bell and its stray character is dropped, so it cannot stop the next try.
bool answered(session& s, scan_result result) {
    switch (result) {
    case scan_result::stored:
        return true;
    case scan_result::no_number:
        print(s.con, "\a");
        if (s.keys.has_pending()) {
            static_cast<void>(s.keys.take());
        }
        return false;
    case scan_result::ended:
        break;
    }
    throw stop{1, true, "\r\nInput ended before the motor data was complete.\r\n"};
}

float horsepower(session& s) {
    print(s.con, "Enter the Horsepower of the motor.");
    for (;;) {
        float hp = 0.0F;
        if (!answered(s, convert_float(s.keys, hp))) {
            continue;
        }
        const hp_verdict verdict = check_hp(hp);
        if (verdict == hp_verdict::ok) {
            return hp;
        }
        print(s.con, "%s Enter Horsepower ", refusal(verdict));
    }
}

std::uint16_t length(session& s) {
    print(s.con, "Enter the maximum length required for the motor conductors(feet).");
    for (;;) {
        std::uint16_t feet = 0;
        std::int64_t typed = 0;
        if (!answered(s, convert_whole(s.keys, feet, typed))) {
            continue;
        }
        // The blanks wipe what is left of the prompt on the line.
        switch (const feet_verdict verdict = check_feet(typed)) {
        case feet_verdict::under:
            print(s.con, "%s                        ", refusal(verdict));
            break;
        case feet_verdict::over:
            print(s.con, "%s                      ", refusal(verdict));
            break;
        case feet_verdict::ok:
            return feet;
        }
    }
}

} // namespace

motor get_motor(session& s) {
    const keystroke_mode keys(s.con);
    const float hp = horsepower(s);
    const std::uint16_t feet = length(s);
    const motor m{hp, feet};
    write_echo(s.con.sink(channel::out), m);
    return m;
}

void write_echo(byte_sink& out, const motor& m) {
    print(out, "\r\n\nCalculating for a %.g h.p. motor, %u feet (maximum) from starter.\r\n", m.hp,
          m.feet);
}

} // namespace motor460
