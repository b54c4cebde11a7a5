// The prompts for the rating and the run length: transcripts worked by hand,
// each text one write, and how the end of input and refused output stop them.

#include "basis/builtin/builtin_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "dialogue/motor_entry.hpp"
#include "text/writer.hpp"

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

using motor460::channel;
using motor460::key_ended;
using motor460::line_chunk;
using motor460::memory_console;
using motor460::session;
using namespace std::string_literals;

using motor460_test::hp_prompt;
// This text and the next end in the prompt itself, so after a refused horsepower the transcripts
// do not show hp_prompt again.
const std::string over_500 = "Sorry! Cannot be over 500 h.p. Enter Horsepower ";
const std::string negative = "Sorry! Cannot be negative. Enter Horsepower ";
using motor460_test::length_prompt;
// The trailing spaces belong to the expected bytes: 24 here and 22 in the next text, which makes
// them 59 and 57 characters long.
const std::string too_short = "Enter a length of at least 10 feet!" + std::string(24, ' ');
const std::string too_long = "Enter a length less than 5000 feet!" + std::string(22, ' ');

// Takes the numbers as the program prints them, not as typed: 1e-40 is echoed as "0", but a
// negative zero as "-0".
std::string echo_line(std::string_view hp, std::string_view feet) {
    return "\r\n\nCalculating for a "s + std::string(hp) + " h.p. motor, " + std::string(feet) +
           " feet (maximum) from starter.\r\n";
}

// An in-memory console that also checks that keys are read only in
// keystroke mode and that the mode is always left again.
class watched_console final : public motor460::console {
public:
    explicit watched_console(std::string_view input) : inner_(input) {}

    motor460::byte_sink& sink(channel where) override { return inner_.sink(where); }
    line_chunk read_line(std::span<char> buffer) override {
        // The checks in this class do not abort; the call still goes through to the inner console,
        // so a test runs on and can show its transcript too.
        EXPECT_EQ(depth_, 0) << "a menu line read in keystroke mode";
        return inner_.read_line(buffer);
    }
    // A counter and not a flag, so entering twice without leaving shows up as a depth of 2 at the
    // next keystroke. The inner console is not told of the mode.
    void keys_begin() override { ++depth_; }
    int read_key() override {
        EXPECT_EQ(depth_, 1) << "a keystroke read outside keystroke mode";
        return inner_.read_key();
    }
    void keys_end() override { --depth_; }

    [[nodiscard]] const std::string& out() const { return inner_.out(); }
    [[nodiscard]] const std::string& err() const { return inner_.err(); }
    [[nodiscard]] std::size_t writes() const { return inner_.writes(); }
    [[nodiscard]] int depth() const { return depth_; }
    void refuse_output_after(std::size_t bytes, std::string_view reason) {
        inner_.refuse_output_after(bytes, reason);
    }

private:
    memory_console inner_;
    int depth_ = 0;
};

// One run of get_motor that succeeds. Horsepower from 0 to 500 and lengths from 10 to 5000 are
// accepted, the limits included; other numbers bring a refusal text and another try.
struct transcript {
    const char* what;
    // Numbers end at the first character that cannot belong to them, which is then read next. In
    // "99999999999" the value is already too large at the tenth digit; the eleventh is left over,
    // is read as a length of 9 and is refused as too short.
    std::string input;
    std::string out;
    float hp;
    float feet;
    // Mostly the line end behind the length, which get_motor leaves unread, or a letter or space
    // typed there.
    std::string rest; // what the keystroke source still holds afterwards
};

