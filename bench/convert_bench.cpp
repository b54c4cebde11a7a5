// The prompts' "%f" and "%u" conversions beside strtof and strtoul on the same
// typed texts, each ended by the line feed a script sends.

#include "text/convert.hpp"
#include "text/key_source.hpp"
#include "text_console.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Covers the paths of a float entry: whole and fractional digits, an exponent ("1.5e2" gives 150)
// and leading blanks to skip. Both float loops walk this table in the same order, so their times
// compare.
constexpr std::array<std::string_view, 8> ratings{
    "25\n", "7.5\n", "0.75\n", "125.5\n", "500\n", "1.5e2\n", "  40\n", "333.333\n",
};

// All fit 16 bits, and "+880" takes the sign branch.
constexpr std::array<std::string_view, 8> lengths{
    "10\n", "300\n", "1250\n", "5000\n", "  75\n", "42\n", "+880\n", "2500\n",
};

void convert_float(benchmark::State& state) {
    motor460::bench::text_console con;
    std::size_t i = 0;
    for (auto _ : state) {
        // Rewinds the console; without this a text already read would give only the end of input.
        con.reset(ratings[i++ % ratings.size()]);
        // A new key source for each text, because the conversion puts back the line feed that
        // stopped it, and a kept one would hand that to the next conversion.
        motor460::key_source keys(con);
        float value = 0.0F;
        benchmark::DoNotOptimize(motor460::convert_float(keys, value));
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

// The texts are literals, so each is followed by its terminator.
void convert_float_baseline_strtof(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtof(ratings[i++ % ratings.size()].data(), &end));
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations());
}

void convert_whole(benchmark::State& state) {
    motor460::bench::text_console con;
    std::size_t i = 0;
    for (auto _ : state) {
        con.reset(lengths[i++ % lengths.size()]);
        motor460::key_source keys(con);
        std::uint16_t value = 0;
        // Takes the full number while value takes its low 16 bits: 70000 would give 70000 here and
        // 4464 there. For these lengths the two agree.
        std::int64_t typed = 0;
        benchmark::DoNotOptimize(motor460::convert_whole(keys, value, typed));
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(typed);
    }
    state.SetItemsProcessed(state.iterations());
}

void convert_whole_baseline_strtoul(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        char* end = nullptr;
        // Base 10 matches "%u"; strtoul also skips the blanks and accepts the plus sign, stopping
        // at the line feed.
        benchmark::DoNotOptimize(std::strtoul(lengths[i++ % lengths.size()].data(), &end, 10));
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(convert_float_baseline_strtof);
BENCHMARK(convert_float);
BENCHMARK(convert_whole_baseline_strtoul);
BENCHMARK(convert_whole);
