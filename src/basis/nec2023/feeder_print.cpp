// The NEC feeders' working, their results in sentences, and their cards.

#include "basis/nec2023/feeder_print.hpp"

#include "basis/figure_names.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/decimal.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec_print.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "basis/working_lines.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace motor460::nec2023 {

namespace {

using explain::lines;
using explain::num;
using explain::num_below;

std::string dec(const decimal& value) {
    return std::string(decimal_text(value).view());
}

std::string amps(const decimal& value) {
    return dec(value) + " A";
}

// A count of 0 takes the plural, as in "0 motors".
std::string counted(std::uint64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "12 motors", "2 motors and 1 other load".
std::string supplied(const feeder_tally& t) {
    std::string text = counted(t.motors, "motor", "motors");
    if (t.other_loads > 0) {
        text += " and " + counted(t.other_loads, "other load", "other loads");
    }
    return text;
}

// True at any scale. The lines below use it to leave out of a sum the terms that add nothing.
bool zero(const decimal& d) {
    return d.units == 0;
}

// One feeder as its block of the working shows it.
struct feeder_view {
    // The references and spans borrow from the plant view and its results, which must outlive this
    // view. One view is built for each feeder and handed to feeder_block.
    const feeder_group& group;
    const feeder_result& r;
    // False for the main and for a lone feeder alike; has_groups tells those two apart.
    bool is_group = false;
    const feeder_result* main = nullptr; // sized, for a group's totals
    // May be unknown, when a feeder on the way is not sized. Its percent and motor are read after
    // testing known.
    const total_drop& total;
    // 0 for a group whose device is above the largest bus rating. The main is given 0 too, but its
    // bus is not printed.
    std::uint16_t bus_a = 0;
    // Matched with group_results by index, so both spans must have the same length and order.
    std::span<const feeder_group> groups; // the main's, with their results
    std::span<const feeder_result> group_results;

    // The main of a plant with groups.
    [[nodiscard]] bool has_groups() const { return !groups.empty(); }
};

// A group is named, as in "Feeder A of 12 motors at 150 ft"; a lone feeder has no name to give; a
// main also tells how many feeders it goes through.
std::string heading_of(const feeder_view& f) {
    const feeder_tally& t = f.group.tally;
    const std::string feet = std::to_string(f.group.feet) + " ft";
    if (f.is_group) {
        return "Feeder " + f.group.name + " of " + supplied(t) + " at " + feet;
    }
    if (!f.has_groups()) {
        return "Feeder of " + supplied(t) + " at " + feet;
    }
    return "Main feeder of " + supplied(t) + " at " + feet + ", through " +
           counted(f.groups.size(), "feeder", "feeders");
}

// The card's line: the feeder, its records and its length.
std::string card_heading(const feeder_view& f) {
    const std::string feet = std::to_string(f.group.feet) + " ft";
    if (f.is_group) {
        return f.group.name + ": " + supplied(f.group.tally) + ", " + feet;
    }
    // A lone feeder has no other card to be told apart from, so its heading is left empty.
    if (!f.has_groups()) {
        return {};
    }
    return "Main: " + supplied(f.group.tally) + " through " +
           counted(f.groups.size(), "feeder", "feeders") + ", " + feet;
}

// Lists the figures the later sums are made of: first the records held by this feeder's own group,
// then, for a main, one line for each feeder below it.
void record_lines(lines& out, const feeder_view& f) {
    for (const feeder_record& rec : f.group.records) {
        const std::string name = name_of(rec.name);
        if (rec.motor) {
            const feeder_branch& b = rec.branch;
            // An instantaneous trip has a breaker_a of 0, so words stand in place of a rating.
            const std::string breaker =
                b.instantaneous_trip ? "instantaneous trip" : std::to_string(b.breaker_a) + " A";
            std::string text = name;
            text += ": " + amps({b.tenths_a, 1}) + ", breaker " + breaker + ", fuses " +
                    std::to_string(b.fuse_a) + " A, branch drop " + num(b.drop_percent) + " %";
            out.add(text, "Table 430.250");
        } else {
            const other_load& l = rec.load;
            out.add(name + ": " + load_working(l) +
                        (l.continuous ? ", continuous" : ", noncontinuous"),
                    l.unit == load_unit::amperes ? "list" : "220.5(A)");
        }
    }
    // A group is shown by its current at 100 %, not its ampacity, since the main applies its own
    // percentages to the plant's sums.
    for (std::size_t i = 0; i < f.groups.size(); ++i) {
        const feeder_group& g = f.groups[i];
        out.add(g.name + ": " + supplied(g.tally) + ", " + amps(f.group_results[i].total_current) +
                    " in all",
                "feeder " + g.name);
    }
}

// Writes out the sum size_feeder made. Motors of 65 A and 52 A read as 125 % of 65 A + 52 A of the
// others = 133.25 A. The text spells out 125 %, so it must change together with the percentages
// used in feeder.cpp.
void ampacity_lines(lines& out, const feeder_view& f) {
    const feeder_tally& t = f.group.tally;
    const feeder_result& r = f.r;
    // The motor named is the one of the largest current, which may differ from the motor named in
    // the device lines.
    out.add("Largest current: " + amps(r.largest_current) + ", " + name_of(t.largest), "430.24");
    std::string sum =
        "125 % of " + amps(r.largest_current) + " + " + amps(r.others_current) + " of the others";
    if (!zero(t.noncontinuous)) {
        sum += " + " + amps(t.noncontinuous) + " noncontinuous";
    }
    if (!zero(t.continuous)) {
        sum += " + 125 % of " + amps(t.continuous) + " continuous";
    }
    out.add(sum + " = " + amps(r.required_ampacity), "430.24");
}

// Shared by the ceilings, rounded down, and the floor, rounded up. The caller says whether the
// exact value is itself a rating, for that test runs the opposite way in the two cases.
void rounding_line(lines& out, std::string_view what, const rating_choice& rating, bool up,
                   bool is_standard) {
    const std::string w(what);
    // Tested first, because 0 marks a rating that was not found and must not be printed as one.
    if (rating.rating_a == 0) {
        out.add(w + ": no standard rating " + (up ? "at or above " : "at or below ") +
                    amps(rating.exact),
                "240.6(A)");
    } else if (is_standard) {
        out.add(w + ": " + amps(rating.exact) + " is itself a standard rating", "240.6(A)");
    } else if (up) {
        out.add(w + ": " + amps(rating.exact) + " up to the standard " +
                    std::to_string(rating.rating_a) + " A",
                "240.6(A)");
    } else {
        out.add(w + ": " + amps(rating.exact) + " down to the standard " +
                    std::to_string(rating.rating_a) + " A, never up",
                "240.6(A)");
    }
}

// Shows one ceiling as a sum and its rounding. The argument what begins each line, device names
// the branch's device in the sum, and kind names the feeder's device whose percent applies to an
// instantaneous trip.
void device_lines(lines& out, const feeder_device& d, std::string_view what,
                  std::string_view device, std::string_view kind) {
    const std::string w(what);
    const std::string largest = name_of(d.largest.motor);
    // A percent of 0 marks a rated branch, whose rating goes straight into the sum. For a trip two
    // lines show where the term comes from, such as 250 % of 52 A = 130 A.
    if (d.largest.trip_percent != 0) {
        const std::string percent = std::to_string(d.largest.trip_percent) + " %";
        out.add(w + ": " + largest + "'s trip as " + std::string(kind) + ": " + percent,
                "Table 430.52(C)(1)");
        out.add(w + ": " + percent + " of " + amps({d.largest.tenths_a, 1}) + " = " +
                    amps(d.largest.rating) + ", not rounded up",
                "430.62(A) Exception No. 1");
    }
    std::string sum = w + ": the largest branch " + std::string(device) + ", " +
                      amps(d.largest.rating) + " of " + largest + ", + " + amps(d.others) +
                      " of the others";
    if (!zero(d.loads)) {
        sum += " + " + amps(d.loads) + " of the other loads";
    }
    // Other loads in the sum move the rule cited from 430.62(A) to 430.63.
    out.add(sum + " = " + amps(d.rating.exact), zero(d.loads) ? "430.62(A)" : "430.63");
    rounding_line(out, what, d.rating, false, d.sum_is_standard);
}

// The motors' part is motor_ampacity, which already has the largest motor's increase in it, so no
// percent is written beside it.
void floor_lines(lines& out, const feeder_view& f) {
    const feeder_tally& t = f.group.tally;
    std::string sum = "Floor: ";
    if (!zero(t.noncontinuous)) {
        sum += amps(t.noncontinuous) + " noncontinuous + ";
    }
    sum += amps(f.r.motor_ampacity) + " of the motors";
    if (!zero(t.continuous)) {
        sum += " + 125 % of " + amps(t.continuous) + " continuous";
    }
    out.add(sum + " = " + amps(f.r.floor.exact), "215.3");
    // A rating rounded up is not below the exact floor, so a floor that is at least the rating
    // equals it. 187.5 A rounded to 200 A fails the test, and 200 A passes.
    rounding_line(out, "Floor", f.r.floor, true,
                  f.r.floor.rating_a != 0 && at_least(f.r.floor.exact, {f.r.floor.rating_a, 0}));
}

// The larger of the two ceilings, the same choice size_plant makes when it looks up the bus. Keep
// the two alike, or the text would give a device that the bus was not chosen for.
std::uint16_t device_a(const feeder_result& r) {
    return std::max(r.breaker.rating.rating_a, r.fuse.rating.rating_a);
}

void bus_lines(lines& out, const feeder_view& f) {
    const std::string device = std::to_string(device_a(f.r)) + " A";
    out.add("MCC: the feeder's device, " + device +
                ", protects the motor control center and is not above its bus rating",
            "430.94");
    // 0 is how mcc_bus_for reports a device above its largest rating. The 3000 A in the text is
    // the last entry of mcc_bus_ratings, written by hand.
    if (f.bus_a == 0) {
        out.add("MCC bus: no horizontal bus rating of 3000 A or less is at or above " + device,
                "manufacturers");
    } else {
        out.add("MCC bus: " + std::to_string(f.bus_a) +
                    " A, the smallest horizontal bus rating at or above " + device,
                "manufacturers");
    }
}

// 250.122(A): the table read for the feeder's own device, either of those
// offered; 250.122(D) is a motor branch's.
void egc_lines(lines& out, const feeder_result& r, const options& opts) {
    const std::uint16_t breaker_a = r.egc_for.breaker_a;
    const std::uint16_t fuse_a = r.egc_for.fuse_a;
    // With no standard breaker at or below the ceiling there is no breaker rating to read the
    // table for, and the fuses alone are shown.
    if (breaker_a != 0) {
        out.add("EGC: for the breaker's " + std::to_string(breaker_a) + " A", "250.122(A)");
    }
    // The fuses get a line when they govern. At equal ratings the breaker's line already covers
    // both, and ", larger" is added when there is a breaker to compare with.
    if (fuse_a > breaker_a) {
        out.add("EGC: for the " + std::string(fuse_text(opts.fuse, fuse_a)) + "' " +
                    std::to_string(fuse_a) + " A" + (breaker_a != 0 ? ", larger" : ""),
                "250.122(A)");
    }
    egc_size_lines(
        out, {r.egc_for, r.egc, opts.fuse, r.minimum.wire, r.uncorrected_minimum, r.chosen.wire},
        opts);
}

std::string pct(double value) {
    return num(value) + " %";
}

// Adds up the drops on the way to each motor. For motors in the feeder's own records that is the
// main's drop when f.main is set, this feeder's and the branch's.
void drop_lines(lines& out, const feeder_view& f) {
    const double above = f.main != nullptr ? f.main->drop_percent : 0.0;
    for (const feeder_record& rec : f.group.records) {
        // Other loads carry no branch drop and get no total.
        if (!rec.motor) {
            continue;
        }
        const double branch = rec.branch.drop_percent;
        std::string sum = f.main != nullptr ? pct(above) + " + " : std::string();
        out.add("Total to " + name_of(rec.name) + ": " + sum + pct(f.r.drop_percent) + " + " +
                    pct(branch) + " = " + pct(above + f.r.drop_percent + branch),
                "215.2(A)(2) IN No. 2");
    }
    // One line is enough for each group: all its directly supplied motors share the main's and the
    // group's drops, so the one with the largest branch drop has the largest total.
    for (std::size_t i = 0; i < f.groups.size(); ++i) {
        const feeder_group& g = f.groups[i];
        const feeder_result& gr = f.group_results[i];
        // A group that was not sized has no drop to add.
        if (gr.result != feeder_outcome::ok) {
            continue;
        }
        out.add("Total through " + g.name + " to " + name_of(g.tally.farthest) + ": " +
                    pct(f.r.drop_percent) + " + " + pct(gr.drop_percent) + " + " +
                    pct(g.tally.farthest_drop) + " = " +
                    pct(f.r.drop_percent + gr.drop_percent + g.tally.farthest_drop),
                "215.2(A)(2) IN No. 2");
    }
    // The same figure the result sentences and the card give, here with its verdict. A total of
    // exactly 5 % is within.
    if (f.total.known) {
        out.add("Largest total: " + pct(f.total.percent) + " to " + name_of(f.total.to) +
                    (f.total.over_recommended ? ", over " : ", within ") +
                    num(total_drop_recommended_pct) + " %",
                "210.19 IN");
    }
}

// Words rather than "0 A" where no standard rating was found.
std::string rating_text(const feeder_device& d) {
    return d.rating.rating_a == 0 ? std::string("no standard rating")
                                  : std::to_string(d.rating.rating_a) + " A";
}

// The result's figures in the words of its sentences, which its card shows too.
struct result_words {
    std::string conductor;
    std::string conduit;
    std::string egc;
    // This and fuses hold either a rating with its unit or "no standard rating", from rating_text.
    std::string breaker;
    std::string fuses;
    std::string drop;     // "1.87 V (0.407 %)"
    std::string farthest; // the motor of the largest total drop
    std::string total;    // that drop, "3.23 %"
};

// Call it for a sized feeder: the chosen conductor, the conduit, the grounding conductor and the
// drops are filled in by size_feeder when the outcome is ok. Sentences and card both read from the
// result, so a figure is written the same way in each.
result_words words_of(const feeder_view& f) {
    const feeder_result& r = f.r;
    return {std::string(conductor_text(r.chosen.wire).view()),
            std::string(conduit_text(r.conduit).view()),
            std::string(size_text(r.egc.size)),
            rating_text(r.breaker),
            rating_text(r.fuse),
            std::string(drop_text(r.drop_volts, r.limit_volts).view()) + " V (" +
                std::string(drop_text(r.drop_percent, r.need.max_drop_pct).view()) + " %)",
            f.total.known ? name_of(f.total.to) : std::string(),
            f.total.known ? std::string(drop_text(f.total.percent).view()) + " %" : std::string()};
}

constexpr std::string_view over_recommended =
    "That is over the 5 % total the informational notes recommend: consider larger feeder or "
    "branch conductors.";

// Picks the sentence by how many of the two ceilings lie below the floor: both, one or neither.
std::string floor_sentence(const feeder_view& f) {
    const feeder_result& r = f.r;
    const std::string ceiling = std::to_string(device_a(r)) + " A";
    // With no standard rating large enough, the exact amperes are given. Both above flags are then
    // set too, so the first case below is the one taken.
    const std::string floor =
        r.floor.rating_a == 0 ? amps(r.floor.exact) : std::to_string(r.floor.rating_a) + " A";
    if (r.floor_above_ceiling) {
        return "Its other loads ask for a device of at least " + floor +
               " (215.3), above the most 430.63 allows, " + ceiling +
               ": no device meets both on conductors sized by 430.24; conductors larger than "
               "430.24 needs allow a device by their ampacity (430.62(B)).";
    }
    // Past the first case at most one flag is set, so the other device meets both rules. With a
    // floor of 175 A, a breaker of 200 A and fuses of 150 A, the sentence names the fuses' 150 A
    // and says the breaker meets both.
    if (r.floor_above_breaker || r.floor_above_fuse) {
        const bool breaker = r.floor_above_breaker;
        const feeder_device& under = breaker ? r.breaker : r.fuse;
        return "Its other loads ask for a device of at least " + floor + " (215.3), above the " +
               (breaker ? std::string("breaker's ") : std::string("fuses' ")) +
               std::to_string(under.rating.rating_a) + " A of 430.63: the " +
               (breaker ? std::string("fuses meet") : std::string("breaker meets")) + " both.";
    }
    return "Its other loads ask for a device of at least " + floor + " (215.3).";
}

// The minimum comes from the feeder's device and the offered size from the bus table, so 700 A
// reads as at least 700 A, with 800 A the smallest offered.
std::string bus_sentence(const feeder_view& f) {
    if (f.bus_a == 0) {
        return "Its motor control center's bus is rated at least " + std::to_string(device_a(f.r)) +
               " A (430.94), beyond the horizontal bus ratings manufacturers offer, up to 3000 A.";
    }
    return "Its motor control center's bus is rated at least " + std::to_string(device_a(f.r)) +
           " A (430.94): " + std::to_string(f.bus_a) +
           " A is the smallest horizontal bus rating manufacturers offer at or above it.";
}

// Says what was needed, then advises by the feeder's place: a group is to be split, a main with
// groups is to hand over part of the plant, and a lone feeder is to be divided by a feeder column.
std::string too_large_note(const feeder_view& f) {
    std::string note = "The feeder would need conductors larger than the largest offered (" +
                       std::to_string(most_sets) + " sets of " +
                       std::string(size_text(wire_size::kcmil500)) + "): it needs an ampacity of " +
                       amps(f.r.required_ampacity) + " (430.24).";
    if (f.is_group) {
        note += " Split " + f.group.name +
                " between more feeders, a value each in the feeder "
                "column.";
    } else if (f.has_groups()) {
        note += " Feed part of the plant from another main.";
    } else {
        note += " A feeder column splits the list into feeders, each sized on its own motors "
                "and loads.";
    }
    return note;
}

// Writes the report's sentences for a sized feeder. A sentence the card must repeat as a warning
// is also added to notes, which feeder_block joins into the card's note.
void result_sentences(lines& out, const result_words& w, const feeder_view& f, const options& opts,
                      std::vector<std::string>& notes) {
    const feeder_result& r = f.r;
    const std::string kind(conduit_name(opts.conduit));
    // Joined straight after the size without a space, so any space between the two has to come
    // from short_word itself.
    const std::string metal(metal_of(opts.metal).short_word);
    out.add_report("Use at least " + w.conductor + metal + " conductors for the feeder in " +
                   w.conduit + " " + kind + ", with one " + w.egc + metal +
                   " grounding conductor in each conduit.\n");
    // The fuses are named by the feeder's rating, not the branches': dual element fuses become
    // time-delay fuses above 600 A.
    const std::string fuses(fuse_text(opts.fuse, r.fuse.rating.rating_a));
    if (r.breaker.rating.rating_a == 0) {
        // Exception No. 1 takes small trips below the smallest breaker; a
        // fuse rating reaches down to 1 A.
        out.add_report("Protect the feeder with " + fuses + " of at most " + w.fuses +
                       ": no standard inverse time breaker is at or below " +
                       amps(r.breaker.rating.exact) + ".\n");
    } else {
        out.add_report("Protect the feeder with an inverse time breaker of at most " + w.breaker +
                       " or " + fuses + " of at most " + w.fuses + ".\n");
    }
    if (r.has_floor) {
        const std::string floor = floor_sentence(f);
        out.add_report(floor + "\n");
        // A floor above one ceiling still leaves a device that meets both rules, so it stays in
        // the report. When neither device will do, the card warns of it as well.
        if (r.floor_above_ceiling) {
            notes.push_back(floor);
        }
    }
    if (f.is_group) {
        out.add_report(bus_sentence(f) + "\n");
    }
    // Without a known total, w.farthest and w.total are empty, so the shorter sentence is used.
    if (f.total.known) {
        out.add_report("The feeder drops " + w.drop + "; the largest total drop, to " + w.farthest +
                       ", is " + w.total + ".\n");
    } else {
        out.add_report("The feeder drops " + w.drop + ".\n");
    }
    // The flag is set by size_plant when the total is known, so the sentence just above has
    // already given the figure "That" refers to.
    if (f.total.over_recommended) {
        notes.emplace_back(over_recommended);
        out.add_report(std::string(over_recommended) + "\n");
    }
}

// The card: each figure named as the motor's card names it.
std::vector<feeder_figure> card_of(const result_words& w, const feeder_view& f,
                                   const options& opts) {
    const feeder_result& r = f.r;
    const std::string metal(metal_of(opts.metal).report_name);
    std::vector<feeder_figure> card{
        {"Conductor, " + metal, w.conductor},
        {capitalised(conduit_name(opts.conduit)), w.conduit},
        {"Breaker, " + std::string(breaker_of(breaker_type::inverse).kind) + ", at most",
         w.breaker},
        {"Fuses, " + std::string(fuse_kind_text(opts.fuse, r.fuse.rating.rating_a)) + ", at most",
         w.fuses},
        {"Grounding conductor, " + metal, w.egc},
        {"Feeder drop", w.drop}};
    // Shown when there are other loads, in exact amperes if no standard rating is large enough.
    if (r.has_floor) {
        card.push_back({"Device, at least (215.3)", r.floor.rating_a == 0
                                                        ? amps(r.floor.exact)
                                                        : std::to_string(r.floor.rating_a) + " A"});
    }
    if (f.is_group) {
        card.push_back(
            {"MCC bus, at least", f.bus_a == 0 ? "above 3000 A" : std::to_string(f.bus_a) + " A"});
    }
    if (f.total.known) {
        card.push_back({"Largest total drop", w.total + " to " + w.farthest});
    }
    return card;
}

// The separator goes in once there is text before it, so an empty list gives an empty text and one
// part stands alone.
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& n : parts) {
        text += text.empty() ? "" : between;
        text += n;
    }
    return text;
}

