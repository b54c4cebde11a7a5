// The schedule on the NEC basis in-process: the NEC column set, overloads
// beside nameplate currents, the outcomes of its own, and the replacement of
// an earlier run's columns with that set.
#include "basis/builtin/builtin_basis.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct run {
    int status;
    std::string out;
    std::string err;
};

run nec_schedule(std::string_view input, std::size_t block_size = 65536) {
    motor460::nec_basis basis({});
    motor460::memory_input in(input, block_size);
    motor460::memory_output out;
    motor460::memory_output err;
    const int status = motor460::run_schedule(in, "list.csv", out, err, basis);
    return {status, out.text(), err.text()};
}

const std::string result_header =
    "fla_a,conductor,conduit,starter,vd_v,vd_pct,future_hp,future_starter,future_conductor,"
    "future_conduit,future_fla_a,future_vd_v,future_vd_pct,table_hp,egc,breaker_a,fuse_a,"
    "disconnect_a,future_egc,future_breaker_a,future_fuse_a,future_disconnect_a";

// What every record sized on the default options names in its basis column,
// quoted where the delimiter is a comma.
const std::string default_basis = "NEC 2023: 75C terminals, rigid conduit, pf 0.85, drop under 3%";
const std::string default_basis_quoted = "\"" + default_basis + "\"";

// The figures of each record are worked in tests/process/nec_reports_test.cpp
// for the same motors: 25 hp at 300 ft (future 50 hp), 7 hp as 7-1/2 at
// 100 ft (future 10 hp) and 450 hp at 10 ft. Overloads: 32.5 A x 1.25 =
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
    "2.17,25,8awg,90,60,39.1,6awg,175,125,74.75,40.625," +
    default_basis_quoted +
    ",ok\n"
    "F-7,7,100,10.4,,11,14awg,\"1/2\"\"\",Nema 1,5.09,1.11,10,Nema 1,14awg,\"1/2\"\"\",14,6.48,"
    "1.41,7-1/2,14awg,30,20,12.65,14awg,35,25,16.1,11.96," +
    default_basis_quoted +
    ",ok\n"
    "K-9,450,10,500,1.0,515,2x400MCM,\"2x3\"\"\",Nema 7,0.248,0.0539,600,,,,,,,450,4/0awg,1600,"
    "1000,592.25,,,,,575," +
    default_basis_quoted +
    ",future rating not in Table 430.250\n"
    "X-1,500,5000,580,1.15,,,,,,,,,,,,,,,,,,,,,,,725," +
    default_basis_quoted +
    ",conductor too large\n"
    "M-4,10,50,0,1.15,,,,,,,,,,,,,,,,,,,,,,,,,error: nameplate current not a positive number\n";

// Without a nameplate_a column a service_factor column is the user's own and
// no overload is written. Semicolons, so 7,5 is 7.5 hp, the 7-1/2 row itself
// (no raising): 11 A, 14 AWG, 1.7321 x 11 x 2.67346 x 0.01 = 0.5094 V,
// 0.1107 %; future 10 hp 0.6483 V, 0.1409 %. 0 hp is sized as 1/2 hp: 1.1 A,
// 0.05094 V, 0.01107 %; breaker 2.75 A -> 10 A (the smallest of 240.6(A)),
// fuses 1.925 A -> 3 A, EGC 14 AWG (up to 15 A), disconnect 1.265 A; its
// future is 2 hp: 3.4 A, 0.1574 V, 0.03422 %, breaker 8.5 -> 10, fuses 5.95
// -> 6, disconnect 3.91.
const std::string semicolons_in = "tag;HP;Feet;service_factor\r\n"
                                  "A;7,5;10;1.15\r\n"
                                  "\r\n"
                                  "B;0;10;\r\n";
const std::string semicolons_out =
    "tag;HP;Feet;service_factor;fla_a;conductor;conduit;starter;vd_v;vd_pct;future_hp;"
    "future_starter;future_conductor;future_conduit;future_fla_a;future_vd_v;future_vd_pct;"
    "table_hp;egc;breaker_a;fuse_a;disconnect_a;future_egc;future_breaker_a;future_fuse_a;"
    "future_disconnect_a;basis;result\r\n"
    "A;7,5;10;1.15;11;14awg;\"1/2\"\"\";Nema 1;0.509;0.111;10;Nema 1;14awg;\"1/2\"\"\";14;0.648;"
    "0.141;7-1/2;14awg;30;20;12.65;14awg;35;25;16.1;" +
    default_basis +
    ";ok\r\n"
    "\r\n"
    "B;0;10;;1.1;14awg;\"1/2\"\"\";Nema 00;0.0509;0.0111;2;Nema 00;14awg;\"1/2\"\"\";3.4;0.157;"
    "0.0342;1/2;14awg;10;3;1.265;14awg;10;6;3.91;" +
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

} // namespace