// Expected bytes worked by hand from the prompt texts and the rules of the
// two conversions; the memory console echoes nothing.
const transcript accepted[] = {
    {"usual entry", "25\r300\r", hp_prompt + length_prompt + echo_line("25", "300"), 25.0F, 300.0F,
     "\r"},
    {"upper limits", "500\r5000\r", hp_prompt + length_prompt + echo_line("500", "5000"), 500.0F,
     5000.0F, "\r"},
    {"lower limits", "0\r10\r", hp_prompt + length_prompt + echo_line("0", "10"), 0.0F, 10.0F,
     "\r"},
    {"negative zero is as typed", "-0\r300\r", hp_prompt + length_prompt + echo_line("-0", "300"),
     -0.0F, 300.0F, "\r"},
    {"tiny horsepower stored as zero", "1e-40\r300\r",
     hp_prompt + length_prompt + echo_line("0", "300"), 0.0F, 300.0F, "\r"},
    {"fraction", "7.5\r300\r", hp_prompt + length_prompt + echo_line("7.5", "300"), 7.5F, 300.0F,
     "\r"},
    {"over 500 refused", "501\r25\r300\r",
     hp_prompt + over_500 + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"two refusals", "600\r700\r25\r300\r",
     hp_prompt + over_500 + over_500 + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"negatives refused", "-3\r-0.5\r25\r300\r",
     hp_prompt + negative + negative + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"infinities refused", "1e39\r-1e39\r25\r300\r",
     hp_prompt + over_500 + negative + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"lengths refused on what was typed", "25\r9\r5001\r70000\r65536\r-1\r-65000\r10\r",
     hp_prompt + length_prompt + too_short + too_long + too_long + too_long + too_short +
         too_short + echo_line("25", "10"),
     25.0F, 10.0F, "\r"},
    {"saturated lengths refused", "25\r4294967296\r-4294967296\r300\r",
     hp_prompt + length_prompt + too_long + too_short + echo_line("25", "300"), 25.0F, 300.0F,
     "\r"},
    {"digits left by saturation read next", "25\r99999999999\r300\r",
     hp_prompt + length_prompt + too_long + too_short + echo_line("25", "300"), 25.0F, 300.0F,
     "\r"},
    {"two numbers on one line", "25 300\r", hp_prompt + length_prompt + echo_line("25", "300"),
     25.0F, 300.0F, "\r"},
    {"space ends the length", "25 \r300 \r", hp_prompt + length_prompt + echo_line("25", "300"),
     25.0F, 300.0F, " \r"},
    {"Enter alone changes nothing", "\r\r25\r\r\n\t300\r",
     hp_prompt + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"pipe line ends", "25\n300\n", hp_prompt + length_prompt + echo_line("25", "300"), 25.0F,
     300.0F, "\n"},
    {"letter at the horsepower prompt", "x25\r300\r",
     hp_prompt + "\a" + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"word at the horsepower prompt", "abc\r25\r300\r",
     hp_prompt + "\a\a\a" + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"lone sign drops its Enter", "-\r25\r300\r",
     hp_prompt + "\a" + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"lone point", ".\r25\r300\r", hp_prompt + "\a" + length_prompt + echo_line("25", "300"), 25.0F,
     300.0F, "\r"},
    {"letter at the length prompt", "25\rx300\r",
     hp_prompt + length_prompt + "\a" + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"letter behind the horsepower", "25x\r300\r",
     hp_prompt + length_prompt + "\a" + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"second point behind the horsepower", "7.5.3\r300\r",
     hp_prompt + length_prompt + "\a" + too_short + echo_line("7.5", "300"), 7.5F, 300.0F, "\r"},
    {"backspace stays in the input", "2\b25\r",
     hp_prompt + length_prompt + "\a" + echo_line("2", "25"), 2.0F, 25.0F, "\r"},
    {"byte 0 is never pending", "\0"s + "25\r300\r",
     hp_prompt + "\a" + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"letter behind the over-500 horsepower", "600x25\r300\r",
     hp_prompt + over_500 + "\a" + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "\r"},
    {"letter behind the length stays", "25\r300x",
     hp_prompt + length_prompt + echo_line("25", "300"), 25.0F, 300.0F, "x"},
    {"length just before the end", "25\r300", hp_prompt + length_prompt + echo_line("25", "300"),
     25.0F, 300.0F, ""},
};

// Reads through the session and not the console, so a character the session has looked at but not
// used is included. Keystroke mode is entered first because watched_console checks for it at each
// key.
std::string rest_of(session& s) {
    s.con.keys_begin();
    std::string rest;
    // The key stays an int until it is known not to be key_ended; narrowed to char earlier, the
    // end could be mistaken for a byte.
    for (int c = s.keys.take(); c != key_ended; c = s.keys.take()) {
        rest.push_back(static_cast<char>(c));
    }
    s.con.keys_end();
    return rest;
}

