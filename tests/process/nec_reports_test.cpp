// The interactive program on the NEC basis through the built program: the
// basis line under the menu's first line, the NEC figures in the built-in
// sentences, and the protection and grounding sentences after them.
#include "run_binary.hpp"

#include "basis/nec2023/conduit_kinds.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "common/dialogue_texts.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using motor460_test::bell;
using motor460_test::sign_off;

using motor460_test::run_binary;

const std::string prompts = motor460_test::hp_prompt + motor460_test::length_prompt;
const std::string too_large = "\r\n\aError! Required conductor size too large!";

std::string menu_with(const std::string& basis_line) {
    const std::string& menu = motor460_test::menu;
    const std::size_t first_line_end = menu.find("\r\n") + 2;
    return menu.substr(0, first_line_end) + basis_line + "\r\n" + menu.substr(first_line_end);
}

// Wrapped at the last comma that keeps a line under 80 columns.
const std::string default_basis =
    "Sizing by NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, rigid conduit,\r\n"
    "pf 0.85, drop under 3%, inverse time breaker, dual element fuses.";

std::string echo(const std::string& hp, const std::string& feet) {
    return "\r\n\nCalculating for a " + hp + " h.p. motor, " + feet +
           " feet (maximum) from starter.\r\n";
}

std::string row_used(const std::string& hp, const std::string& row) {
    return "There is no " + hp + " h.p. row in Table 430.250, so the " + row +
           " h.p. row is used.\r\n";
}

struct circuit_texts {
    std::string wire;
    std::string starter;
    std::string conduit; // with the inch mark and the raceway's name
    std::string current;
    std::string volts;
    std::string percent;
    std::string egc;
    std::string breaker;
    std::string fuse;
    std::string disconnect;
};

// Dual element fuses are made up to 600 A; above, the reports say time-delay.
std::string fuse_name(const std::string& rating) {
    return std::stoi(rating) > 600 ? "time-delay" : "dual element";
}

// The grounding conductor with its article: of these sizes only 8awg is
// read with a vowel, "an eight".
std::string an_egc(const circuit_texts& c) {
    return (c.egc.starts_with('8') ? "an " : "a ") + c.egc;
}

// From the conduit on, the minimum's "will" and "can" are the future's
// "would" and "could". The disconnect is rated at least the motor's `hp`
// (430.109(A)(1)), also where the table's row is above it.
std::string long_tail(const circuit_texts& c, const std::string& will, const std::string& can,
                      const std::string& hp) {
    return "You " + will + " need at least " + c.conduit +
           ".\r\nThe full-load current (Table 430.250) " + will + " be: " + c.current +
           "A.\r\nThe approximate FLVD " + will + " be " + c.volts + "V,which is " + c.percent +
           "%.\r\nYou " + will + " need at least " + an_egc(c) +
           " copper equipment grounding conductor in each conduit.\r\nYou " + can +
           " use an inverse time breaker of up to " + c.breaker + "A.\r\nYou " + can + " use " +
           fuse_name(c.fuse) + " fuses of up to " + c.fuse + "A.\r\nYou " + will +
           " need a disconnect rated at least " + hp + " hp and " + c.disconnect + "A.\r\n";
}

std::string long_min(const circuit_texts& c, const std::string& hp) {
    return "You will need to use at least " + c.wire +
           " copper conductors for this installation.\r\nYou will need to use a " + c.starter +
           " combination starter for this motor.\r\n" + long_tail(c, "will", "can", hp);
}

std::string long_future(const circuit_texts& c, const std::string& hp) {
    return "Using a " + c.starter + " starter you could install a motor of upto " + hp +
           " h.p.\r\nThis motor would require " + c.wire +
           " copper conductors for this application.\r\n" + long_tail(c, "would", "could", hp) +
           "You may want to install this over size equipment,\r\nto allow for future upgrade "
           "capacity!\r\n";
}

std::string short_min(const circuit_texts& c) {
    return "Use " + c.wire + " conductors, " + an_egc(c) + " ground, " + c.conduit + "(s), a " +
           c.breaker + "A breaker, and a " + c.starter + " starter.\r\n";
}

