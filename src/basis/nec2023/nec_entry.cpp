// The NEC basis' entry in the list of bases: its words for --help and the
// page, its settings and columns, and the basis and feeder made on them.

#include "basis/nec2023/nec_entry.hpp"

#include "basis/nec2023/nec_basis.hpp"
#include "basis/nec2023/nec_feeder.hpp"
#include "basis/nec2023/nec_results.hpp"
#include "basis/nec2023/settings.hpp"

namespace motor460 {

namespace {

// Adjacent literals join into one string, so each piece carries its own line end. The column names
// are typed out here, not taken from the column list, and have to be changed along with it.
constexpr std::string_view schedule_help =
    "On the NEC basis a schedule also gets table_hp, egc, breaker_a (an\n"
    "instantaneous-trip breaker's setting in breaker_setting_a instead), fuse_a,\n"
    "disconnect_a, disconnect_hp and the same six for the future, then\n"
    "overload_a when the file has a nameplate current column (nameplate_a,\n"
    "nameplate, nameplate fla, nameplate current or fla; a blank one is not\n"
    "known), with the service factor from service_factor or sf where there is\n"
    "one, before basis and result.\n";

// The defaults and limits quoted, such as 2 and 5 %, are plain text: changing them in the sizing
// does not change them here.
constexpr std::string_view feeder_help =
    "--feeder sizes the feeders of the schedule FILE (read as --schedule reads\n"
    "it, each record on its own conditions; blank records skipped), on the NEC\n"
    "basis and the command line's conditions. A feeder column groups the list:\n"
    "each value a feeder (an MCC, its length in feeder_feet), blank for the\n"
    "main, which is FEET long and feeds them all. A record with no hp and a\n"
    "load_a, load_kva or load_kw (kVA at 480 V; kW with pf) is another load,\n"
    "continuous unless continuous says no. Each feeder: conductor by 430.24\n"
    "enlarged for its drop (below --feeder-max-drop PCT of 460 V, 2 by\n"
    "default), breaker and fuses by 430.62(A) or, with other loads, at most\n"
    "430.63's and at least 215.3's, grounding conductor, conduit, an MCC's bus\n"
    "rating (430.94), and the largest total drop to a motor against 5 %.\n"
    "--format csv writes a row a feeder instead of the working. Exit status: 0\n"
    "sized; 1 some record cannot be used (named) or no conductor will do; 2 as\n"
    "for a schedule.\n";

// Casting a reference throws std::bad_cast when the options belong to another basis. The result
// refers into opts, so it is valid only as long as opts is.
const nec2023::options& options_of(const basis_options& opts) {
    return dynamic_cast<const nec2023::nec_options&>(opts).value;
}

// The caller owns the result, whose type is the one options_of expects, so it can be handed to
// make or make_feeder.
std::unique_ptr<basis_options> defaults() {
    return std::make_unique<nec2023::nec_options>();
}

// Options out of range are not refused here: nec_basis is still made, with an empty menu line.
std::unique_ptr<sizing_basis> make(const basis_options& opts) {
    return std::make_unique<nec_basis>(options_of(opts));
}

std::unique_ptr<feeder_sizer> make_feeder(const basis_options& opts) {
    return std::make_unique<nec_feeder>(options_of(opts));
}

} // namespace

// Value-initialized first, so a field not set below keeps its default instead of an indeterminate
// value.
basis_entry nec2023_entry() {
    basis_entry entry{};
    entry.code = "nec2023";
    entry.words.name = "the NEC 2023 tables";
    entry.words.page_label =
        "NEC 2023 tables: your installation's conditions, protection and grounding";
    entry.words.page_short = "NEC 2023";
    entry.words.schedule_help = schedule_help;
    entry.words.help_closing =
        "The figures are for planning: check them against the code in force.\n";
    entry.words.explain_help = "with --code nec2023 and its options, by the NEC tables, and "
                               "with --nameplate A (and --sf X) the overload step too.";
    entry.words.explain_unusable = "the nameplate";
    entry.words.feeder_help = feeder_help;
    // The same settings give nec_basis::take_record the number of condition inputs it reads from a
    // record.
    entry.settings = nec2023::settings;
    // The same list nec_basis::input_columns returns, so the entry and a basis made from it agree
    // on the columns.
    entry.columns = nec_input_columns();
    // These three are stored as functions, not called: no options, basis or feeder exists until a
    // caller runs one.
    entry.defaults = defaults;
    entry.make = make;
    entry.make_feeder = make_feeder;
    return entry;
}

} // namespace motor460
