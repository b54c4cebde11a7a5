// The built program's reports through a pipe, end to end: each option and the
// menu line's keys, every figure worked by hand from the tables.

#include "run_binary.hpp"

#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using motor460_test::bell;
using motor460_test::hint;
using motor460_test::menu;
using motor460_test::sign_off;

using motor460_test::run_binary;

// This text ends the program's output: the cases that reach it expect neither bell nor sign-off
// after it, although a q is still waiting in the input. It has no line end of its own.
const std::string too_large = "\r\n\aError! Required conductor size too large!";

// The two prompts as a pipe sees them: no keystroke echo outside a terminal.
const std::string prompts = motor460_test::hp_prompt + motor460_test::length_prompt;

// As the prompts echo no keys on a pipe, this line is what shows how the entered numbers were
// read.
std::string echo(const std::string& hp, const std::string& feet) {
    return "\r\n\nCalculating for a " + hp + " h.p. motor, " + feet +
           " feet (maximum) from starter.\r\n";
}

std::string long_min(const std::string& wire, const std::string& starter,
                     const std::string& conduit, const std::string& fla, const std::string& volts,
                     const std::string& percent) {
    return "You will need to use at least " + wire +
           " copper conductors for this installation.\r\n"
           "You will need to use a " +
           starter +
           " combination starter for this motor.\r\n"
           "You will need at least " +
           conduit +
           "\" rigid conduit.\r\n"
           "The approximate FLA will be:" +
           fla +
           "A.\r\n"
           "The approximate FLVD will be " +
           volts + "V,which is " + percent + "%.\r\n";
}

// The starter and horsepower come first here, unlike in long_min; all arguments are strings, so a
// swapped pair still compiles. The starter need not be larger than the one in the minimum report:
// 7.5 hp already takes Nema 1, and its future report names Nema 1 again, with 10 hp.
std::string long_future(const std::string& starter, const std::string& hp, const std::string& wire,
                        const std::string& conduit, const std::string& fla,
                        const std::string& volts, const std::string& percent) {
    return "Using a " + starter + " starter you could install a motor of upto " + hp +
           " h.p.\r\n"
           "This motor would require " +
           wire +
           " copper conductors for this application.\r\n"
           "You would need at least " +
           conduit +
           "\" rigid conduit.\r\n"
           "The approximate FLA would be:" +
           fla +
           "A.\r\n"
           "The approximate FLVD would be " +
           volts + "V,which is " + percent +
           "%.\r\n"
           "You may want to install this over size equipment,\r\n"
           "to allow for future upgrade capacity!\r\n";
}

// The short form leaves out current and voltage drop, so a case using it checks only the chosen
// sizes.
std::string short_min(const std::string& wire, const std::string& conduit,
                      const std::string& starter) {
    return "Use " + wire + " conductors, " + conduit + "\" conduit(s), and a " + starter +
           " starter.\r\n";
}

// Takes the starter first and the horsepower last, an order that differs from both short_min and
// long_future.
std::string short_future(const std::string& starter, const std::string& wire,
                         const std::string& conduit, const std::string& hp) {
    return "Installing a " + starter + " starter, " + wire + " conductors,\r\nand " + conduit +
           "\" conduit(s) would provide capacity for upto " + hp + " h.p.\r\n";
}

// 5 hp at 100 ft: 1.52 A/hp gives 7.6 A, needs 9 A: 14awg; drop
// 7.6 * 0.1 * 2.7 * 1.732 = 3.554 V, 0.7726 %. Future 10 hp: 14 A, needs 17 A:
// 12awg; drop 14 * 0.1 * 1.7 * 1.732 = 4.122 V, 0.8961 %.
const std::string five_hp_min = long_min("14awg", "Nema 0", "3/4", "7.6", "3.55", "0.773");
// The distance stays at 100 ft, the 0.1 in the drop above, and only the motor grows.
const std::string five_hp_future =
    long_future("Nema 1", "10", "12awg", "3/4", "14", "4.12", "0.896");

struct transcript {
    const char* name;
    std::string input;
    std::string output; // after the menu
    // Zero in every case below, even where the conductor size is too large.
    int status;
};