std::string short_future(const circuit_texts& c, const std::string& hp) {
    return "Installing a " + c.starter + " starter, " + c.wire + " conductors, " + an_egc(c) +
           " ground, a " + c.breaker + "A breaker,\r\nand " + c.conduit +
           "(s) would provide capacity for upto " + hp + " h.p.\r\n";
}

// 25 hp: 34 A, 125 % = 42.5 A; 75 C column: 10 AWG 35 A no, 8 AWG 50 A.
// Steel conduit 8 AWG: R 0.78, X 0.065; Ze = 0.78 x 0.85 + 0.065 x sqrt(0.2775)
// = 0.69724; drop = 1.7321 x 34 x 0.69724 x 300 / 1000 = 12.318 V < 13.8,
// 2.678 %. Breaker 34 x 2.5 = 85 -> 90; fuses 34 x 1.75 = 59.5 -> 60;
// EGC for 90 A (up to 100) 8 AWG; disconnect 34 x 1.15 = 39.1. Conduit:
// 4 x 0.0366 = 0.1464 in2 > 0.125 (1/2), <= 0.220 (3/4).
const circuit_texts twenty_five_hp{
    "8awg", "Nema 2", "3/4\" rigid conduit", "34", "12.3", "2.68", "8awg", "90", "60", "39.1"};
// Its future, 50 hp: 65 A, 81.25 A needs 4 AWG (85 A); Ze = 0.31 x 0.85 +
// 0.060 x 0.52678 = 0.29511; drop = 1.7321 x 65 x 0.29511 x 0.3 = 9.967 V,
// 2.167 %. Breaker 162.5 -> 175, fuses 113.75 -> 125, EGC for 175 A (up to
// 200) 6 AWG; disconnect 74.75. Conduit 3 x 0.0824 + 0.0507 = 0.2979 in2:
// over 0.220 (3/4), within 0.355 (1).
const circuit_texts fifty_hp{
    "4awg", "Nema 3", "1\" rigid conduit", "65", "9.97", "2.17", "6awg", "175", "125", "74.75"};
// 7 hp is sized as 7-1/2 hp: 11 A, 13.75 A needs 14 AWG (20 A); Ze = 3.1 x
// 0.85 + 0.073 x 0.52678 = 2.67346; at 100 ft 1.7321 x 11 x 2.67346 x 0.1 =
// 5.094 V. Breaker 27.5 -> 30, fuses 19.25 -> 20, disconnect 12.65; the EGC (up to 60 A) is 10 AWG,
// capped at the 14 AWG phase conductors. Conduit 4 x 0.0097 = 0.0388 in2: 1/2.
const circuit_texts seven_and_a_half_hp{
    "14awg", "Nema 1", "1/2\" rigid conduit", "11", "5.09", "1.11", "14awg", "30", "20", "12.65"};
// Its future, 10 hp: 14 A, 17.5 A needs 14 AWG; 1.7321 x 14 x 2.67346 x 0.1
// = 6.483 V. Breaker 14 x 2.5 = 35, a standard rating itself; EGC 14 AWG
// (capped); fuses 24.5 -> 25; disconnect 16.1.
const circuit_texts ten_hp{
    "14awg", "Nema 1", "1/2\" rigid conduit", "14", "6.48", "1.41", "14awg", "35", "25", "16.1"};
// 48 hp is sized as the 50 hp row; at 100 ft 1.7321 x 65 x 0.29511 x 0.1 =
// 3.322 V, 0.7223 %.
const circuit_texts fifty_hp_row_at_100_ft{
    "4awg", "Nema 3", "1\" rigid conduit", "65", "3.32", "0.722", "6awg", "175", "125", "74.75"};
