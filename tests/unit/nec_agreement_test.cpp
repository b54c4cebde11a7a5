// The interactive reports and the schedule on the NEC basis give the same
// figures: every whole rating, several lengths, two sets of options. The
// long report of option 2 is built from the schedule's columns and must be
// what the program writes.
#include "basis/nec2023/nec.hpp"
#include "common/bases.hpp"
#include "console/memory_console.hpp"
#include "dialogue/menu.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace {

using motor460_test::sized_row;

// Dual element fuses are made up to 600 A; above, the reports say time-delay.
std::string fuse_name(const std::string& rating) {
    // std::stoi throws on text that does not start with a number, so the rating must be filled.
    // report_from reaches this only for a circuit whose result says it was sized.
    return std::stoi(rating) > 600 ? "time-delay" : "dual element";
}

// Of the grounding sizes, only 8awg is read with a vowel: "an eight".
std::string article(const std::string& size) {
    return size.starts_with('8') ? "an" : "a";
}

// The sentences of one circuit from the conduit on; `prefix` is "" for the
// minimum, "future_" for the future.
std::string tail(const sized_row& row, const std::string& prefix, const std::string& raceway,
                 bool future) {
    // `prefix` picks the columns and `future` the wording, so the two must agree: "" goes with
    // false and "future_" with true.
    const std::string will = future ? "would" : "will";
    const std::string can = future ? "could" : "can";
    // One name serves both sets of columns: "conduit" reads conduit for the minimum and
    // future_conduit for the future.
    const auto col = [&](const char* name) { return row.column(prefix + name); };
    // The text is compared byte for byte, so the \r\n ends and the missing space in "V,which" have
    // to stay as the program writes them.
    return "You " + will + " need at least " + col("conduit") + " " + raceway +
           ".\r\nThe full-load current (Table 430.250) " + will + " be: " + col("fla_a") +
           "A.\r\nThe approximate FLVD " + will + " be " + col("vd_v") + "V,which is " +
           col("vd_pct") + "%.\r\nYou " + will + " need at least " + article(col("egc")) + " " +
           col("egc") + " copper equipment grounding conductor in each conduit.\r\nYou " + can +
           " use an inverse time breaker of up to " + col("breaker_a") + "A.\r\nYou " + can +
           " use " + fuse_name(col("fuse_a")) + " fuses of up to " + col("fuse_a") + "A.\r\nYou " +
           will + " need a disconnect rated at least " + col("disconnect_hp") + " hp and " +
           col("disconnect_a") + "A.\r\n";
}

// Builds the expected text in the order the program writes it. Each result that stops the sizing
// early returns with the sentences written up to that point.
std::string report_from(const sized_row& row, int hp, const std::string& raceway) {
    const std::string result = row.column("result");
    // This return comes before the sentence on the table's row, so an oversized minimum expects
    // the error alone, even for a rating that is not in the table.
    if (result == "conductor too large") {
        return "\r\n\aError! Required conductor size too large!";
    }
    std::string text;
    // The comparison is of texts: 10 finds "10" and adds nothing, while 7 finds "7-1/2" and 48
    // finds "50", and each gets the sentence.
    if (row.column("table_hp") != std::to_string(hp)) {
        text += "There is no " + std::to_string(hp) + " h.p. row in Table 430.250, so the " +
                row.column("table_hp") + " h.p. row is used.\r\n";
    }
    text += "You will need to use at least " + row.column("conductor") +
            " copper conductors for this installation.\r\nYou will need to use a " +
            row.column("starter") + " combination starter for this motor.\r\n" +
            tail(row, "", raceway, false);
    if (result == "future rating not in Table 430.250") {
        return text + "A " + row.column("future_hp") +
               " h.p. motor is beyond Table 430.250, so the future upgrade is not sized.\r\n\a";
    }
    // The wording is the minimum's error again, but here it follows the minimum's full set of
    // sentences.
    if (result == "future conductor too large") {
        return text + "\r\n\aError! Required conductor size too large!";
    }
    // Past the three results above only "ok" is expected. An ASSERT cannot be used in a function
    // that returns a value, so a different result is recorded as a failure and the text is still
    // built.
    EXPECT_EQ(result, "ok");
    return text + "Using a " + row.column("future_starter") +
           " starter you could install a motor of upto " + row.column("future_hp") +
           " h.p.\r\nThis motor would require " + row.column("future_conductor") +
           " copper conductors for this application.\r\n" + tail(row, "future_", raceway, true) +
           "You may want to install this over size equipment,\r\nto allow for future upgrade "
           "capacity!\r\n\a";
}

TEST(NecAgreement, ReportsAndScheduleGiveTheSameFigures) {
    struct basis {
        motor460::nec2023::options opts;
        std::string raceway;
    };
    // `raceway` must name the conduit kind set in the options beside it, since report_from puts it
    // into the sentences as it stands.
    const basis bases[] = {
        {{}, "rigid conduit"},
        {{motor460::nec2023::terminal_rating::c60, motor460::nec2023::conduit_kind::pvc, 1.0, 5.0},
         "PVC conduit"},
    };
    for (const basis& b : bases) {
        const std::unique_ptr<motor460::sizing_basis> nec = motor460_test::nec_basis(b.opts);
        // 501 ratings at five lengths on two bases make 5010 circuits. Ratings with no row of
        // their own are included, so the sentence on the replaced row is checked too.
        for (int hp = 0; hp <= 500; ++hp) {
            for (const int feet : {10, 150, 600, 2000, 5000}) {
                const std::string hp_text = std::to_string(hp);
                const std::string feet_text = std::to_string(feet);
                const sized_row row = motor460_test::size_row(*nec, hp_text, feet_text);

                // The answers in the order the program asks for them: option 2, the rating, the
                // length, and then q.
                std::string input = "2\n";
                input += hp_text;
                input += '\n';
                input += feet_text;
                input += "\nq\n";
                motor460::memory_console con(input);
                motor460::run_program(con, *nec);
                const std::string echo = " feet (maximum) from starter.\r\n";
                const std::size_t start = con.out().find(echo);
                // Without this stop, npos plus the length of `echo` would wrap round to a small
                // offset and the comparison would start in the wrong place.
                ASSERT_NE(start, std::string::npos);
                const std::string written = con.out().substr(start + echo.size());
                const std::string expected = report_from(row, hp, b.raceway);
                // Only as much as the expected text is compared, so what the program writes after
                // the report does not matter. Output that is too short gives a shorter substr and
                // fails as unequal.
                ASSERT_EQ(written.substr(0, expected.size()), expected)
                    << hp << " hp, " << feet << " ft, " << b.raceway;
            }
        }
    }
}

} // namespace