// The bell after a finished report comes from the line end behind the option digit: the prompts
// read fresh lines, and the menu then takes up the rest of its own line. The q on the next line
// signs off.
TEST(Reports, EndToEndThroughAPipe) {
    const transcript cases[] = {
        {"option 1, 5 hp at 100 ft", "1\n5\n100\nq\n",
         prompts + echo("5", "100") + five_hp_min + bell + sign_off, 0},
        {"option 2, 5 hp at 100 ft", "2\n5\n100\nq\n",
         prompts + echo("5", "100") + five_hp_min + five_hp_future + bell + sign_off, 0},
        {"option 3, 5 hp at 100 ft", "3\n5\n100\nq\n",
         prompts + echo("5", "100") + short_min("14awg", "3/4", "Nema 0") + bell + sign_off, 0},
        {"option 4, 5 hp at 100 ft", "4\n5\n100\nq\n",
         prompts + echo("5", "100") + short_min("14awg", "3/4", "Nema 0") +
             short_future("Nema 1", "12awg", "3/4", "10") + bell + sign_off,
         0},
        // 124 A needs 155 A: 1/0awg drops 62 * 0.13 * 1.732 = 13.96 V, too much;
        // 2/0awg drops 62 * 0.11 * 1.732 = 11.81 V, 2.568 %.
        {"option 1, 100 hp at 500 ft", "1\n100\n500\nq\n",
         prompts + echo("100", "500") + long_min("2/0awg", "Nema 4", "2", "124", "11.8", "2.57") +
             bell + sign_off,
         0},
        // 600 A needs 750 A: rows 16 to 20 drop 13.8 V or more; 3x1500MCM drops
        // 600 * 0.038 * 1.732 / 3 = 13.16 V, 2.862 %.
        {"option 1, 500 hp at 1000 ft", "1\n500\n1000\nq\n",
         prompts + echo("500", "1000") +
             long_min("3x1500MCM", "Nema 7", "3x5", "600", "13.2", "2.86") + bell + sign_off,
         0},
        {"option 3, 500 hp at 5000 ft", "3\n500\n5000\nq\n",
         prompts + echo("500", "5000") + too_large, 0},
        // 540 A needs 675 A: 3x750MCM at 0.9 kft drops 486 * 0.043 * 1.732 / 3
        // = 12.07 V. The future 720 A still drops 14.2 V on 3x1500MCM.
        {"option 2, 450 hp at 900 ft", "2\n450\n900\nq\n",
         prompts + echo("450", "900") +
             long_min("3x750MCM", "Nema 7", "3x4", "540", "12.1", "2.62") + too_large,
         0},
        {"the menu line 12", "12\n5\n100\n5\n100\nq\n",
         prompts + echo("5", "100") + five_hp_min + prompts + echo("5", "100") + five_hp_min +
             five_hp_future + bell + sign_off,
         0},
        // The prompts take new input; the rest of the menu line is read as keys.
        // 7.5 hp at 10 ft: 11.4 A, drop 11.4 * 0.01 * 2.7 * 1.732 = 0.5331 V;
        // future 10 hp: 14 * 0.01 * 1.7 * 1.732 = 0.4122 V.
        {"the menu line 1 25 300", "1 25 300\n5\n100\n7.5\n10\n5\n100\nq\n",
         prompts + echo("5", "100") + five_hp_min + bell + prompts + echo("7.5", "10") +
             long_min("14awg", "Nema 1", "3/4", "11.4", "0.533", "0.116") +
             long_future("Nema 1", "10", "12awg", "3/4", "14", "0.412", "0.0896") + bell + hint +
             prompts + echo("5", "100") + short_min("14awg", "3/4", "Nema 0") + bell + hint + hint +
             sign_off,
         0},
    };
    for (const auto& c : cases) {
        const auto r = run_binary(c.input);
        // The menu is expected once, at the start; it is not printed again after a report.
        EXPECT_EQ(r.out, menu + c.output) << c.name;
        // The too-large message belongs to standard output, so this stays empty for those cases
        // too.
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
    }
}

} // namespace
