// The prompts for the rating and the run length, each number refused until
// it is in range, and the echo of the two.

#include "dialogue/motor_entry.hpp"

#include "basis/sentences.hpp"
#include "text/convert.hpp"
#include "text/motor_limits.hpp"
#include "text/render.hpp"
#include "text/writer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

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

refusal output_refused(const session& s) {
    return {refusal_kind::output_refused, s.con.sink(channel::out).reason()};
}

// What an entry gave: a number stored, none (answered with the bell, its
// stray character dropped so that it cannot stop the next try), or the end.
enum class entry : std::uint8_t { stored, none, ended, refused };

entry answered(session& s, scan_result result) {
    switch (result) {
    case scan_result::stored:
        return entry::stored;
    case scan_result::no_number:
        if (!print(s.con, "\a")) {
            return entry::refused;
        }
        if (s.keys.has_pending()) {
            static_cast<void>(s.keys.take());
        }
        return entry::none;
    case scan_result::ended:
        break;
    }
    return entry::ended;
}

// Why an entry that stored nothing ends the dialogue, if it does.
std::optional<refusal> ending(const session& s, entry e) {
    if (e == entry::ended) {
        return refusal{refusal_kind::input_ended,
                       "Input ended before the motor data was complete."};
    }
    if (e == entry::refused) {
        return output_refused(s);
    }
    return std::nullopt;
}

expected<float> horsepower(session& s) {
    if (!print(s.con, "Enter the Horsepower of the motor.")) {
        return output_refused(s);
    }
    for (;;) {
        float hp = 0.0F;
        if (const entry e = answered(s, convert_float(s.keys, hp)); e != entry::stored) {
            if (std::optional<refusal> ended = ending(s, e)) {
                return *ended;
            }
            continue;
        }
        const hp_verdict verdict = check_hp(hp);
        if (verdict == hp_verdict::ok) {
            return hp;
        }
        if (!print(s.con, "%s Enter Horsepower ", prompt_words(verdict))) {
            return output_refused(s);
        }
    }
}

expected<std::uint16_t> length(session& s) {
    if (!print(s.con, "Enter the maximum length required for the motor conductors(feet).")) {
        return output_refused(s);
    }
    for (;;) {
        std::uint16_t feet = 0;
        std::int64_t typed = 0;
        if (const entry e = answered(s, convert_whole(s.keys, feet, typed)); e != entry::stored) {
            if (std::optional<refusal> ended = ending(s, e)) {
                return *ended;
            }
            continue;
        }
        // The blanks wipe what is left of the prompt on the line.
        bool written = true;
        switch (const feet_verdict verdict = check_feet(typed)) {
        case feet_verdict::under:
            written = print(s.con, "%s                        ", prompt_words(verdict));
            break;
        case feet_verdict::over:
            written = print(s.con, "%s                      ", prompt_words(verdict));
            break;
        case feet_verdict::ok:
            return feet;
        }
        if (!written) {
            return output_refused(s);
        }
    }
}

// A text of the echo's length, held by value: a session allocates nothing.
class echo_text final : public byte_sink {
public:
    bool write(std::string_view bytes) override {
        const std::size_t n = std::min(bytes.size(), text_.size() - used_);
        std::copy_n(bytes.begin(), n, text_.begin() + static_cast<std::ptrdiff_t>(used_));
        used_ += n;
        return n == bytes.size();
    }
    [[nodiscard]] std::string_view reason() const override { return "echo too long"; }
    [[nodiscard]] std::string_view view() const { return {text_.data(), used_}; }

private:
    // The sentence with the widest number any conversion renders.
    std::array<char, echo_format.size() + 2 * render_capacity> text_{};
    std::size_t used_ = 0;
};

} // namespace

expected<motor> get_motor(session& s) {
    const keystroke_mode keys(s.con);
    const expected<float> hp = horsepower(s);
    if (!hp) {
        return hp.error();
    }
    const expected<std::uint16_t> feet = length(s);
    if (!feet) {
        return feet.error();
    }
    const motor m{*hp, *feet};
    // The sentence's own line end is the console's "\r\n"; before it, the
    // Enter that returned the cursor and one empty line.
    echo_text echo;
    line_writer sentence(echo, "");
    say_echo(sentence, m);
    if (!print(s.con, "\r\n\n%s\r\n", echo.view())) {
        return output_refused(s);
    }
    return m;
}

} // namespace motor460
