// --feeder through the built program: its statuses and where its texts go.
#include "run_binary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using motor460_test::run_binary;
using motor460_test::stdout_to;

const std::vector<std::string> feeder_args{"--code", "nec2023", "--feeder", "50", "-"};

TEST(FeederCommand, Statuses) {
    // 25 hp and 10 hp: breaker 90 + 14 = 104 A, rounded down to 100 A.
    const auto sized = run_binary("tag,hp,feet\nM-25,25,300\n,10,200\n", feeder_args);
    EXPECT_EQ(sized.status, 0);
    EXPECT_EQ(sized.err, "");
    EXPECT_NE(sized.out.find("\nBreaker: 104 A down to the standard 100 A, never up [240.6(A)]\n"),
              std::string::npos)
        << sized.out;
    EXPECT_EQ(sized.out.find_first_of("\r\a"), std::string::npos);

    const auto bad = run_binary("hp,feet\n25,300\nten,200\n", feeder_args);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "standard input:3: error: horsepower not a number\n"
                       "standard input: the feeder is not sized: 1 motor cannot be used\n");

    // The schedule's column options and header reading, as --schedule's: a
    // nameplate current named by --nameplate-column is read, and refused.
    std::vector<std::string> named = feeder_args;
    named.insert(named.end(),
                 {"--hp-column", "Motor", "--feet-column", "Run", "--nameplate-column", "Plate A"});
    const auto plate = run_binary("Motor,Run,Plate A\n25,300,34\n10,200,x\n", named);
    EXPECT_EQ(plate.status, 1);
    EXPECT_EQ(plate.err, "standard input: hp from 'Motor', feet from 'Run', nameplate_a from "
                         "'Plate A'\n"
                         "standard input:3: error: nameplate current not a positive number\n"
                         "standard input: the feeder is not sized: 1 motor cannot be used\n");
    const auto empty = run_binary("", feeder_args);
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "standard input: the file is empty\n");

    const auto missing =
        run_binary("", {"--code", "nec2023", "--feeder", "50", "/nonexistent/list.csv"});
    EXPECT_EQ(missing.status, 2);
    // The system's reason, whatever its words.
    EXPECT_TRUE(missing.err.starts_with("/nonexistent/list.csv: ")) << missing.err;

    const auto usage = run_binary("", {"--feeder", "50", "-"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err,
              "motor460: option '--feeder' needs --code nec2023\nTry 'motor460 --help'.\n");

    const auto full = run_binary("hp,feet\n25,300\n", feeder_args, stdout_to::refusing);
    EXPECT_EQ(full.status, 2);
    EXPECT_TRUE(full.err.starts_with("standard output: ")) << full.err;
}

