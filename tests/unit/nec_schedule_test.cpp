// The schedule on the NEC basis in-process: the NEC column set, overloads
// beside nameplate currents, the outcomes of its own, and the replacement of
// an earlier run's columns with that set.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct run {
    int status;
    std::string out;
    std::string err;
};

run nec_schedule(std::string_view input, std::size_t block_size = 65536,
                 const motor460::nec2023::options& opts = {},
                 const motor460::schedule_columns& columns = {}) {
    motor460::nec_basis basis(opts);
    motor460::memory_input in(input, block_size);
    motor460::memory_output out;
    motor460::memory_output err;
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis, columns);
    return {status, out.text(), err.text()};
}

const std::string result_header =
    "fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,future_conductor,"
    "future_conduit,future_fla_a,future_vd_v,future_vd_pct,table_hp,egc,breaker_a,"
    "breaker_setting_a,fuse_a,disconnect_a,disconnect_hp,future_egc,future_breaker_a,"
    "future_breaker_setting_a,future_fuse_a,future_disconnect_a,future_disconnect_hp";

// What every record sized on the default options names in its basis column,
// quoted where the delimiter is a comma.
const std::string default_basis =
    "NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, rigid conduit, pf 0.85, drop under 3%, "
    "inverse time breaker, dual element fuses";
const std::string default_basis_quoted = "\"" + default_basis + "\"";

// The figures of each record are worked in tests/process/nec_reports_test.cpp
// for the same motors: 25 hp at 300 ft (future 50 hp), 7 hp as 7-1/2 at
// 100 ft (future 10 hp) and 450 hp at 10 ft. Each disconnect is rated at
// least the motor's own horsepower, 7 hp though sized as 7-1/2, and the
// future's at least the future's (430.109(A)(1)). Overloads: 32.5 A x 1.25 =
// 40.625 A (service factor 1.15); 10.4 A x 1.15 = 11.96 A (none); 500 A x 1.15
// = 575 A (1.0 is below 1.15); 580 A x 1.25 = 725 A. X-1's 590 A would need
// more than eight sets of 500 kcmil over 5000 ft (31.9 V on eight).
const std::string with_nameplates_in = "tag,hp,feet,nameplate_a,service_factor\n"
                                       "P-101,25,300,32.5,1.15\n"
                                       "F-7,7,100,10.4,\n"
                                       "K-9,450,10,500,1.0\n"
                                       "X-1,500,5000,580,1.15\n"
                                       "M-4,10,50,0,1.15\n";
const std::string with_nameplates_out =
    "tag,hp,feet,nameplate_a,service_factor," + result_header +
    ",overload_a,basis,result\n"
    "P-101,25,300,32.5,1.15,34,8awg,\"3/4\"\"\",Nema 2,12.3,2.68,50,Nema 3,4awg,\"1\"\"\",65,9.97,"
    "2.17,25,8awg,90,,60,39.1,25,6awg,175,,125,74.75,50,40.625," +
    default_basis_quoted +
    ",ok\n"
    "F-7,7,100,10.4,,11,14awg,\"1/2\"\"\",Nema 1,5.09,1.11,10,Nema 1,14awg,\"1/2\"\"\",14,6.48,"
    "1.41,7-1/2,14awg,30,,20,12.65,7,14awg,35,,25,16.1,10,11.96," +
    default_basis_quoted +
    ",ok\n"
    "K-9,450,10,500,1.0,515,2x400MCM,\"2x3\"\"\",Nema 7,0.248,0.0539,600,,,,,,,450,4/0awg,1600,,"
    "1000,592.25,450,,,,,,,575," +
    default_basis_quoted +
    ",future rating not in Table 430.250\n"
    "X-1,500,5000,580,1.15,,,,,,,,,,,,,,,,,,,,,,,,,,,725," +
    default_basis_quoted +
    ",conductor too large\n"
    "M-4,10,50,0,1.15,,,,,,,,,,,,,,,,,,,,,,,,,,,,,error: nameplate current not a positive "
    "number\n";