// A blank cell, not 0, where there is no rating.
std::string rating_cell(std::uint16_t rating_a) {
    return rating_a == 0 ? std::string() : std::to_string(rating_a);
}

// The feeder's row of the table; its figures empty where it is not sized.
std::vector<std::string> row_of(const feeder_view& f, const options& opts) {
    const feeder_result& r = f.r;
    const feeder_tally& t = f.group.tally;
    const bool ok = r.result == feeder_outcome::ok;
    const std::string mark(metal_of(opts.metal).cell_mark);
    std::vector<std::string> results;
    // The findings are gathered rather than ranked: one feeder can have a conductor too large and
    // a floor above its ceiling, and both go in the last cell.
    if (!ok) {
        results.emplace_back("conductor too large");
    }
    // The case of both must come first, because floor_above_breaker and floor_above_fuse are set
    // then as well and would report half of it.
    if (r.has_floor && r.floor_above_ceiling) {
        results.emplace_back("floor above ceiling");
    } else if (r.has_floor && r.floor_above_breaker) {
        results.emplace_back("floor above the breaker's ceiling");
    } else if (r.has_floor && r.floor_above_fuse) {
        results.emplace_back("floor above the fuses' ceiling");
    }
    if (f.is_group && f.bus_a == 0) {
        results.emplace_back("device above every MCC bus rating");
    }
    if (f.total.over_recommended) {
        results.emplace_back("total drop over 5 %");
    }
    // The word "ok" means that none of the findings above applied, not just that a conductor was
    // found.
    if (results.empty()) {
        results.emplace_back("ok");
    }
    // Sized or not, a feeder gives the same seventeen cells in the same order, so columns stay
    // aligned. Ampacity, ratings and floor are filled even without a conductor, for size_feeder
    // works them out before the search.
    return {f.group.name,
            std::to_string(f.group.feet),
            std::to_string(t.motors),
            std::to_string(t.other_loads),
            dec(r.required_ampacity),
            ok ? std::string(conductor_text(r.chosen.wire).view()) + mark : std::string(),
            ok ? std::string(conduit_text(r.conduit).view()) : std::string(),
            ok ? std::string(size_text(r.egc.size)) + mark : std::string(),
            rating_cell(r.breaker.rating.rating_a),
            rating_cell(r.fuse.rating.rating_a),
            r.has_floor ? rating_cell(r.floor.rating_a) : std::string(),
            ok ? std::string(drop_text(r.drop_volts, r.limit_volts).view()) : std::string(),
            ok ? std::string(drop_text(r.drop_percent, r.need.max_drop_pct).view()) : std::string(),
            f.total.known ? std::string(drop_text(f.total.percent).view()) : std::string(),
            f.total.known ? name_of(f.total.to) : std::string(),
            f.is_group ? rating_cell(f.bus_a) : std::string(),
            joined(results, "; ")};
}