TEST(MotorEntry, Transcripts) {
    for (const transcript& t : accepted) {
        SCOPED_TRACE(t.what);
        // Console and session are new for each transcript, so a character left pending by one
        // cannot reach the next.
        watched_console con(t.input);
        motor460::builtin_basis basis;
        session s(con, basis);
        const motor460::motor m = get_motor(s).value();
        EXPECT_EQ(con.out(), t.out);
        EXPECT_EQ(con.err(), "");
        // Negative zero compares equal to zero, so only the sign bit shows that "-0" was kept as
        // typed.
        EXPECT_EQ(std::signbit(m.hp), std::signbit(t.hp));
        EXPECT_EQ(m.hp, t.hp);
        EXPECT_EQ(static_cast<float>(m.feet), t.feet);
        // Checked before rest_of, which enters and leaves keystroke mode itself.
        EXPECT_EQ(con.depth(), 0);
        EXPECT_EQ(rest_of(s), t.rest);
    }
}

TEST(MotorEntry, EachTextIsOneWrite) {
    // Writes are counted, not bytes: a text put out in two pieces would give the same transcript
    // but raise the count.
    watched_console con("501\r25\r9\r300\r");
    motor460::builtin_basis basis;
    session s(con, basis);
    static_cast<void>(get_motor(s));
    // prompt, refusal, prompt, refusal, echo line
    EXPECT_EQ(con.writes(), 5U);
}

TEST(MotorEntry, PendingCharacterCarriesIntoTheNextCall) {
    // The first length ends at the space, which stays pending. The second call skips it with the
    // line end, reads 50 and 400 and stops at the x, which the third call answers with a bell
    // before it reads 60 and 500.
    watched_console con("25 300 \r50\r400x\r60\r500\r");
    motor460::builtin_basis basis;
    session s(con, basis);
    static_cast<void>(get_motor(s));
    const motor460::motor second = get_motor(s).value();
    EXPECT_EQ(second.hp, 50.0F);
    EXPECT_EQ(second.feet, 400U);
    // The stray x left behind the length is answered by the next call.
    const motor460::motor third = get_motor(s).value();
    EXPECT_EQ(con.out(), hp_prompt + length_prompt + echo_line("25", "300") + hp_prompt +
                             length_prompt + echo_line("50", "400") + hp_prompt + "\a" +
                             length_prompt + echo_line("60", "500"));
    EXPECT_EQ(third.hp, 60.0F);
    EXPECT_EQ(third.feet, 500U);
}

// Input that runs out before both numbers are complete, with the output expected up to that point.
struct ending {
    const char* what;
    std::string input;
    std::string out;
};

// The end of input completes a number: "25" alone still brings the length prompt. A lone sign at
// the end is dropped without a bell, whereas a letter has already rung by then.
const ending endings[] = {
    {"nothing typed", "", hp_prompt},
    {"only Enter", "\r\r\n", hp_prompt},
    {"after a refused horsepower", "501\r", hp_prompt + over_500},
    {"after a lone sign", "-", hp_prompt},
    {"after garbage", "x", hp_prompt + "\a"},
    {"horsepower just before the end", "25", hp_prompt + length_prompt},
    {"at the length prompt", "25\r", hp_prompt + length_prompt},
    {"after a refused length", "25\r9\r", hp_prompt + length_prompt + too_short},
    {"after a lone sign at the length", "25\r-", hp_prompt + length_prompt},
    {"after garbage at the length", "25\rx\r", hp_prompt + length_prompt + "\a"},
};

TEST(MotorEntry, InputEndingAtAPromptStopsTheProgram) {
    for (const ending& e : endings) {
        SCOPED_TRACE(e.what);
        watched_console con(e.input);
        motor460::builtin_basis basis;
        session s(con, basis);
        const motor460::expected<motor460::motor> m = get_motor(s);
        // Fatal, because error() below may only be asked of a result without a value.
        ASSERT_FALSE(m);
        EXPECT_EQ(m.error().kind(), motor460::refusal_kind::input_ended);
        EXPECT_EQ(m.error().words(), "Input ended before the motor data was complete.");
        EXPECT_EQ(con.out(), e.out);
        // The early return has to leave keystroke mode just as the successful one does.
        EXPECT_EQ(con.depth(), 0);
    }
}