// Its future steps from that row to 100 hp: 124 A, 155 A needs 2/0 (175 A;
// 1/0 150 A); Ze = 0.10 x 0.85 + 0.054 x 0.52678 = 0.11345; 1.7321 x 124 x
// 0.11345 x 0.1 = 2.437 V, 0.5297 %. Breaker 310 -> 350, fuses 217 -> 225,
// EGC for 350 A (up to 400) 3 AWG; disconnect 142.6. Conduit 3 x 0.2223 +
// 0.0973 = 0.7642 in2: over 0.610 (1-1/4), within 0.829 (1-1/2).
const circuit_texts hundred_hp{
    "2/0awg", "Nema 4", "1-1/2\" rigid conduit", "124", "2.44", "0.53", "3awg", "350",
    "225",    "142.6"};
// 450 hp: 515 A, 643.75 A: one 500 kcmil carries 380 A; 2 sets of 350 kcmil
// 620 A, of 400 kcmil 670 A. Ze = 0.035 x 0.85 + 0.049 x 0.52678 = 0.05556;
// at 10 ft 1.7321 x 515 x 0.05556 x 0.01 / 2 = 0.2478 V, 0.05387 %. Breaker
// 1287.5 -> 1600, fuses 901.25 -> 1000, EGC for 1600 A 4/0; disconnect
// 592.25. Conduit per set 3 x 0.5863 + 0.3237 = 2.0826 in2: over 1.946
// (2-1/2), within 3.000 (3).
const circuit_texts four_fifty_hp{
    "2x400MCM", "Nema 7", "2x3\" rigid conduit", "515", "0.248", "0.0539", "4/0awg", "1600",
    "1000",     "592.25"};

struct transcript {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string output; // after the menu
};

TEST(NecReports, EndToEndThroughAPipe) {
    const std::vector<std::string> nec{"--code", "nec2023"};
    const std::vector<transcript> cases{
        {"option 1, 25 hp at 300 ft", nec, "1\n25\n300\nq\n",
         prompts + echo("25", "300") + long_min(twenty_five_hp, "25") + bell + sign_off},
        {"option 2, 25 hp at 300 ft", nec, "2\n25\n300\nq\n",
         prompts + echo("25", "300") + long_min(twenty_five_hp, "25") +
             long_future(fifty_hp, "50") + bell + sign_off},
        {"option 3, 7 hp at 100 ft", nec, "3\n7\n100\nq\n",
         prompts + echo("7", "100") + row_used("7", "7-1/2") + short_min(seven_and_a_half_hp) +
             bell + sign_off},
        {"option 4, 7 hp at 100 ft", nec, "4\n7\n100\nq\n",
         prompts + echo("7", "100") + row_used("7", "7-1/2") + short_min(seven_and_a_half_hp) +
             short_future(ten_hp, "10") + bell + sign_off},
        {"option 1, 7 hp at 100 ft", nec, "1\n7\n100\nq\n",
         prompts + echo("7", "100") + row_used("7", "7-1/2") + long_min(seven_and_a_half_hp, "7") +
             bell + sign_off},
        // 48 hp is the 50 hp row: its future is the step above the row, its
        // disconnect at least 48 hp all the same; 7 hp's at least 7 hp.
        {"option 2, 48 hp at 100 ft", nec, "2\n48\n100\nq\n",
         prompts + echo("48", "100") + row_used("48", "50") +
             long_min(fifty_hp_row_at_100_ft, "48") + long_future(hundred_hp, "100") + bell +
             sign_off},
        {"option 4, 48 hp at 100 ft", nec, "4\n48\n100\nq\n",
         prompts + echo("48", "100") + row_used("48", "50") + short_min(fifty_hp_row_at_100_ft) +
             short_future(hundred_hp, "100") + bell + sign_off},
        {"option 2, 7.5 hp at 100 ft", nec, "2\n7.5\n100\nq\n",
         prompts + echo("7.5", "100") + long_min(seven_and_a_half_hp, "7.5") +
             long_future(ten_hp, "10") + bell + sign_off},
        // The raised rating of 450 hp, 600 hp, is beyond the table.
        {"option 2, 450 hp at 10 ft", nec, "2\n450\n10\nq\n",
         prompts + echo("450", "10") + long_min(four_fifty_hp, "450") +
             "A 600 h.p. motor is beyond Table 430.250, so the future upgrade is not sized.\r\n" +
             bell + sign_off},
        {"option 4, 450 hp at 10 ft", nec, "4\n450\n10\nq\n",
         prompts + echo("450", "10") + short_min(four_fifty_hp) +
             "A 600 h.p. motor is beyond Table 430.250, so the future upgrade is not sized.\r\n" +
             bell + sign_off},
        // 590 A on 8 sets of 500 kcmil at 5000 ft: Ze = 0.029 x 0.85 + 0.048 x
        // 0.52678 = 0.04994; 1.7321 x 590 x 0.04994 x 5 / 8 = 31.9 V.
        {"option 1, 500 hp at 5000 ft", nec, "1\n500\n5000\nq\n",
         prompts + echo("500", "5000") + too_large},
    };
    for (const transcript& c : cases) {
        const auto r = run_binary(c.input, c.args);
        EXPECT_EQ(r.out, menu_with(default_basis) + c.output) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
    }
}