// Prints one feeder's working and report sentences into the shared lines, and returns its card.
// The steps follow the calculation: records, ampacity, conductor, devices, floor and bus, then
// what needs a chosen conductor.
feeder_card feeder_block(lines& out, const feeder_view& f, const options& opts, double max_drop,
                         bool first) {
    const feeder_result& r = f.r;
    out.add(heading_of(f), "NEC 2023");
    // The conditions hold for the whole plant, so they are printed once, in the first block.
    if (first) {
        conductor_condition_lines(out, opts);
        out.add(std::string(terminal_row(opts.terminals).working) + " terminals, " +
                    std::string(conduit_name(opts.conduit)) + ", pf " + num(opts.pf) +
                    ", feeder drop under " + num(max_drop) + " %",
                "options");
    }
    record_lines(out, f);
    ampacity_lines(out, f);
    out.add("Feeder current: " + amps(r.total_current) + " in all", "drop rule");
    const std::string total = dec(r.total_current);
    const conductor_search_view search{r.need,        total,
                                       r.minimum,     std::span(r.tried).first(r.tried_count),
                                       r.limit_volts, "feeder drop limit"};
    // This unit has an ampacity_lines of its own, with other parameters, so the call below is
    // qualified to reach the shared one.
    if (r.tried_count == 0) {
        // Beyond even the largest candidate's ampacity: no drop to try.
        motor460::ampacity_lines(out,
                                 evaluate(candidate_order.back(), search.need, r.limit_volts, opts),
                                 opts, r.required_ampacity);
    } else {
        conductor_lines(out, search, opts);
    }
    // Dividing the limit in volts by its percent gives back the voltage the percent is taken on:
    // 9.2 V at 2 % is 460 V, and 1.87 V of that is 0.407 %.
    if (r.result == feeder_outcome::ok) {
        out.add(num_below(r.drop_volts, r.limit_volts) + " V / " +
                    num(r.limit_volts * 100.0 / max_drop) +
                    " V = " + num_below(r.drop_percent, max_drop) + " %",
                "drop rule");
    }
    // The devices, floor and bus rest on the currents alone, so they are shown before the outcome
    // is tested and appear for a feeder without a conductor too.
    device_lines(out, r.breaker, "Breaker", "breaker", breaker_of(breaker_type::inverse).kind);
    device_lines(out, r.fuse, "Fuses", "fuses", fuse_kind_text(opts.fuse, r.fuse.rating.rating_a));
    if (r.has_floor) {
        floor_lines(out, f);
    }
    if (f.is_group) {
        bus_lines(out, f);
    }
    // Made unsized, without figures or note but with its table row, so a feeder that fails still
    // has a row.
    feeder_card card{f.group.name, card_heading(f), false, {}, {}, row_of(f, opts)};
    // The working closes here, before any line that reads the chosen conductor, the conduit or the
    // drops. The advice goes to both the report and the card.
    if (r.result != feeder_outcome::ok) {
        out.add("No larger candidate", "Table 310.16");
        out.add("Results", "feeder");
        card.note = too_large_note(f);
        out.add_report(card.note + "\n");
        return card;
    }
    egc_lines(out, r, opts);
    conduit_lines(out, r.conduit, opts);
    drop_lines(out, f);
    out.add("Results", "feeder");
    const result_words words = words_of(f);
    std::vector<std::string> notes;
    // Must run before the card's note is set below, for it fills notes.
    result_sentences(out, words, f, opts, notes);
    card.sized = true;
    card.figures = card_of(words, f, opts);
    card.note = joined(notes, " ");
    return card;
}

} // namespace