// Without a nameplate_a column a service_factor column is the user's own and
// no overload is written. Semicolons, so 7,5 is 7.5 hp, the 7-1/2 row itself
// (no raising): 11 A, 14 AWG, 1.7321 x 11 x 2.67346 x 0.01 = 0.5094 V,
// 0.1107 %; future 10 hp 0.6483 V, 0.1409 %. 0 hp is sized as 1/2 hp: 1.1 A,
// 0.05094 V, 0.01107 %; breaker 2.75 A -> 10 A (the smallest of 240.6(A)),
// fuses 1.925 A -> 3 A, EGC 14 AWG (up to 15 A), disconnect 1.265 A; its
// future is 2 hp: 3.4 A, 0.1574 V, 0.03422 %, breaker 8.5 -> 10, fuses 5.95
// -> 6, disconnect 3.91. 48 hp is sized as the 50 hp row, 65 A: 81.25 A
// needs 4 AWG (85 A), Ze 0.31 x 0.85 + 0.06 x 0.52678 = 0.29511, 1.7321 x
// 65 x 0.29511 x 0.01 = 0.3322 V, 0.07223 %; 3 x 0.0824 + 0.0507 = 0.2979
// in2 needs 1"; breaker 162.5 -> 175 (EGC 6 AWG, up to 200 A), fuses 113.75
// -> 125, disconnect 74.75. Its future steps from that row, not from 48 hp:
// 100 hp, 124 A, 155 A needs 2/0 (175 A; 1/0 150 A), Ze 0.10 x 0.85 + 0.054
// x 0.52678 = 0.11345, 1.7321 x 124 x 0.11345 x 0.01 = 0.2437 V, 0.05297 %;
// 3 x 0.2223 + 0.0973 = 0.7642 in2 needs 1-1/2" (1-1/4" holds 0.610);
// breaker 310 -> 350 (EGC 3 AWG, up to 400 A), fuses 217 -> 225,
// disconnect 142.6. The disconnects are rated at least the motors' own 7.5,
// 0 and 48 hp and the futures' 10, 2 and 100 hp. The figures go back with
// the list's decimal commas; the user's own 1.15 and the basis' words stay
// as written.
const std::string semicolons_in = "tag;HP;Feet;service_factor\r\n"
                                  "A;7,5;10;1.15\r\n"
                                  "\r\n"
                                  "B;0;10;\r\n"
                                  "C;48;10;\r\n";
const std::string semicolons_out =
    "tag;HP;Feet;service_factor;fla_a;conductor;conduit;starter;vd_v;vd_pct;future_hp;"
    "future_starter;future_conductor;future_conduit;future_fla_a;future_vd_v;future_vd_pct;"
    "table_hp;egc;breaker_a;breaker_setting_a;fuse_a;disconnect_a;disconnect_hp;future_egc;"
    "future_breaker_a;future_breaker_setting_a;future_fuse_a;future_disconnect_a;"
    "future_disconnect_hp;basis;result\r\n"
    "A;7,5;10;1.15;11;14awg;\"1/2\"\"\";Nema 1;0,509;0,111;10;Nema 1;14awg;\"1/2\"\"\";14;0,648;"
    "0,141;7-1/2;14awg;30;;20;12,65;7,5;14awg;35;;25;16,1;10;" +
    default_basis +
    ";ok\r\n"
    "\r\n"
    "B;0;10;;1,1;14awg;\"1/2\"\"\";Nema 00;0,0509;0,0111;2;Nema 00;14awg;\"1/2\"\"\";3,4;0,157;"
    "0,0342;1/2;14awg;10;;3;1,265;0;14awg;10;;6;3,91;2;" +
    default_basis +
    ";ok\r\n"
    "C;48;10;;65;4awg;\"1\"\"\";Nema 3;0,332;0,0722;100;Nema 4;2/0awg;\"1-1/2\"\"\";124;0,244;"
    "0,053;50;6awg;175;;125;74,75;48;3awg;350;;225;142,6;100;" +
    default_basis + ";ok\r\n";

