// The menu's keys: bells and hints, the exit keys, the options' routing, and
// how an error stop or refused output ends the program.

#include "basis/builtin/builtin_basis.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"
#include "text/writer.hpp"

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace {

using motor460_test::bell;
using motor460_test::hint;
using motor460_test::menu;
using motor460_test::sign_off;

using motor460::expected;
using motor460::memory_console;
using motor460::option_action;
using motor460::refusal;
using motor460::refusal_kind;
using motor460::session;

// Options that only say which ran, so the key routing shows.
expected<void> marked(session& s, std::size_t option) {
    // Options count from zero, so key 1 arrives as 0 and prints "[1]". An index past the four
    // marks would throw from at().
    constexpr std::array<std::string_view, 4> marks{"[1]", "[2a][2b]", "[3]", "[4a][4b]"};
    // A failed print is passed on with the sink's own reason, which is how refused output inside
    // an option reaches run_program.
    if (!motor460::print(s.con, "%s", marks.at(option))) {
        return refusal{refusal_kind::output_refused, s.con.sink(motor460::channel::out).reason()};
    }
    return {};
}

// Prints no mark, so the reset of the wrong-key count is all that an option leaves to see.
expected<void> nothing(session& /*s*/, std::size_t /*option*/) {
    return {};
}

struct run_result {
    int status;
    std::string out;
    std::string err;
};

// Runs the whole program on the given bytes. Input without an exit key simply runs out, which is
// why many expectations end in the sign-off without a q. The result takes the texts along because
// the console ends with this call.
run_result run(std::string_view input, option_action action = marked) {
    memory_console con(input);
    motor460::builtin_basis basis;
    const int status = motor460::run_program(con, basis, action);
    return {status, con.out(), con.err()};
}

TEST(Menu, WrongKeysRingAndHintFromTheSecond) {
    // The line end is a key like the others, and the count runs on across lines: in "x\n" the x
    // rings and the line end brings the hint. An option key resets the count, so in " 1\n" the
    // space and the line end each only ring.
    struct {
        const char* name;
        std::string input;
        std::string after_menu;
    } const cases[] = {
        {"x and Enter", "x\n", bell + hint + sign_off},
        {"Enter alone, twice", "\n\n", bell + hint + sign_off},
        {"Enter alone once", "\n", bell + sign_off},
        {"x then q on one line", "xq\nzzz", bell + sign_off},
        {"a space before the option key", " 1\n", bell + "[1]" + bell + sign_off},
        {"digits that are no option", "0\n5\n", bell + hint + hint + hint + sign_off},
        {"byte 255 is a key, not the end", "\xff\n", bell + hint + sign_off},
        {"end-of-file mark at a line start", "\x1a\nx\n", bell + hint + hint + sign_off},
        {"end-of-file mark mid line", "x\x1aq\n\n", bell + hint + sign_off},
    };
    for (const auto& c : cases) {
        const auto r = run(c.input);
        // The complete output is compared, so one bell too many or a stray text fails the case as
        // well.
        EXPECT_EQ(r.out, menu + c.after_menu) << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

TEST(Menu, ExitKeysSignOffAndReadNoFurther) {
    // "q1\n2\n" shows that option keys behind an exit key no longer run, and the bare "Q" that no
    // line end is needed.
    for (const char* input : {"q\n", "Q\n", "e\n", "E\n", "q1\n2\n", "Q"}) {
        const auto r = run(input);
        EXPECT_EQ(r.out, menu + sign_off) << input;
        EXPECT_EQ(r.status, 0);
    }
    // Served a byte a read, the input keeps what follows the exit key's line.
    memory_console con("q1\n2\nx\n", 1);
    motor460::builtin_basis basis;
    EXPECT_EQ(motor460::run_program(con, basis, marked), 0);
    // Of the seven bytes the program takes "q1\n", the exit key's line, and leaves the four of
    // "2\nx\n".
    EXPECT_EQ(con.unread(), 4U);
}

TEST(Menu, EndOfInputSignsOff) {
    EXPECT_EQ(run("").out, menu + sign_off);
    EXPECT_EQ(run("x").out, menu + bell + sign_off);
}

TEST(Menu, OptionsRunAndResetTheCount) {
    // After an option the line end left behind the key is one wrong key.
    EXPECT_EQ(run("1\n").out, menu + "[1]" + bell + sign_off);
    // Three wrong keys follow the option: the line end behind the 1 rings, then x and its line end
    // each bring the hint.
    EXPECT_EQ(run("1\nx\n").out, menu + "[1]" + bell + hint + hint + sign_off);
    // Two option keys on one line both run, with no line end needed between them.
    EXPECT_EQ(run("12\n").out, menu + "[1][2a][2b]" + bell + sign_off);
    EXPECT_EQ(run("x3\n4\n").out, menu + bell + "[3]" + bell + "[4a][4b]" + bell + sign_off);
    // The rest of the option line stays with the menu, read as keys.
    EXPECT_EQ(run("1 25 300\n").out, menu + "[1]" + bell + "[2a][2b]" + bell + hint + "[3]" + bell +
                                         hint + hint + sign_off);
}

TEST(Menu, OptionsThatWriteNothingOnlyResetTheCount) {
    // The 1 between the two x keys resets the count without output, so the second x rings again
    // and only the line end after it brings the hint.
    EXPECT_EQ(run("x1x\nq", nothing).out, menu + bell + bell + hint + sign_off);
}

TEST(Menu, HintKeepsComingPastTheCountLimit) {
    // More keys than a 16-bit count can hold: had it wrapped at 65536, a bell would come again in
    // place of a hint. The total size below allows exactly one bell and 69999 hints.
    const std::string keys(70000, 'x');
    const auto r = run(keys + "q");
    const std::string tail = hint + sign_off;
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_EQ(r.out.size(), menu.size() + bell.size() + 69999 * hint.size() + sign_off.size());
}

TEST(Menu, ErrorStopWritesItsTextAndEndsWithItsStatus) {
    // One kind of refusal for each option key, so that the kind alone decides the channel, the
    // framing and the exit status checked below.
    const option_action stopping = [](session& s, std::size_t option) -> expected<void> {
        if (option == 0) {
            static_cast<void>(motor460::print(s.con, "line\r\n"));
            return refusal{refusal_kind::too_large, "Error! Required conductor size too large!"};
        }
        if (option == 1) {
            return refusal{refusal_kind::fp_fault, "Floating point error: Overflow."};
        }
        if (option == 2) {
            return refusal{refusal_kind::fault, "Error in min_size function"};
        }
        return refusal{refusal_kind::input_ended, "Input ended."};
    };
    const auto a = run("1\nq\n", stopping);
    // What the option had already printed stays, and the stop's text follows on standard output
    // with status 0. The q behind the option is not acted on: none of the four expectations holds
    // a sign-off.
    EXPECT_EQ(a.out, menu + "line\r\n\r\n\aError! Required conductor size too large!");
    EXPECT_EQ(a.status, 0);
    const auto b = run("2\nq\n", stopping);
    // This kind leaves standard output untouched and puts its bare text on standard error, with a
    // status of its own.
    EXPECT_EQ(b.out, menu);
    EXPECT_EQ(b.err, "Floating point error: Overflow.");
    EXPECT_EQ(b.status, 3);
    const auto c = run("3\nq\n", stopping);
    EXPECT_EQ(c.out, menu + "\aError in min_size function\r\n");
    EXPECT_EQ(c.status, 0);
    const auto d = run("4\nq\n", stopping);
    EXPECT_EQ(d.out, menu);
    EXPECT_EQ(d.err, "\r\nInput ended.\r\n");
    EXPECT_EQ(d.status, 1);
}

// Standard output refusing its bytes from a point on: every way of leaving
// becomes status 2 with the reason, the stop's own status included, and the
// program writes nothing more to standard output after the refusal.
TEST(Menu, RefusedOutputEndsWithStatusTwoAndTheReason) {
    const option_action stopping = [](session& s, std::size_t option) -> expected<void> {
        // Option 1 prints three bytes and then stops with a text of its own, so a room of three
        // bytes past the menu refuses exactly that text.
        if (option == 0) {
            static_cast<void>(motor460::print(s.con, "[1]"));
            return refusal{refusal_kind::too_large, "Error! Required conductor size too large!"};
        }
        return {};
    };
    const std::string refused = "motor460: standard output: No space left on device\n";
    // The room counts from the first byte of the program, so each case places the refusal by
    // adding up the texts before it. A write that crosses the limit still delivers the part that
    // fits, as the ten bytes of the menu show.
    struct {
        const char* name;
        std::string input;
        std::size_t room; // bytes standard output still takes
        std::string out;
        std::string err;
        int status;
    } const cases[] = {
        {"at the first byte of the menu", "q\n", 0, "", refused, 2},
        {"inside the menu", "q\n", 10, menu.substr(0, 10), refused, 2},
        {"at the bell", "x\nq\n", menu.size(), menu, refused, 2},
        {"at the hint", "x\nx\nq\n", menu.size() + 1, menu + bell, refused, 2},
        {"at the sign-off", "q\n", menu.size() + 5, menu + sign_off.substr(0, 5), refused, 2},
        {"at the sign-off after the end of the input", "", menu.size(), menu, refused, 2},
        {"at a stop's text on standard output", "1\n", menu.size() + 3, menu + "[1]", refused, 2},
        {"room for exactly every byte", "q\n", menu.size() + sign_off.size(), menu + sign_off, "",
         0},
    };
    for (const auto& c : cases) {
        memory_console con(c.input);
        // Has to be set before the program runs, since the first case already refuses the menu's
        // first byte.
        con.refuse_output_after(c.room, "No space left on device");
        motor460::builtin_basis basis;
        const int status = motor460::run_program(con, basis, stopping);
        EXPECT_EQ(con.out(), c.out) << c.name;
        EXPECT_EQ(con.err(), c.err) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
    }
}

} // namespace
