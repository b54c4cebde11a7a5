// The NEC feeder's working, its result in sentences, and its card's figures.

#include "basis/nec2023/feeder_print.hpp"

#include "basis/figure_names.hpp"
#include "basis/nec2023/conductor_search.hpp"
#include "basis/nec2023/devices.hpp"
#include "basis/nec2023/metals.hpp"
#include "basis/nec2023/nec_print.hpp"
#include "basis/nec2023/terminal_columns.hpp"
#include "basis/working_lines.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace motor460 {

namespace {

using explain::lines;
using explain::num;
using explain::num_below;

using nec2023::decimal;
using nec2023::feeder_branch;
using nec2023::feeder_device;
using nec2023::feeder_result;
using nec2023::options;

std::string dec(const decimal& value) {
    return std::string(nec2023::decimal_text(value).view());
}

std::string amps(const decimal& value) {
    return dec(value) + " A";
}

// By its tag where the list has one, and always by its line.
std::string motor_name(const feeder_branch& b) {
    const std::string line = "line " + std::to_string(b.line);
    return b.tag.empty() ? line : std::string(b.tag) + " (" + line + ")";
}

std::string motors(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " motor" : " motors");
}

void motor_lines(lines& out, std::span<const feeder_branch> branches) {
    for (const feeder_branch& b : branches) {
        const std::string breaker =
            b.instantaneous_trip ? "instantaneous trip" : std::to_string(b.breaker_a) + " A";
        out.add(motor_name(b) + ": " + amps({b.tenths_a, 1}) + ", breaker " + breaker + ", fuses " +
                    std::to_string(b.fuse_a) + " A, branch drop " + num(b.drop_percent) + " %",
                "Table 430.250");
    }
}

void ampacity_lines(lines& out, std::span<const feeder_branch> branches, const feeder_result& r) {
    out.add("Largest current: " + amps(r.largest_current) + ", " + motor_name(branches[r.largest]),
            "430.24");
    out.add("125 % of " + amps(r.largest_current) + " + " + amps(r.others_current) +
                " of the others = " + amps(r.required_ampacity),
            "430.24");
}

void device_lines(lines& out, std::span<const feeder_branch> branches, const feeder_device& d,
                  std::string_view what, std::string_view device, std::string_view kind) {
    const feeder_branch& largest = branches[d.largest];
    if (d.trip_percent != 0) {
        const std::string percent = std::to_string(d.trip_percent) + " %";
        out.add(std::string(what) + ": " + motor_name(largest) + "'s trip as " + std::string(kind) +
                    ": " + percent,
                "Table 430.52(C)(1)");
        out.add(std::string(what) + ": " + percent + " of " + amps({largest.tenths_a, 1}) + " = " +
                    amps(d.largest_term) + ", not rounded up",
                "430.62(A) Exception No. 1");
    }
    out.add(std::string(what) + ": the largest branch " + std::string(device) + ", " +
                amps(d.largest_term) + " of " + motor_name(largest) + ", + " + amps(d.others) +
                " of the others = " + amps(d.rating.exact),
            "430.62(A)");
    if (d.rating.rating_a == 0) {
        out.add(std::string(what) + ": no standard rating at or below " + amps(d.rating.exact),
                "240.6(A)");
    } else if (d.sum_is_standard) {
        out.add(std::string(what) + ": " + amps(d.rating.exact) + " is itself a standard rating",
                "240.6(A)");
    } else {
        out.add(std::string(what) + ": " + amps(d.rating.exact) + " down to the standard " +
                    std::to_string(d.rating.rating_a) + " A, never up",
                "240.6(A)");
    }
}

// 250.122(A): the table read for the feeder's own device, either of those
// offered; 250.122(D) is a motor branch's.
void egc_lines(lines& out, const feeder_result& r, const options& opts) {
    const std::uint16_t breaker_a = r.egc_for.breaker_a;
    const std::uint16_t fuse_a = r.egc_for.fuse_a;
    if (breaker_a != 0) {
        out.add("EGC: for the breaker's " + std::to_string(breaker_a) + " A", "250.122(A)");
    }
    if (fuse_a > breaker_a) {
        out.add("EGC: for the " + std::string(nec2023::fuse_text(opts.fuse, fuse_a)) + "' " +
                    std::to_string(fuse_a) + " A" + (breaker_a != 0 ? ", larger" : ""),
                "250.122(A)");
    }
    egc_size_lines(
        out, {r.egc_for, r.egc, opts.fuse, r.minimum.wire, r.uncorrected_minimum, r.chosen.wire},
        opts);
}

void drop_lines(lines& out, std::span<const feeder_branch> branches, const feeder_result& r) {
    for (std::size_t i = 0; i < branches.size(); ++i) {
        out.add("Total to " + motor_name(branches[i]) + ": " + num(r.drop_percent) + " % + " +
                    num(branches[i].drop_percent) + " % = " + num(r.total_drop_percent[i]) + " %",
                "215.2(A)(2) IN No. 2");
    }
    out.add("Largest total: " + num(r.total_drop_percent[r.farthest]) + " % to " +
                motor_name(branches[r.farthest]) + (r.over_recommended ? ", over " : ", within ") +
                num(nec2023::total_drop_recommended_pct) + " %",
            "210.19 IN");
}

std::string rating_text(const feeder_device& d) {
    return d.rating.rating_a == 0 ? std::string("no standard rating")
                                  : std::to_string(d.rating.rating_a) + " A";
}

// The result's figures in the words of its sentences, which its card shows too.
struct result_words {
    std::string conductor;
    std::string conduit;
    std::string egc;
    std::string breaker;
    std::string fuses;
    std::string drop;     // "1.87 V (0.407 %)"
    std::string farthest; // the motor of the largest total drop
    std::string total;    // that drop, "3.23 %"
};

