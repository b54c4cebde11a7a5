// The built-in starter and conduit steps: each band closed at its upper
// bound, the texts filling their buffers, and indexes past the tables.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "stop_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using motor460::circuit;

// The buffer decays to a pointer, so the view ends at the first terminator and a buffer without
// one would be read past its end. The view points into the record and must not outlive it.
std::string_view text(const auto& buffer) {
    return buffer.data();
}

// A copy: the record it came from is gone when this returns.
std::string starter_for(float hp) {
    circuit c;
    c.motor_hp = hp;
    motor460::starter_size(c);
    return std::string(text(c.starter_text));
}

struct starter_case {
    float hp;
    std::string_view text;
};

// The next float up, so 5 becomes about 5.0000005: the smallest rating that must fall in the next
// band. The direction holds only for bounds below 1e9.
float just_above(float bound) {
    return std::nextafter(bound, 1e9F);
}

// NaN compares false with every bound, so a plain run of `hp <= bound` tests would match no band;
// its row holds the step to the lowest one.
const starter_case starter_cases[] = {
    {-3.0F, "Nema 0"},
    {-0.0F, "Nema 0"},
    {0.0F, "Nema 0"},
    {0.5F, "Nema 0"},
    {5.0F, "Nema 0"},
    {just_above(5.0F), "Nema 1"},
    {10.0F, "Nema 1"},
    {just_above(10.0F), "Nema 2"},
    {25.0F, "Nema 2"},
    {just_above(25.0F), "Nema 3"},
    {50.0F, "Nema 3"},
    {just_above(50.0F), "Nema 4"},
    {100.0F, "Nema 4"},
    {just_above(100.0F), "Nema 5"},
    {200.0F, "Nema 5"},
    {just_above(200.0F), "Nema 6"},
    {400.0F, "Nema 6"},
    {just_above(400.0F), "Nema 7"},
    {500.0F, "Nema 7"},
    {600.0F, "Nema 7"},
    {std::numeric_limits<float>::quiet_NaN(), "Nema 0"},
};

TEST(StarterSize, EachBandClosesAtItsUpperBound) {
    for (const starter_case& k : starter_cases) {
        SCOPED_TRACE(k.hp);
        EXPECT_EQ(starter_for(k.hp), k.text);
    }
}

TEST(StarterSize, TextFillsItsBufferExactly) {
    circuit c;
    c.motor_hp = 600.0F;
    motor460::starter_size(c);
    // The explicit length of 7 takes in the six characters and the terminator; a view made from
    // the pointer alone would stop before the terminator and not check it.
    EXPECT_EQ(std::string_view(c.starter_text.data(), c.starter_text.size()),
              std::string_view("Nema 7\0", 7));
}

TEST(StarterSize, AboveTheLargestBoundLeavesTheText) {
    EXPECT_EQ(starter_for(just_above(600.0F)), "");
    circuit c;
    // 30 hp lies above 25 and up to 50, so "Nema 3" is in the buffer before the loop and must
    // survive each rating past the last bound.
    c.motor_hp = 30.0F;
    motor460::starter_size(c);
    for (const float hp : {just_above(600.0F), 1e30F, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(hp);
        c.motor_hp = hp;
        motor460::starter_size(c);
        EXPECT_EQ(text(c.starter_text), "Nema 3");
    }
}

struct conduit_case {
    std::uint16_t wire_index;
    std::string_view text;
};

const conduit_case conduit_cases[] = {
    {0, "3/4"},  {1, "3/4"},   {2, "3/4"},   {3, "3/4"},   {4, "3/4"},  {5, "3/4"},
    {6, "1"},    {7, "1-1/4"}, {8, "1-1/2"}, {9, "1-1/2"}, {10, "2"},   {11, "2"},
    {12, "3"},   {13, "3"},    {14, "2x2"},  {15, "2x3"},  {16, "2x3"}, {17, "2x4"},
    {18, "3x3"}, {19, "3x4"},  {20, "3x5"},  {21, "3x5"},
};

TEST(CondSize, EveryConductorHasItsConduit) {
    circuit c;
    // Longest text before shorter ones, so a missing terminator would show.
    c.wire_index = 7;
    // Index 7 writes "1-1/4"; "3/4" laid over it without a terminator would read "3/4/4".
    motor460::cond_size(c);
    for (const conduit_case& k : conduit_cases) {
        SCOPED_TRACE(k.wire_index);
        c.wire_index = k.wire_index;
        motor460::cond_size(c);
        EXPECT_EQ(text(c.conduit_text), k.text);
    }
}

TEST(CondSize, IndexPastTheCatalogueStopsAndLeavesTheText) {
    // 22 is the first index past the last conduit row, and 65535 the largest the type holds.
    for (const std::uint16_t index : {22, 23, 65535}) {
        SCOPED_TRACE(index);
        circuit c;
        c.wire_index = 16;
        motor460::cond_size(c);
        c.wire_index = index;
        // The lambda has to return the step's end: error_stop looks at a chain_end result, and
        // from a step returning anything else it would notice only a thrown fp_fault.
        EXPECT_TRUE(motor460::testing::error_stop(
            [&] { return motor460::cond_size(c); },
            {motor460::refusal_kind::fault, "Error in cond_size function!"}));
        EXPECT_EQ(text(c.conduit_text), "2x3");
    }
}

} // namespace
