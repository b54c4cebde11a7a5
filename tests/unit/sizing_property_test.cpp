// The sizing chain over every accepted whole rating and a sweep of run
// lengths: what must hold for any input the prompts let through.
#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "text/fp_fault.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using motor460::circuit;

constexpr std::uint16_t largest_index = 21;
constexpr int feet_step = 10;

struct sized {
    bool too_large = false;
    std::uint16_t ampacity_index = 0; // as min_size left it
    circuit record;
};

// The chain as the reports run it; the future sizing steps the rating up
// first and keeps the length. Any end but the too-large one fails the test.
sized run_chain(circuit& c, bool future) {
    sized result;
    if (future) {
        motor460::future_hp(c);
    }
    motor460::fla_calc(c);
    EXPECT_EQ(motor460::min_size(c), motor460::chain_end::ok);
    result.ampacity_index = c.wire_index;
    if (const motor460::chain_end end = motor460::vd_size(c); end != motor460::chain_end::ok) {
        EXPECT_EQ(end, motor460::chain_end::too_large);
        result.too_large = true;
        result.record = c;
        return result;
    }
    EXPECT_EQ(motor460::wire_size(c), motor460::chain_end::ok);
    motor460::starter_size(c);
    EXPECT_EQ(motor460::cond_size(c), motor460::chain_end::ok);
    result.record = c;
    return result;
}

bool same_bits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Texts up to their terminators: a longer earlier text leaves bytes behind it.
std::string_view text(const auto& buffer) {
    return buffer.data();
}

bool same_sizing(const circuit& a, const circuit& b) {
    return a.wire_index == b.wire_index && same_bits(a.motor_fla, b.motor_fla) &&
           same_bits(a.flvd_volts, b.flvd_volts) && same_bits(a.flvd_percent, b.flvd_percent) &&
           text(a.wire_text) == text(b.wire_text) && text(a.starter_text) == text(b.starter_text) &&
           text(a.conduit_text) == text(b.conduit_text);
}

// What is wrong with one sizing, if anything.
std::optional<std::string> fault(const sized& s) {
    const circuit& c = s.record;
    if (c.wire_index < s.ampacity_index) {
        return "the voltage drop lowered the conductor";
    }
    if (s.too_large) {
        // Only when even the largest conductor drops too much.
        if (c.wire_index != largest_index + 1 || static_cast<double>(c.flvd_volts) < 13.8) {
            return "too large, yet a conductor fits";
        }
        return std::nullopt;
    }
    if (!(static_cast<double>(c.flvd_volts) < 13.8) || c.flvd_volts < 0.0F) {
        return "drop not under the limit";
    }
    if (c.wire_index > largest_index) {
        return "conductor past the catalogue";
    }
    const auto percent = static_cast<float>(static_cast<double>(c.flvd_volts) / 4.6);
    if (!same_bits(c.flvd_percent, percent)) {
        return "percentage is not the stored drop over 4.6";
    }
    if (c.wire_text[0] == '\0' || c.starter_text[0] == '\0' || c.conduit_text[0] == '\0') {
        return "a text is missing";
    }
    return std::nullopt;
}

// A longer run never takes a smaller conductor, nor fits where a shorter
// one did not.
bool grows_with_length(const sized& shorter, const sized& longer) {
    if (shorter.too_large) {
        return longer.too_large;
    }
    return longer.too_large || longer.record.wire_index >= shorter.record.wire_index;
}

std::string where(int hp, int feet, const char* what, const std::string& why) {
    std::ostringstream text;
    text << hp << " hp at " << feet << " ft, " << what << ": " << why;
    return text.str();
}

// The first broken rule in the sweep, or nothing.
std::optional<std::string> sweep() {
    // One record through the whole sweep, as the program keeps one: each
    // calculation must size as on a fresh record. A stop ends a program,
    // so its record is not carried on.
    circuit carried;
    for (int hp = 0; hp <= 500; ++hp) {
        std::optional<sized> previous_min;
        std::optional<sized> previous_future;
        for (int feet = 10; feet <= 5000; feet += feet_step) {
            circuit fresh;
            fresh.motor_hp = static_cast<float>(hp);
            fresh.run_feet = static_cast<float>(feet);
            try {
                const sized min = run_chain(fresh, false);
                if (auto why = fault(min)) {
                    return where(hp, feet, "minimum", *why);
                }
                if (previous_min && !grows_with_length(*previous_min, min)) {
                    return where(hp, feet, "minimum", "smaller conductor for a longer run");
                }
                previous_min = min;

                carried.motor_hp = fresh.motor_hp;
                carried.run_feet = fresh.run_feet;
                const sized again = run_chain(carried, false);
                // A stop leaves the texts of before, so only the stop itself counts.
                if (again.too_large != min.too_large ||
                    (!min.too_large && !same_sizing(again.record, min.record))) {
                    return where(hp, feet, "minimum", "a later calculation sizes otherwise");
                }
                if (min.too_large) {
                    carried = circuit{};
                    continue;
                }

                // The future sizing follows on the same record, as option 2 runs it.
                const sized future = run_chain(fresh, true);
                if (auto why = fault(future)) {
                    return where(hp, feet, "future", *why);
                }
                if (!(future.record.motor_hp > static_cast<float>(hp))) {
                    return where(hp, feet, "future", "the rating did not step up");
                }
                if (previous_future && !grows_with_length(*previous_future, future)) {
                    return where(hp, feet, "future", "smaller conductor for a longer run");
                }
                previous_future = future;
            } catch (const motor460::fp_fault& fault) {
                return where(hp, feet, "stop", std::string(motor460::fp_stop_text(fault.kind)));
            }
        }
    }
    return std::nullopt;
}

TEST(SizingProperties, EveryWholeRatingOverTheLengthSweep) {
    const std::optional<std::string> broken = sweep();
    EXPECT_FALSE(broken.has_value()) << broken.value_or("");
}

} // namespace