TEST(NecSchedule, ColumnsAndOutcomesWorkedByHand) {
    struct worked {
        const char* name;
        const std::string& in;
        const std::string& out;
        int status;
        std::string_view err;
    };
    const worked cases[] = {
        {"nameplate currents", with_nameplates_in, with_nameplates_out, 1,
         "motor460: list.csv: 1 of 5 records not sized; the first, line 6: nameplate current not "
         "a positive number\n"},
        {"semicolons, no nameplate currents", semicolons_in, semicolons_out, 0, ""},
    };
    for (const worked& c : cases) {
        for (const std::size_t block : {std::size_t{65536}, std::size_t{1}}) {
            const run r = nec_schedule(c.in, block);
            EXPECT_EQ(r.out, c.out) << c.name;
            EXPECT_EQ(r.err, c.err) << c.name;
            EXPECT_EQ(r.status, c.status) << c.name;
        }
    }
}

// The NEC column set of an earlier run is replaced whole, as the built-in
// one is.
TEST(NecSchedule, OwnOutputGivesTheSameOutput) {
    for (const std::string* in : {&with_nameplates_in, &semicolons_in}) {
        const run first = nec_schedule(*in);
        const run again = nec_schedule(first.out);
        EXPECT_EQ(again.status, first.status);
        EXPECT_EQ(again.out, first.out);
    }
}

TEST(NecSchedule, HeadersItRefuses) {
    struct refused {
        std::string in;
        std::string err;
    };
    const std::vector<refused> cases{
        {"hp,feet,nameplate_a,Nameplate_A\n5,100,7,7\n",
         "list.csv:1: more than one nameplate current column (nameplate_a, nameplate, nameplate "
         "fla, nameplate current or fla)\n"},
        {"hp,feet,service_factor,nameplate_a, service_factor\n5,100,1,7,1\n",
         "list.csv:1: more than one service factor column (service_factor or sf)\n"},
        {"hp,feet,overload_a,nameplate_a\n5,100,,7\n",
         "list.csv:1: column 'overload_a' would be overwritten by a result column; rename it\n"},
    };
    for (const refused& c : cases) {
        const run r = nec_schedule(c.in);
        EXPECT_EQ(r.status, 2) << c.in;
        EXPECT_EQ(r.out, "") << c.in;
        EXPECT_EQ(r.err, c.err) << c.in;
    }
}

// The built-in set is no complete NEC set: its columns are then the user's
// and are not overwritten.
TEST(NecSchedule, BuiltinOutputIsNoNecRun) {
    const std::string in = "hp,feet\n25,300\n";
    motor460::memory_input builtin_in(in);
    motor460::memory_output builtin_out;
    motor460::memory_output err;
    motor460::builtin_basis builtin;
    ASSERT_EQ(motor460::run_schedule(builtin_in, "list.csv", builtin_out, err, builtin), 0);
    const run r = nec_schedule(builtin_out.text());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "list.csv:1: column 'fla_a' would be overwritten by a result column; rename it\n");
}