// Cells of a CSV row without quotes, as the table's figures are written.
std::vector<std::string> cells_of(const std::string& row) {
    std::vector<std::string> cells(1);
    for (const char c : row) {
        if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST(FeederCommand, ThePlantsFeedersAsATable) {
    // Three motor control centers at 10 ft and the main over 10 ft, the
    // branches at 50 ft: every drop small. Table 430.250: 25 hp 34 A, 10 hp
    // 14 A, 50 hp 65 A, 5 hp 7.6 A, 100 hp 124 A. Branch breakers at 250 %,
    // up: 90, 35, 175, 20, 350 A; dual element fuses at 175 %, up: 60, 25,
    // 125, 15, 225 A. 10 kVA at 480 V: 10000 / 831.3844 = 12.028 A; 45 kVA
    // 54.127 A.
    const std::string plant = "tag,hp,feet,mcc,feeder feet,load_a,load_kva,continuous\n"
                              "P-1,25,50,MCC-1,10,,,\n"
                              "P-2,10,50,MCC-1,,,,\n"
                              "H-1,,,MCC-1,,20,,yes\n"
                              "L-1,,,MCC-1,,10,,no\n"
                              "P-3,50,50,MCC-2,10,,,\n"
                              "P-4,50,50,MCC-2,10,,,\n"
                              "P-5,5,50,MCC-3,10,,,\n"
                              "T-1,,,MCC-3,,,10,\n"
                              "P-6,100,50,,,,,\n"
                              "LT-1,,,,,,45,no\n";
    std::vector<std::string> args = {"--code", "nec2023", "--feeder", "10", "-", "--format", "csv"};
    const auto r = run_binary(plant, args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "standard input: feeder from 'mcc'\n");
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < r.out.size()) {
        const std::size_t end = r.out.find('\n', start);
        rows.push_back(cells_of(r.out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(rows.size(), 5U) << r.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{
                           "feeder", "feet", "motors", "other_loads", "ampacity_a", "conductor",
                           "conduit", "egc", "breaker_a", "fuse_a", "floor_a", "vd_v", "vd_pct",
                           "largest_total_pct", "largest_total_to", "mcc_bus_a", "result"}));
    struct want {
        const char* feeder;
        const char* motors;
        const char* loads;
        const char* ampacity;
        const char* conductor; // empty: not checked
        const char* breaker;
        const char* fuses;
        const char* floor;
        const char* bus;
    };
    const std::vector<want> expected{
        // 430.24: 125 % of 34 + 14 + 10 + 125 % of 20 = 91.5 A: 3awg (100 A).
        // 430.63: 90 + 14 + 30 = 134 -> 125; 60 + 14 + 30 = 104 -> 100.
        // 215.3: 10 + 56.5 + 25 = 91.5 -> 100. Bus: 600 A for 125 A.
        {"MCC-1", "2", "2", "91.5", "3awg", "125", "100", "100", "600"},
        // 125 % of 65 + 65 = 146.25 A: 1/0 (150 A; 1awg 130). 430.62(A):
        // 175 + 65 = 240 -> 225; 125 + 65 = 190 -> 175. No other loads.
        {"MCC-2", "2", "0", "146.25", "1/0awg", "225", "175", "", "600"},
        // 125 % of 7.6 + 125 % of 12.028 = 9.5 + 15.035 = 24.535 A.
        // 20 + 12.028 = 32.028 -> 30; 15 + 12.028 = 27.028 -> 25; floor 25.
        {"MCC-3", "1", "1", "24.535", "", "30", "25", "25", "600"},
        // Every motor: 309.6 A, the largest 124 A: 155 + 185.6 = 340.6 A;
        // noncontinuous 10 + 54.127 = 64.127 A, continuous 20 + 12.028 =
        // 32.028 A at 125 % = 40.035 A: 444.762 A. 430.63: the 100 hp's 350
        // + 185.6 + 96.155 = 631.755 -> 600; 225 + 185.6 + 96.155 =
        // 506.755 -> 500. 215.3: 444.762 -> 450.
        {"main", "6", "4", "444.762", "", "600", "500", "450", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const want& w = expected[i];
        const std::vector<std::string>& row = rows[i + 1];
        ASSERT_EQ(row.size(), 17U) << r.out;
        EXPECT_EQ(row[0], w.feeder);
        EXPECT_EQ(row[1], "10") << w.feeder;
        EXPECT_EQ(row[2], w.motors) << w.feeder;
        EXPECT_EQ(row[3], w.loads) << w.feeder;
        EXPECT_EQ(row[4], w.ampacity) << w.feeder;
        if (*w.conductor != '\0') {
            EXPECT_EQ(row[5], w.conductor) << w.feeder;
        }
        EXPECT_EQ(row[8], w.breaker) << w.feeder;
        EXPECT_EQ(row[9], w.fuses) << w.feeder;
        EXPECT_EQ(row[10], w.floor) << w.feeder;
        EXPECT_EQ(row[15], w.bus) << w.feeder;
        EXPECT_EQ(row[16], "ok") << w.feeder;
    }

    // The text names each feeder, the main last.
    args.resize(5);
    const auto text = run_binary(plant, args);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("Feeder MCC-1 of 2 motors and 2 other loads at 10 ft "
                                     "[NEC 2023]\n"))
        << text.out;
    for (const char* heading :
         {"\nFeeder MCC-2 of 2 motors at 10 ft [NEC 2023]\n",
          "\nFeeder MCC-3 of 1 motor and 1 other load at 10 ft [NEC 2023]\n",
          "\nMain feeder of 6 motors and 4 other loads at 10 ft, through 3 feeders [NEC 2023]\n",
          "\nT-1 (line 9): 10 kVA x 1000 / (1.73205 x 480 V) = 12.028 A, continuous "
          "[220.5(A)]\n"}) {
        EXPECT_NE(text.out.find(heading), std::string::npos) << heading << text.out;
    }
    EXPECT_LT(text.out.find("Feeder MCC-3"), text.out.find("Main feeder"));
}

TEST(FeederCommand, TooLargeGivesTheAmpacityItNeeds) {
    // Six 500 hp, 590 A each: 125 % of 590 + 5 x 590 = 3687.5 A, beyond
    // eight sets of 500 kcmil (3040 A).
    std::string list = "hp,feet\n";
    for (int i = 0; i < 6; ++i) {
        list += "500,100\n";
    }
    const auto r = run_binary(list, {"--code", "nec2023", "--feeder", "100", "-", "--format=csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\nmain,100,6,0,3687.5,,,,"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with(",conductor too large\n")) << r.out;
}

TEST(ScheduleCommand, OtherLoadsKeptWithTheirResult) {
    const auto r = run_binary("tag,hp,feet,load_kva\nM-1,25,300,\nT-1,,,45\n",
                              {"--code", "nec2023", "--schedule", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nT-1,,,45,"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with(",other load\n")) << r.out;
    const auto both =
        run_binary("hp,feet,load_a\n25,300,20\n", {"--code", "nec2023", "--schedule", "-"});
    EXPECT_EQ(both.status, 1);
    EXPECT_TRUE(
        both.out.ends_with(",\"error: a record is a motor (hp) or another load, not both\"\n"))
        << both.out;
}

TEST(FeederCommand, LoadsAndLengthsThroughTheProgram) {
    struct plant_case {
        const char* name;
        const char* list;
        int status;
        const char* out; // a piece of standard output
        const char* err; // standard error, whole
    };
    const std::vector<plant_case> cases{
        // 12 kW at pf 0.8 is 15 kVA: 15000 / 831.3844 = 18.042 A. 430.24 for a
        // 25 hp (34 A): 42.5 + 125 % of 18.042 = 42.5 + 22.5525 = 65.0525 A.
        {"kW", "hp,feet,load_kw,pf\n25,100,,\n,,12,0.8\n", 0,
         "125 % of 34 A + 0 A of the others + 125 % of 18.042 A continuous = 65.0525 A [430.24]\n",
         ""},
        // 1 hp (2.1 A) and 100 A continuous: floor 2.625 + 125 = 127.625 ->
        // 150 A; ceilings 10 + 100 = 110 A and 6 + 100 = 106 -> 100 A.
        {"floor above", "hp,feet,load_a\n1,100,\n,,100\n", 0, ",110,100,150,", ""},
        {"no length", "hp,feet,mcc\n25,100,MCC-1\n", 1, "",
         "standard input: feeder from 'mcc'\n"
         "standard input: error: feeder 'MCC-1' has no length: give feeder_feet on one of its "
         "records\n"},
        {"neither", "hp,feet,load_a\n25,100,\n,,\n,100,\n", 1, "",
         "standard input:4: error: horsepower missing\n"
         "standard input: the feeder is not sized: 1 motor cannot be used\n"},
    };
    for (const plant_case& c : cases) {
        std::vector<std::string> args{"--code", "nec2023", "--feeder", "50", "-"};
        if (std::string_view(c.name) == "floor above") {
            args.insert(args.end(), {"--format", "csv"});
        }
        const auto r = run_binary(c.list, args);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
}

} // namespace