// The options reach the reports. 25 hp at 300 ft, 60 C, PVC, pf 1, 5 %:
// 42.5 A needs 6 AWG at 60 C (55 A; 8 AWG has 40 A); Ze = R = 0.49 (PVC);
// 1.7321 x 34 x 0.49 x 0.3 = 8.657 V < 23 V, 1.882 %. EGC for 90 A 8 AWG.
// Conduit 3 x 0.0507 + 0.0366 = 0.1887 in2: over 0.114 (1/2 PVC), within
// 0.203 (3/4).
TEST(NecReports, OptionsReachTheReports) {
    const auto r = run_binary("1\n25\n300\nq\n", {"--conduit=pvc", "--code", "nec2023", "--pf", "1",
                                                  "--terminals", "60", "--max-drop", "5"});
    const circuit_texts pvc{
        "6awg", "Nema 2", "3/4\" PVC conduit", "34", "8.66", "1.88", "8awg", "90", "60", "39.1"};
    EXPECT_EQ(r.out, menu_with("Sizing by NEC 2023: copper THHN/THWN-2 at 30C, 60C terminals, PVC "
                               "conduit,\r\npf 1, drop under 5%, inverse time breaker, dual "
                               "element fuses.") +
                         prompts + echo("25", "300") + long_min(pvc, "25") + bell + sign_off);
    EXPECT_EQ(r.status, 0);

    const auto emt = run_binary(
        "q\n", {"--code", "nec2023", "--conduit", "emt", "--pf", "0.9", "--max-drop", "2.5"});
    EXPECT_EQ(emt.out, menu_with("Sizing by NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, "
                                 "EMT, pf 0.9,\r\ndrop under 2.5%, inverse time breaker, dual "
                                 "element fuses.") +
                           sign_off);
}

// Each piece found in `text`, or the text shown beside the one missing.
void expect_pieces(const std::string& text, const std::vector<std::string_view>& pieces,
                   std::string_view what) {
    for (const std::string_view piece : pieces) {
        EXPECT_NE(text.find(piece), std::string::npos) << what << ": " << piece << "\n" << text;
    }
}