// Conditions per record, by the settings' own words. The figures of 25 hp
// at 300 ft:
// - on the defaults as P-101's above;
// - at 60 C as in tests/process/nec_reports_test.cpp (6 AWG, 7.954 V; future
//   3 AWG, 8.227 V);
// - in EMT the steel column of Table 9 as in rigid conduit, and the fill of
//   3 x 0.0366 + 0.0366 = 0.1464 in2 over 1/2 EMT's 0.1220, within 3/4's
//   0.2130; future 3 x 0.0824 + 0.0507 = 0.2979 in2 within 1" EMT's 0.3460:
//   the rigid conduit's figures;
// - in PVC at 60 C, pf 1, 5 %: the minimum as in nec_reports_test (6 AWG in
//   3/4", 8.657 V, 1.882 %); future 81.25 A needs 3 AWG (85 A at 60 C),
//   Ze = R = 0.25, 1.7321 x 65 x 0.25 x 0.3 = 8.444 V, 1.836 %; fill
//   3 x 0.0973 + 0.0507 (6 AWG for 175 A) = 0.3426 in2 over 1" PVC's 0.3330,
//   within 1-1/4"'s 0.5810;
// - with a 2 % limit: 8 AWG's 2.68 % is over it, 6 AWG's 7.954 V (1.729 %)
//   is not; the EGC grows by 250.122(B) to 8 AWG x 26240 / 16510 = 26240 cmil,
//   6 AWG; fill 4 x 0.0507 = 0.2028 in2 within 3/4"'s 0.2200. Future 4 AWG's
//   2.17 % is over it; 3 AWG: Ze = 0.25 x 0.85 + 0.059 x 0.52678 = 0.24358,
//   8.227 V, 1.788 %; EGC 6 AWG x 52620 / 41740 = 33080 cmil, 4 AWG (41740);
//   fill 3 x 0.0973 + 0.0824 = 0.3743 in2 over 1" RMC's 0.3550, within
//   1-1/4"'s 0.6100.
const std::string at_defaults = "34,8awg,\"3/4\"\"\",Nema 2,12.3,2.68,50,Nema 3,4awg,\"1\"\"\",65,"
                                "9.97,2.17,25,8awg,90,,60,39.1,25,6awg,175,,125,74.75,50";
const std::string at_60c = "34,6awg,\"3/4\"\"\",Nema 2,7.95,1.73,50,Nema 3,3awg,\"1\"\"\",65,8.23,"
                           "1.79,25,8awg,90,,60,39.1,25,6awg,175,,125,74.75,50";
const std::string in_pvc_60c = "34,6awg,\"3/4\"\"\",Nema 2,8.66,1.88,50,Nema 3,3awg,\"1-1/4\"\"\","
                               "65,8.44,1.84,25,8awg,90,,60,39.1,25,6awg,175,,125,74.75,50";
const std::string under_2_pct = "34,6awg,\"3/4\"\"\",Nema 2,7.95,1.73,50,Nema 3,3awg,\"1-1/4\"\"\","
                                "65,8.23,1.79,25,6awg,90,,60,39.1,25,4awg,175,,125,74.75,50";
const std::string basis_60c =
    "\"NEC 2023: copper THHN/THWN-2 at 30C, 60C terminals, rigid conduit, pf 0.85, drop under 3%, "
    "inverse time breaker, dual element fuses\"";
const std::string basis_emt = "\"NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, EMT, pf 0.85, "
                              "drop under 3%, inverse time breaker, dual element fuses\"";
const std::string basis_pvc = "\"NEC 2023: copper THHN/THWN-2 at 30C, 60C terminals, PVC conduit, "
                              "pf 1, drop under 5%, inverse time breaker, dual element fuses\"";
const std::string basis_2_pct =
    "\"NEC 2023: copper THHN/THWN-2 at 30C, 75C terminals, rigid conduit, pf 0.85, drop under 2%, "
    "inverse time breaker, dual element fuses\"";
// A record refused: the 28 columns without overloads, all empty but the
// last (quoted: the reasons hold commas).
std::string refused_with(std::string_view why) {
    return std::string(27, ',') + std::string(why);
}
const std::string conditions_header =
    "tag,hp,feet,Raceway,terminals,PF,Max Drop," + result_header + ",basis,result\n";

