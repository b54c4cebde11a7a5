// The engineers' words for the NEC conditions, as the command line and a
// schedule's cells take them through the settings' rows: each sets what its
// setting's own word sets; and the values still refused, named as before.
#include "basis/list/program_bases.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/settings.hpp"
#include "cli/options.hpp"
#include "schedule/memory_streams.hpp"
#include "schedule/runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

namespace nec = motor460::nec2023;

// Looks the row up by its option name, such as "--metal". It returns a reference, so some row has
// to come back even when the name is unknown.
const motor460::setting_row& setting(std::string_view option) {
    const auto* row = std::find_if(nec::settings.begin(), nec::settings.end(),
                                   [option](const auto& r) { return r.name == option; });
    // EXPECT_NE records the failure but does not stop the function, so the line below still runs
    // with `row` at the end.
    EXPECT_NE(row, nec::settings.end()) << option;
    // The end iterator must not be dereferenced. A misspelt option therefore falls back to the
    // first row, with the test already marked as failed.
    return row != nec::settings.end() ? *row : nec::settings.front();
}

// The options one value of a setting makes from `base`; none where refused.
std::optional<nec::options> applied(const nec::options& base, std::string_view option,
                                    std::string_view value) {
    // The row writes into a copy, so `base` stays as it was and can be compared with the outcome
    // afterwards.
    nec::nec_options opts(base);
    // A false return means the value was refused. Whatever `opts` holds by then is dropped, and
    // the caller sees an empty optional.
    if (!setting(option).apply(value, opts)) {
        return std::nullopt;
    }
    return opts.value;
}

// Flattens the options into a tuple of copies, so that two sets compare with one == or !=. The
// ambient temperature goes in as degrees and scale, which keeps 45 in C apart from 113 in F
// although they are equally warm. A condition left out of this list would go unnoticed by the
// comparisons below.
auto fields(const nec::options& o) {
    return std::tuple(o.terminals, o.conduit, o.pf, o.max_drop_pct, o.breaker, o.fuse, o.design,
                      o.ambient.degrees, o.ambient.scale, o.metal, o.wire);
}

// Every condition off its default, so that a value which set nothing would
// leave one of the two bases as it was.
nec::options off_default() {
    // The values go by position, so their order has to follow that of the members. A value equal
    // to the default would weaken the check that a word sets something.
    nec::options opts{nec::terminal_rating::c60,
                      nec::conduit_kind::pvc80,
                      0.9,
                      5.0,
                      nec::breaker_type::instantaneous,
                      nec::fuse_type::nontime,
                      nec::motor_design::premium,
                      {20, nec::temperature_scale::fahrenheit},
                      nec::conductor_metal::aluminum,
                      nec::insulation::xhhw};
    return opts;
}

// Applies the word and the setting's own name to the same base and compares the results, once from
// the defaults and once from off_default().
TEST(Nec2023Words, EachSetsWhatItsSettingsNameSets) {
    struct word_case {
        std::string_view option;
        std::string_view value;
        std::string_view name; // the setting's own word for it
    };
    const word_case cases[] = {
        {"--metal", "Copper", "cu"},
        {"--metal", "AL", "al"},
        {"--metal", "aluminum", "al"},
        {"--metal", "Aluminium", "al"},
        {"--wire", "THWN", "thhn"},
        {"--wire", "THWN-2", "thhn"},
        {"--wire", "thwn 2", "thhn"},
        {"--wire", "THHN/THWN-2", "thhn"},
        {"--wire", "XHHW-2", "xhhw"},
        {"--wire", "xhhw2", "xhhw"},
        {"--conduit", "Rigid", "rmc"},
        {"--conduit", "GRC", "rmc"},
        {"--conduit", "rigid metal", "rmc"},
        {"--conduit", "Rigid-Metal", "rmc"},
        {"--conduit", "EMT", "emt"},
        {"--conduit", "IMC", "imc"},
        {"--conduit", "PVC 40", "pvc"},
        {"--conduit", "PVC Sch. 40", "pvc"},
        {"--conduit", "pvc sch 40", "pvc"},
        {"--conduit", "Schedule 40 PVC", "pvc"},
        {"--conduit", "PVC80", "pvc80"},
        {"--conduit", "PVC-80", "pvc80"},
        {"--conduit", "pvc sch 80", "pvc80"},
        {"--conduit", "schedule 80 pvc", "pvc80"},
        {"--breaker", "Inverse Time", "inverse"},
        {"--breaker", "thermal-magnetic", "inverse"},
        {"--breaker", "Instantaneous Trip", "instantaneous"},
        {"--breaker", "instantaneous-trip", "instantaneous"},
        {"--breaker", "MCP", "instantaneous"},
        {"--fuse", "dual element", "dual"},
        {"--fuse", "Time-Delay", "dual"},
        {"--fuse", "non-time delay", "nontime"},
        {"--fuse", "Nontime Delay", "nontime"},
        {"--design", "Standard", "standard"},
        {"--design", "energy-efficient", "premium"},
        {"--design", "Design B Premium", "premium"},
        {"--terminals", "75C", "75"},
        {"--terminals", "75 \u00b0C", "75"},
        {"--terminals", "75\u00b0c", "75"},
        {"--terminals", "60c", "60"},
        {"--terminals", "60 \u00b0C", "60"},
        {"--ambient", "45.0", "45"},
        {"--ambient", "45.00C", "45"},
        {"--ambient", "45 C", "45"},
        {"--ambient", "45\u00b0C", "45"},
        {"--ambient", "45 \u00b0c", "45"},
        {"--ambient", "113 \u00b0F", "113F"},
        {"--ambient", "113\u00b0f", "113F"},
        {"--ambient", "-40.0 \u00b0F", "-40F"},
        {"--max-drop", "2%", "2"},
        {"--max-drop", "2 %", "2"},
        {"--max-drop", "2.5 %", "2.5"},
    };
    for (const word_case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + std::string(c.value));
        // Gathered over both bases, because one base may already hold the value. "al" changes
        // nothing in off_default(), whose metal is aluminum, so its effect has to show from the
        // defaults.
        bool sets = false;
        for (const nec::options& base : {nec::options{}, off_default()}) {
            const std::optional<nec::options> by_word = applied(base, c.option, c.value);
            const std::optional<nec::options> by_name = applied(base, c.option, c.name);
            // ASSERT rather than EXPECT, since the optionals are dereferenced below and reading an
            // empty one is undefined. A failure here ends the whole test, later cases included.
            ASSERT_TRUE(by_word.has_value());
            ASSERT_TRUE(by_name.has_value());
            EXPECT_EQ(fields(*by_word), fields(*by_name));
            sets = sets || fields(*by_name) != fields(base);
        }
        // Without this, a word and a name that were both accepted but set nothing would pass as
        // equal.
        EXPECT_TRUE(sets);
    }
}