result_words words_of(std::span<const feeder_branch> branches, const feeder_result& r) {
    return {std::string(nec2023::conductor_text(r.chosen.wire).view()),
            std::string(nec2023::conduit_text(r.conduit).view()),
            std::string(nec2023::size_text(r.egc.size)),
            rating_text(r.breaker),
            rating_text(r.fuse),
            std::string(nec2023::drop_text(r.drop_volts, r.limit_volts).view()) + " V (" +
                std::string(nec2023::drop_text(r.drop_percent, r.need.max_drop_pct).view()) + " %)",
            motor_name(branches[r.farthest]),
            std::string(nec2023::drop_text(r.total_drop_percent[r.farthest]).view()) + " %"};
}

constexpr std::string_view over_recommended =
    "That is over the 5 % total the informational notes recommend: consider larger feeder or "
    "branch conductors.";

void result_sentences(lines& out, const result_words& w, const feeder_result& r,
                      const options& opts) {
    const std::string kind(nec2023::conduit_name(opts.conduit));
    const std::string metal(nec2023::metal_of(opts.metal).short_word);
    out.add_report("Use at least " + w.conductor + metal + " conductors for the feeder in " +
                   w.conduit + " " + kind + ", with one " + w.egc + metal +
                   " grounding conductor in each conduit.\n");
    const std::string fuses(nec2023::fuse_text(opts.fuse, r.fuse.rating.rating_a));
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
    out.add_report("The feeder drops " + w.drop + "; the largest total drop, to " + w.farthest +
                   ", is " + w.total + ".\n");
}

// The card: each figure named as the motor's card names it.
std::vector<feeder_figure> card_of(const result_words& w, const feeder_result& r,
                                   const options& opts) {
    const std::string metal(nec2023::metal_of(opts.metal).report_name);
    return {{"Conductor, " + metal, w.conductor},
            {capitalised(nec2023::conduit_name(opts.conduit)), w.conduit},
            {"Breaker, " + std::string(nec2023::breaker_of(nec2023::breaker_type::inverse).kind) +
                 ", at most",
             w.breaker},
            {"Fuses, " + std::string(nec2023::fuse_kind_text(opts.fuse, r.fuse.rating.rating_a)) +
                 ", at most",
             w.fuses},
            {"Grounding conductor, " + metal, w.egc},
            {"Feeder drop", w.drop},
            {"Largest total drop", w.total + " to " + w.farthest}};
}

} // namespace

sized_feeder print_feeder(const nec2023::feeder_input& input, const feeder_result& r,
                          const options& opts) {
    const std::span<const feeder_branch> branches = input.branches;
    lines out;
    out.add("Feeder of " + motors(branches.size()) + " at " + std::to_string(input.feet) + " ft",
            "NEC 2023");
    conductor_condition_lines(out, opts);
    out.add(std::string(nec2023::terminal_row(opts.terminals).working) + " terminals, " +
                std::string(nec2023::conduit_name(opts.conduit)) + ", pf " + num(opts.pf) +
                ", feeder drop under " + num(input.max_drop_pct) + " %",
            "options");
    motor_lines(out, branches);
    ampacity_lines(out, branches, r);
    out.add("Feeder current: " + amps(r.total_current) + " in all", "drop rule");
    const std::string total = dec(r.total_current);
    const conductor_search_view search{r.need,        total,
                                       r.minimum,     std::span(r.tried).first(r.tried_count),
                                       r.limit_volts, "feeder drop limit"};
    if (r.tried_count == 0) {
        // Beyond even the largest candidate's ampacity: no drop to try.
        ampacity_lines(
            out,
            nec2023::evaluate(nec2023::candidate_order.back(), search.need, r.limit_volts, opts),
            opts, r.required_ampacity);
    } else {
        conductor_lines(out, search, opts);
    }
    if (r.result == nec2023::feeder_outcome::ok) {
        out.add(num_below(r.drop_volts, r.limit_volts) + " V / " +
                    num(r.limit_volts * 100.0 / input.max_drop_pct) +
                    " V = " + num_below(r.drop_percent, input.max_drop_pct) + " %",
                "drop rule");
    }
    device_lines(out, branches, r.breaker, "Breaker", "breaker",
                 nec2023::breaker_of(nec2023::breaker_type::inverse).kind);
    device_lines(out, branches, r.fuse, "Fuses", "fuses",
                 nec2023::fuse_kind_text(opts.fuse, r.fuse.rating.rating_a));
    if (r.result != nec2023::feeder_outcome::ok) {
        out.add("No larger candidate", "Table 310.16");
        out.add("Results", "feeder");
        sized_feeder printed;
        feeder_card card{"main", "", false, {}, ""};
        card.note = "The feeder would need conductors larger than the largest offered (" +
                    std::to_string(nec2023::most_sets) + " sets of " +
                    std::string(nec2023::size_text(nec2023::wire_size::kcmil500)) + ").";
        out.add_report(card.note + "\n");
        printed.working = out.take();
        printed.feeders.push_back(std::move(card));
        return printed;
    }
    egc_lines(out, r, opts);
    conduit_lines(out, r.conduit, opts);
    drop_lines(out, branches, r);
    out.add("Results", "feeder");
    const result_words words = words_of(branches, r);
    result_sentences(out, words, r, opts);
    sized_feeder printed;
    feeder_card card{"main", "", true, card_of(words, r, opts), ""};
    if (r.over_recommended) {
        card.note = over_recommended;
        out.add_report(card.note + "\n");
    }
    out.add_report("The figures are for planning: check them against the code in force.\n");
    printed.sized = true;
    printed.working = out.take();
    printed.feeders.push_back(std::move(card));
    return printed;
}

} // namespace motor460