TEST(NecSchedule, ConditionsPerRecord) {
    const std::string in = "tag,hp,feet,Raceway,terminals,PF,Max Drop\n"
                           "A,25,300,,,,\n"
                           "B,25,300,,60,,\n"
                           "C,25,300,pvc,60,1,5\n"
                           "D,25,300,emt,,,\n"
                           "E,25,300,steel,,,\n"
                           "F,25,300,,,,2\n"
                           "G,25,300, pvc ,60 ,1,5\n"
                           "H,25,300, ,,1.5,\n"
                           "I,25,300, , , , \n";
    const std::string out =
        conditions_header + //
        "A,25,300,,,,," + at_defaults + "," + default_basis_quoted + ",ok\n" + "B,25,300,,60,,," +
        at_60c + "," + basis_60c + ",ok\n" + "C,25,300,pvc,60,1,5," + in_pvc_60c + "," + basis_pvc +
        ",ok\n" + "D,25,300,emt,,,," + at_defaults + "," + basis_emt + ",ok\n" +
        "E,25,300,steel,,,," +
        refused_with("\"error: column 'raceway' takes rmc, emt, pvc, imc or pvc80, not 'steel'\"") +
        "\n" + "F,25,300,,,,2," + under_2_pct + "," + basis_2_pct + ",ok\n" +
        "G,25,300, pvc ,60 ,1,5," + in_pvc_60c + "," + basis_pvc + ",ok\n" + "H,25,300, ,,1.5,," +
        refused_with("\"error: column 'pf' takes a number from 0.5 to 1, not '1.5'\"") + "\n" +
        "I,25,300, , , , ," + at_defaults + "," + default_basis_quoted + ",ok\n";
    for (const std::size_t block : {std::size_t{65536}, std::size_t{1}}) {
        const run r = nec_schedule(in, block);
        EXPECT_EQ(r.out, out);
        EXPECT_EQ(r.err, "motor460: list.csv: 2 of 9 records not sized; the first, line 6: column "
                         "'raceway' takes rmc, emt, pvc, imc or pvc80, not 'steel'\n");
        EXPECT_EQ(r.status, 1);
    }
}

// The same words in another column are another set of conditions: a PVC
// raceway read once does not make a power factor of "pvc" one.
TEST(NecSchedule, EachCellIsReadInItsOwnColumn) {
    const run r = nec_schedule("hp,feet,raceway,pf\n10,100,pvc,\n10,100,,pvc\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "motor460: list.csv: 1 of 2 records not sized; the first, line 3: column "
                     "'pf' takes a number from 0.5 to 1, not 'pvc'\n");
    const std::string_view second = std::string_view(r.out).substr(r.out.rfind("10,100,,pvc"));
    EXPECT_EQ(second, "10,100,,pvc," +
                          refused_with("\"error: column 'pf' takes a number from 0.5 to 1, "
                                       "not 'pvc'\"") +
                          "\n");
}

// A blank cell takes the command line's value, a written one replaces it.
TEST(NecSchedule, BlankConditionsTakeTheCommandLines) {
    motor460::nec2023::options sixty;
    sixty.terminals = motor460::nec2023::terminal_rating::c60;
    const run r = nec_schedule("hp,feet,terminals\n25,300,\n25,300,75\n", 65536, sixty);
    EXPECT_EQ(r.out, "hp,feet,terminals," + result_header + ",basis,result\n25,300,," + at_60c +
                         "," + basis_60c + ",ok\n25,300,75," + at_defaults + "," +
                         default_basis_quoted + ",ok\n");
    EXPECT_EQ(r.status, 0);
}

// More distinct sets of conditions than the basis keeps: each record is
// still sized on its own. The basis column names each record's power factor.
TEST(NecSchedule, ManyDistinctConditions) {
    std::string in = "hp,feet,pf\n";
    std::vector<std::string> pfs;
    for (int round = 0; round < 3; ++round) {
        for (int hundredths = 61; hundredths < 100; hundredths += 2) {
            pfs.push_back("0." + std::to_string(hundredths));
            in += "25,300," + pfs.back() + "\n";
        }
    }
    const run r = nec_schedule(in);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string_view rows = r.out;
    rows.remove_prefix(rows.find('\n') + 1);
    for (const std::string& pf : pfs) {
        const std::string_view row = rows.substr(0, rows.find('\n'));
        rows.remove_prefix(row.size() + 1);
        EXPECT_TRUE(row.ends_with(", pf " + pf +
                                  ", drop under 3%, inverse time breaker, dual element fuses\",ok"))
            << row;
    }
    EXPECT_TRUE(rows.empty());
}