// A drop just under its limit is written in the figures that show it under.
TEST(NecReports, DropJustUnderItsLimitIsWrittenUnder) {
    // 153 hp at 1116 ft, 105 F: the 200 hp row, 240 A, on 2x350MCM (R 0.039,
    // X 0.05), sine sqrt(1 - 0.85^2) = 0.526782688. Ze = 0.03315 + 0.05 x
    // 0.526782688 = 0.0594891344; 1.7320508076 x 240 = 415.692194, x Ze =
    // 24.729169, x 1.116 = 27.597752, / 2 = 13.798876 V; / 4.6 = 2.9997557 %.
    // In three and four figures both are the limit's own, 13.8 V and 3 %; in
    // five, 13.799 and 2.9998, under. The working's six figures already
    // part. The future is the NEMA step above the 200 hp row, 400 hp.
    const std::vector<std::string> hot{"--code", "nec2023", "--ambient", "105F"};
    expect_pieces(run_binary("2\n153\n1116\nq\n", hot).out,
                  {"The approximate FLVD will be 13.799V,which is 2.9998%.\r\n"}, "report");
    std::vector<std::string> schedule = hot;
    schedule.insert(schedule.end(), {"--schedule", "-"});
    expect_pieces(run_binary("hp,feet\n153,1116\n", schedule).out,
                  {"\n153,1116,240,2x350MCM,\"2x2-1/2\"\"\",Nema 5,13.799,2.9998,400,"},
                  "schedule");
    std::vector<std::string> explain = hot;
    explain.insert(explain.end(), {"--explain", "153", "1116"});
    expect_pieces(run_binary("", explain).out,
                  {"2x350MCM: 1.73205 x 240 x 0.0594891 x 1.116 / 2 = 13.7989 V < 13.8 "
                   "[drop rule]\n",
                   "13.7989 V / 460 V = 2.99976 % [drop rule]\n"},
                  "working");

    // 25 hp at 300 ft under 2.6778473 %: the limit is 4.6 x 2.6778473 =
    // 12.31809758 V. 8awg: Ze = 0.78 x 0.85 + 0.065 x 0.526782688 =
    // 0.6972408747; 1.7320508076 x 34 = 58.88972746, x Ze = 41.06032509, x
    // 0.3 = 12.31809753 V; / 4.6 = 2.677847288 %. Up to eight figures drop
    // and limit agree (12.318098, 2.6778473); in nine they part: 12.3180975
    // under 12.3180976, 2.67784729 under 2.6778473, in the working's
    // comparison, its percent and the report alike.
    const std::vector<std::string> tight{"--code", "nec2023", "--max-drop", "2.6778473"};
    expect_pieces(run_binary("1\n25\n300\nq\n", tight).out,
                  {"The approximate FLVD will be 12.3180975V,which is 2.67784729%.\r\n"}, "report");
    std::vector<std::string> working = tight;
    working.insert(working.end(), {"--explain", "25", "300"});
    expect_pieces(run_binary("", working).out,
                  {"8awg: 1.73205 x 34 x 0.697241 x 0.3 = 12.3180975 V < 12.3180976 [drop rule]\n",
                   "12.3180975 V / 460 V = 2.67784729 % [drop rule]\n"},
                  "working");
}

// One motor's words: 10 hp at 400 ft, aluminum XHHW at 125 F (0.76).
// 14 A, 17.5 A: 12awg 25 A x 0.76 = 19 A at 90 C, under its 20 A at 75 C,
// covers. At 400 ft 8awg is the first under 13.8 V: Ze = 1.3 x 0.85 + 0.065
// x 0.526783 = 1.139241; 1.7320508 x 14 x 1.139241 x 0.4 = 11.05005 V, far
// under: 11.1 V; / 4.6 = 2.4022 %: 2.4 %.
// 250 % of 14 A = 35 A, a standard rating. Its EGC, the 60 A row's 8awg
// aluminum, enlarged past the phase conductor and so capped at 8awg: "an".
// XHHW 4 x 0.0437 = 0.1748 in2: over 1/2 (0.125), within 3/4 (0.22).
// The future, 25 hp: 34 A, 42.5 A; 6awg 55 x 0.76 = 41.8 A under, 4awg 75 x
// 0.76 = 57 A (65 A at 75 C); 85 A -> 90 A, the 100 A row: 6awg; XHHW 3 x
// 0.0814 + 0.059 = 0.3032 in2: 1".
TEST(NecReports, TheWordsOfTheNecBasis) {
    const std::vector<std::string> al{"--code",    "nec2023", "--metal", "al",
                                      "--ambient", "125F",    "--wire",  "xhhw"};
    expect_pieces(run_binary("4\n10\n400\nq\n", al).out,
                  {"Use 8awg aluminum conductors, an 8awg aluminum ground, 3/4\" rigid "
                   "conduit(s), a 35A breaker, and a Nema 1 starter.\r\n",
                   "Installing a Nema 2 starter, 4awg aluminum conductors, a 6awg aluminum "
                   "ground, a 90A breaker,\r\nand 1\" rigid conduit(s)"},
                  "short form");
    expect_pieces(run_binary("2\n10\n400\nq\n", al).out,
                  {"The full-load current (Table 430.250) will be: 14A.\r\n",
                   "The approximate FLVD will be 11.1V,which is 2.4%.\r\n",
                   "You will need at least an 8awg aluminum equipment grounding conductor",
                   "The full-load current (Table 430.250) would be: 34A.\r\n",
                   "You would need at least a 6awg aluminum equipment grounding conductor"},
                  "long form");
    std::vector<std::string> explain = al;
    explain.insert(explain.end(), {"--explain", "10", "400"});
    expect_pieces(run_binary("", explain).out,
                  {"aluminum XHHW-2, rated 90 C, ambient 125 F [options]\n",
                   "12awg: 25 A x 0.76 = 19 A at 90 C, 20 A at 75 C: 90 C limits [310.15(B)]\n",
                   "12awg: 25 A x 0.76 = 19 A at 90 C, covers 17.5 A [Table 310.16]\n",
                   "Inverse time breaker: 35 A is itself a standard rating [240.6(A)]\n",
                   "4awg: 75 A x 0.76 = 57 A at 90 C, covers 42.5 A [Table 310.16]\n",
                   "One conduit's fill, XHHW: 3 x 0.0437 + 0.0437 = 0.1748 in2"},
                  "working");
}