// Checks a refusal twice: at the setting's row, then through the command line, where the full
// message is compared.
TEST(Nec2023Words, OthersRefusedNamingTheSettingsNames) {
    struct refused_case {
        std::string_view option;
        std::string_view value;
        std::string_view takes;
    };
    // Shared by the ambient rows. The two ranges agree: 85 C is 85 * 9 / 5 + 32 = 185 F, and -40
    // is the same in both scales.
    const std::string_view ambient =
        "whole degrees from -40 to 85, C by default or with C or F (-40F to 185F)";
    // In the Latin-1 row the C is spelt \x43 because a hex escape takes in all hex digits that
    // follow it: \xb0C would be read as one escape too large for a char.
    const refused_case cases[] = {
        {"--metal", "steel", "cu or al"},
        {"--wire", "thw", "thhn or xhhw"},
        // No raceway is named by "pvc" with another schedule, or by a schedule alone.
        {"--conduit", "pvc 60", "rmc, emt, pvc, imc or pvc80"},
        {"--conduit", "schedule 40", "rmc, emt, pvc, imc or pvc80"},
        {"--breaker", "thermal", "inverse or instantaneous"},
        {"--fuse", "time", "dual or nontime"},
        {"--design", "design b", "standard or premium"},
        // Points, spaces and dashes count inside a number and as its sign.
        {"--terminals", "7.5", "60 or 75"},
        {"--terminals", "7 5", "60 or 75"},
        {"--terminals", "-75", "60 or 75"},
        {"--terminals", "75F", "60 or 75"},
        {"--ambient", "45.5", ambient},
        {"--ambient", "45.", ambient},
        {"--ambient", "45 \u00b0", ambient},
        {"--ambient", "45 K", ambient},
        {"--ambient", "45 C C", ambient},
        // 45, the degree sign in Latin-1 rather than UTF-8, and C.
        {"--ambient", "45\xb0\x43", ambient},
        {"--max-drop", "2%%", "a number above 0 and at most 10"},
        {"--max-drop", "%", "a number above 0 and at most 10"},
        {"--pf", "85%", "a number from 0.5 to 1"},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + std::string(c.value));
        EXPECT_FALSE(applied({}, c.option, c.value).has_value());
        const std::vector<std::string_view> args{"--code", "nec2023", c.option, c.value};
        // The message quotes the value as it was typed. For "thw" it reads: option '--wire' takes
        // thhn or xhhw, not 'thw'.
        EXPECT_EQ(motor460::parse_command(args, motor460::program_bases()).problem,
                  "option '" + std::string(c.option) + "' takes " + std::string(c.takes) +
                      ", not '" + std::string(c.value) + "'");
    }
}

// A schedule's cells in the same words: the record's basis names the rows.
TEST(Nec2023Words, InScheduleCells) {
    // Twelve columns and one record. The raceway cell has spaces around it, which must not keep
    // its words from being recognized. There is no power factor column.
    const std::string in =
        "tag,hp,feet,raceway,ambient,terminals,metal,wire,breaker_type,fuse_type,design,max_drop\n"
        "W,25,300, PVC Sch. 80 ,45 \u00b0C,60 \u00b0C,Aluminium,XHHW-2,MCP,non-time delay,"
        "energy efficient,2 %\n";
    // Built from default options, so the conditions expected below that differ from the defaults
    // come from the cells, while pf 0.85 comes from the defaults.
    motor460::nec_basis basis({});
    motor460::memory_input input(in);
    motor460::memory_output out;
    motor460::memory_output err;
    EXPECT_EQ(motor460::run_schedule(input, "list.csv", out, err, basis, {}), 0) << err.text();
    // Compares just the end of the output, so the calculated figures before it are not pinned
    // here. The conditions contain commas, hence the quotes around that field.
    EXPECT_TRUE(out.text().ends_with(
        ",\"NEC 2023: aluminum XHHW-2 at 45C, 60C terminals, PVC 80 conduit, pf 0.85, drop under "
        "2%, instantaneous trip breaker, nontime delay fuses, Design B premium efficiency "
        "motor\",ok\n"))
        << out.text();
}

} // namespace