// A blank nameplate is one not known: sized, no overloads, no error. F-7's
// figures as above.
TEST(NecSchedule, BlankNameplate) {
    const std::string f7 = "11,14awg,\"1/2\"\"\",Nema 1,5.09,1.11,10,Nema 1,14awg,\"1/2\"\"\",14,"
                           "6.48,1.41,7-1/2,14awg,30,,20,12.65,7,14awg,35,,25,16.1,10";
    const run r = nec_schedule("tag,hp,feet,nameplate_a,service_factor\n"
                               "F-7,7,100,,1.15\n"
                               "F-8,7,100,  ,\n"
                               "F-9,7,100,10.4,\n"
                               "F-10,7,100,x,\n");
    EXPECT_EQ(r.out, "tag,hp,feet,nameplate_a,service_factor," + result_header +
                         ",overload_a,basis,result\n"
                         "F-7,7,100,,1.15," +
                         f7 + ",," + default_basis_quoted +
                         ",ok\n"
                         "F-8,7,100,  ,," +
                         f7 + ",," + default_basis_quoted +
                         ",ok\n"
                         "F-9,7,100,10.4,," +
                         f7 + ",11.96," + default_basis_quoted +
                         ",ok\n"
                         "F-10,7,100,x,," +
                         std::string(28, ',') + "error: nameplate current not a positive number\n");
    EXPECT_EQ(r.status, 1);
}

// The names users write for the nameplate and the service factor, in any
// case and with spaces, underscores or hyphens alike; or the names given
// on the command line. 32.5 A x 1.25 = 40.625 A with a service factor of
// 1.15; x 1.15 = 37.375 A without one.
TEST(NecSchedule, NameplateAndServiceFactorHeaders) {
    const std::array<motor460::named_column, 2> motor_fla{
        {{"--nameplate-column", "Motor FLA"}, {"--sf-column", "S.F."}}};
    const struct {
        std::string header;
        motor460::schedule_columns columns;
        std::string overload;
    } cases[] = {
        {"Nameplate FLA,Service Factor", {}, "40.625"},
        {"Nameplate-A,SERVICE-FACTOR", {}, "40.625"},
        {"nameplate current,SF", {}, "40.625"},
        {" FLA , sf ", {}, "40.625"},
        {"Nameplate,service factor", {}, "40.625"},
        {"Motor FLA,S.F.", {{}, {}, motor_fla}, "40.625"},
        {"Motor FLA,SF", {{}, {}, std::span(motor_fla).first(1)}, "40.625"},
        // A name given replaces the built-in ones: this nameplate_a is the
        // user's own, and there is no service factor.
        {"Motor FLA,nameplate_a", {{}, {}, std::span(motor_fla).first(1)}, "37.375"},
        {"fla,Service Factors", {}, "37.375"},
    };
    for (const auto& c : cases) {
        const run r =
            nec_schedule("hp,feet," + c.header + "\n25,300,32.5,1.15\n", 65536, {}, c.columns);
        EXPECT_EQ(r.status, 0) << c.header << r.err;
        std::string out = "hp,feet,";
        out.append(c.header).append(",").append(result_header);
        out.append(",overload_a,basis,result\n25,300,32.5,1.15,").append(at_defaults);
        out.append(",").append(c.overload).append(",").append(default_basis_quoted);
        out.append(",ok\n");
        EXPECT_EQ(r.out, out) << c.header;
    }
}