TEST(NecReports, UsageErrorsOfTheBasis) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--code", "nec2020"}, std::vector<std::string>{"--pf", "0.9"}}) {
        const auto r = run_binary("1\n5\n100\nq\n", args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_TRUE(r.err.starts_with("motor460: option '" + args[0] + "' ")) << r.err;
        EXPECT_TRUE(r.err.ends_with("\nTry 'motor460 --help'.\n")) << r.err;
    }
}

// The command line's options reach the schedule. 25 hp at 300 ft, 60 C:
// 42.5 A needs 6 AWG (55 A); Ze = 0.49 x 0.85 + 0.064 x 0.52678 = 0.45021;
// 1.7321 x 34 x 0.45021 x 0.3 = 7.954 V, 1.729 %; EGC 8 AWG (90 A breaker);
// conduit 3 x 0.0507 + 0.0366 = 0.1887 in2: 3/4. Future 50 hp: 81.25 A needs
// 3 AWG (85 A); Ze = 0.25 x 0.85 + 0.059 x 0.52678 = 0.24358; 8.227 V,
// 1.788 %; EGC 6 AWG (175 A); conduit 3 x 0.0973 + 0.0507 = 0.3426 in2: 1.
TEST(NecReports, ScheduleOnTheNecBasis) {
    const auto r =
        run_binary("hp,feet\n25,300\n", {"--schedule", "-", "--terminals=60", "--code", "nec2023"});
    EXPECT_EQ(r.out,
              "hp,feet,fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,"
              "future_starter,future_conductor,future_conduit,future_fla_a,future_vd_v,"
              "future_vd_pct,table_hp,egc,breaker_a,breaker_setting_a,fuse_a,disconnect_a,"
              "disconnect_hp,future_egc,future_breaker_a,future_breaker_setting_a,future_fuse_a,"
              "future_disconnect_a,future_disconnect_hp,basis,result\n"
              "25,300,34,6awg,\"3/4\"\"\",Nema 2,7.95,1.73,50,Nema 3,3awg,\"1\"\"\",65,"
              "8.23,1.79,25,8awg,90,,60,39.1,25,6awg,175,,125,74.75,50,"
              "\"NEC 2023: copper THHN/THWN-2 at 30C, 60C terminals, rigid conduit, pf 0.85, "
              "drop under 3%, inverse time breaker, dual element fuses\",ok\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// A condition column the built-in basis would leave unread refuses the run
// before anything is written; on the NEC basis the record's own value
// replaces the command line's (75 C here, P-101's figures in
// tests/unit/nec_schedule_test.cpp).
// A breaker's rating read with its article: 250 hp takes 302 A (Table
// 430.250); 250 % is 755 A, up to the standard 800 A, "an eight hundred";
// 50 hp's 65 A x 2.5 = 162.5 A, up to 175 A, "a one seventy-five".
TEST(NecReports, BreakerRatingReadWithItsArticle) {
    const auto r = run_binary("3\n250\n100\n3\n50\n100\nq\n", {"--code", "nec2023"});
    expect_pieces(r.out, {", an 800A breaker, and a Nema 6 starter.", ", a 175A breaker, and"},
                  "short form");
}

TEST(NecReports, ConditionColumnsNeedTheNecBasis) {
    const std::string list = "tag,hp,feet,Terminals\nP-101,25,300,75\n";
    const auto builtin = run_binary(list, {"--schedule", "-"});
    EXPECT_EQ(builtin.status, 2);
    EXPECT_EQ(builtin.out, "");
    EXPECT_EQ(builtin.err, "standard input:1: column 'Terminals' needs --code nec2023\n");

    const auto nec =
        run_binary(list, {"--schedule", "-", "--code", "nec2023", "--terminals", "60"});
    EXPECT_EQ(nec.status, 0) << nec.err;
    EXPECT_TRUE(
        nec.out.ends_with("\nP-101,25,300,75,34,8awg,\"3/4\"\"\",Nema 2,12.3,2.68,50,Nema 3,"
                          "4awg,\"1\"\"\",65,9.97,2.17,25,8awg,90,,60,39.1,25,6awg,175,,125,"
                          "74.75,50,\"NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, "
                          "rigid conduit, pf 0.85, drop under 3%, inverse time breaker, dual "
                          "element fuses\",ok\n"))
        << nec.out;

    const auto named =
        run_binary("hp,feet,FLA\n25,300,32.5\n", {"--schedule", "-", "--nameplate-column", "FLA"});
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.err, "motor460: option '--nameplate-column' needs --code nec2023\n"
                         "Try 'motor460 --help'.\n");
}

// The built-in basis by name is the program without arguments.
TEST(NecReports, BuiltinCodeIsTheDefault) {
    const std::string input = "2\n25\n300\n4\n100\n500\nq\n";
    const auto plain = run_binary(input);
    const auto named = run_binary(input, {"--code", "builtin"});
    EXPECT_EQ(named.out, plain.out);
    EXPECT_EQ(named.status, plain.status);
    EXPECT_EQ(plain.out.substr(0, motor460_test::menu.size()), motor460_test::menu);
}

// The help's line of an option, from its two blanks to the line end.
std::string help_line(const std::string& help, std::string_view option) {
    std::string start("\n  ");
    start.append(option).append(" ");
    const std::size_t at = help.find(start);
    if (at == std::string::npos) {
        return {};
    }
    return help.substr(at + 1, help.find('\n', at + 1) - at - 1);
}

// The help is written by hand: its line lists every row of the option's
// table, in their order, and ends in the default.
template <typename Rows>
void expect_every_row(const std::string& help, std::string_view option, const Rows& rows,
                      std::size_t default_row) {
    std::string values("  ");
    values.append(option).append(" ");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        values.append(i == 0 ? "" : "|").append(rows.at(i).name);
    }
    values.append(" ");
    std::string fallback("(");
    fallback.append(rows.at(default_row).name).append(")");
    const std::string line = help_line(help, option);
    EXPECT_TRUE(line.starts_with(values)) << line;
    EXPECT_TRUE(line.ends_with(fallback)) << line;
}

TEST(NecReports, HelpNamesEveryRowOfTheOptionTables) {
    const auto help = run_binary("", {"--help"});
    ASSERT_EQ(help.status, 0);
    const motor460::nec2023::options defaults;
    expect_every_row(help.out, "--terminals", motor460::nec2023::terminal_columns,
                     motor460::nec2023::index_of(defaults.terminals));
    expect_every_row(help.out, "--conduit", motor460::nec2023::conduit_kinds,
                     motor460::nec2023::index_of(defaults.conduit));
}

} // namespace