// Prints the groups in their order and the main last, with the cards in the same order. The groups
// of the view and the groups, totals and buses of the plant are matched by index and must have the
// same length.
sized_feeder print_plant(const plant_view& view, const options& opts) {
    const plant_result& plant = view.plant;
    const bool main_sized = plant.main.result == feeder_outcome::ok;
    const double max_drop = view.request.max_drop_pct;
    lines out;
    sized_feeder printed;
    // Starts true and is cleared by the first feeder that is not sized; later ones cannot set it
    // again.
    printed.sized = true;
    for (std::size_t i = 0; i < view.groups.size(); ++i) {
        if (i > 0) {
            out.add_report("\n"); // a blank line between feeders
        }
        // The main is passed on when it is sized, since its drop is the first term of a group's
        // totals. A group has no feeders below it, so the last two spans are empty.
        const feeder_view f{
            view.groups[i],        plant.groups[i],      true, main_sized ? &plant.main : nullptr,
            plant.group_totals[i], plant.group_buses[i], {},   {}};
        printed.feeders.push_back(feeder_block(out, f, opts, max_drop, i == 0));
        printed.sized = printed.sized && printed.feeders.back().sized;
    }
    // Separates the main from the last group; a lone feeder begins the report without a blank
    // line.
    if (!view.groups.empty()) {
        out.add_report("\n");
    }
    // No feeder is above the main, hence the null, and the 0 for its bus is not read because
    // is_group is false.
    const feeder_view main{view.main,        plant.main, false,       nullptr,
                           plant.main_total, 0,          view.groups, plant.groups};
    // With no groups the main is the first block, and prints the conditions itself.
    printed.feeders.push_back(feeder_block(out, main, opts, max_drop, view.groups.empty()));
    printed.sized = printed.sized && printed.feeders.back().sized;
    // The closing sentence speaks for the whole report, so one feeder left unsized is enough to
    // omit it.
    if (printed.sized) {
        out.add_report("The figures are for planning: check them against the code in force.\n");
    }
    printed.working = out.take();
    return printed;
}

} // namespace motor460::nec2023