// Two columns of one meaning, or a name given that no column has, refuse
// the run before anything is written.
TEST(NecSchedule, ColumnsOfOneMeaning) {
    const std::array<motor460::named_column, 1> motor_fla{{{"--nameplate-column", "Motor FLA"}}};
    const struct {
        std::string header;
        motor460::schedule_columns columns;
        std::string err;
    } cases[] = {
        {"hp,feet,nameplate_a,FLA",
         {},
         "list.csv:1: more than one nameplate current column (nameplate_a, nameplate, nameplate "
         "fla, nameplate current or fla)\n"},
        {"hp,feet,Service Factor,sf",
         {},
         "list.csv:1: more than one service factor column (service_factor or sf)\n"},
        {"hp,feet,raceway,Raceway",
         {},
         "list.csv:1: more than one raceway column (raceway, conduit type or raceway type)\n"},
        {"hp,feet,max drop,MAX-DROP",
         {},
         "list.csv:1: more than one drop limit column (max_drop, max drop, voltage drop limit or "
         "drop limit)\n"},
        {"hp,feet,Ambient (C),temperature",
         {},
         "list.csv:1: more than one ambient temperature column (ambient, ambient temperature, "
         "ambient temp, temperature or temp)\n"},
        {"hp,feet,motor fla,Motor_FLA",
         {{}, {}, motor_fla},
         "list.csv:1: more than one nameplate current column 'Motor FLA' (--nameplate-column)\n"},
        {"hp,feet,nameplate_a",
         {{}, {}, motor_fla},
         "list.csv:1: no nameplate current column 'Motor FLA' (--nameplate-column)\n"},
        {"Motor_HP,motor-hp,feet",
         {"motor hp", {}, {}},
         "list.csv:1: more than one horsepower column 'motor hp' (--hp-column)\n"},
    };
    for (const auto& c : cases) {
        const run r = nec_schedule(c.header + "\n5,100,1,1\n", 65536, {}, c.columns);
        EXPECT_EQ(r.status, 2) << c.header;
        EXPECT_EQ(r.out, "") << c.header;
        EXPECT_EQ(r.err, c.err) << c.header;
    }
}

// A file sized on the NEC basis before the basis column, or before the
// breaker's setting and the disconnect's horsepower had columns, is sized
// again whole. F-7's figures as above.
TEST(NecSchedule, FileSizedBeforeColumnsWereAdded) {
    const std::string before_setting_and_hp =
        "fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,future_conductor,"
        "future_conduit,future_fla_a,future_vd_v,future_vd_pct,table_hp,egc,breaker_a,fuse_a,"
        "disconnect_a,future_egc,future_breaker_a,future_fuse_a,future_disconnect_a";
    const std::string sized = "tag,hp,feet," + result_header +
                              ",basis,result\n"
                              "F-7,7,100,11,14awg,\"1/2\"\"\",Nema 1,5.09,1.11,10,Nema 1,14awg,"
                              "\"1/2\"\"\",14,6.48,1.41,7-1/2,14awg,30,,20,12.65,7,14awg,35,,25,"
                              "16.1,10," +
                              default_basis_quoted + ",ok\n";
    // The earlier figures, empty (26 or 22 columns, and the basis), then an
    // old result.
    const std::string earlier[] = {
        "tag,hp,feet," + result_header + ",result\nF-7,7,100," + std::string(26, ',') + "old\n",
        "tag,hp,feet," + before_setting_and_hp + ",result\nF-7,7,100," + std::string(22, ',') +
            "old\n",
        "tag,hp,feet," + before_setting_and_hp + ",basis,result\nF-7,7,100," +
            std::string(23, ',') + "old\n",
    };
    for (const std::string& in : earlier) {
        const run r = nec_schedule(in);
        EXPECT_EQ(r.status, 0) << in << r.err;
        EXPECT_EQ(r.out, sized) << in;
    }
}

} // namespace