TEST(MotorEntry, RefusedOutputAtAPromptLeavesKeystrokeMode) {
    // Refused at the length prompt, and at the refusal text that a length
    // too short brings.
    for (const std::size_t room : {hp_prompt.size(), hp_prompt.size() + length_prompt.size()}) {
        watched_console con("25\r9\r300\r");
        con.refuse_output_after(room, "Broken pipe");
        motor460::builtin_basis basis;
        session s(con, basis);
        const motor460::expected<motor460::motor> m = get_motor(s);
        ASSERT_FALSE(m) << room;
        EXPECT_EQ(m.error().kind(), motor460::refusal_kind::output_refused) << room;
        EXPECT_EQ(m.error().words(), "Broken pipe") << room;
        EXPECT_EQ(con.depth(), 0) << room;
        // Equality shows that nothing was added after the refusal, and that every byte up to it
        // arrived.
        EXPECT_EQ(con.out().size(), room);
    }
}

// Option 1 asks for the motor and writes nothing more; the others nothing.
motor460::expected<void> entry_only(session& s, std::size_t option) {
    if (option == 0) {
        // The refusal is handed on unchanged, so run_program picks the exit status and the framing
        // of the text from its kind.
        if (const motor460::expected<motor460::motor> m = get_motor(s); !m) {
            return m.error();
        }
    }
    return {};
}

// The caller keeps the console, so its output can still be read after the program has ended.
int run_entry(memory_console& con) {
    motor460::builtin_basis basis;
    return motor460::run_program(con, basis, entry_only);
}

TEST(MotorEntry, EndOfInputEndsTheProgramWithStatusOne) {
    // The prompts do not take the line feed behind the 1 as input; they read 25 from the next line
    // and find the end of input at the length prompt.
    memory_console con("1\n25\n");
    EXPECT_EQ(run_entry(con), 1);
    EXPECT_EQ(con.out(), motor460_test::menu + hp_prompt + length_prompt);
    EXPECT_EQ(con.err(), "\r\nInput ended before the motor data was complete.\r\n");
}

TEST(MotorEntry, PipedInputRunsAnOptionAndLeavesTheLineEndToTheMenu) {
    // Two line ends are left over, behind the 1 and behind the 300, but only the first is answered
    // by the menu with a bell.
    memory_console con("1\n25\n300\nq\n");
    EXPECT_EQ(run_entry(con), 0);
    // The line feed behind the 1 is the menu's: one bell, then the sign-off,
    // which begins with a line end.
    const std::string expected =
        motor460_test::menu + hp_prompt + length_prompt + echo_line("25", "300") + "\a\r\n";
    // Only the beginning is compared; the rest of the sign-off is not spelled out here.
    EXPECT_EQ(con.out().substr(0, expected.size()), expected);
    EXPECT_EQ(con.err(), "");
}

TEST(MotorEntry, MenuLineKeepsWhatFollowsTheOptionKey) {
    // The menu line "1 25 300": the prompts take the next line, and the menu
    // then reads its own rest. Only option 1 asks here.
    memory_console con("1 25 300\n30\n400\nq\n");
    EXPECT_EQ(run_entry(con), 0);
    // The hint is spelled without its bell here, so each one below has "\a" in front of it. The 2
    // and the 3 reset the count although they print nothing: the 5 and the first 0 only ring, and
    // the keys right after them bring the hint.
    const std::string hint = "Select 1,2,3, or 4 to run, Q to exit";
    // space, 2 (writes nothing), 5, space, 3 (writes nothing), 0, 0, line end
    const std::string expected = motor460_test::menu + hp_prompt + length_prompt +
                                 echo_line("30", "400") + "\a" + "\a" + "\a" + hint + "\a" + "\a" +
                                 hint + "\a" + hint + "\r\n";
    EXPECT_EQ(con.out().substr(0, expected.size()), expected);
}

} // namespace
