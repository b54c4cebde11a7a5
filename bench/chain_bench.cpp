// One calculation's sizing chain, as every report runs it.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "basis/builtin/stop.hpp"
#include "motor_mix.hpp"

#include <benchmark/benchmark.h>

namespace {

using motor460::bench::mix_size;
using motor460::bench::motor_mix;

constexpr auto mix = motor_mix();

// The record carries over from one case to the next, as it does in the program.
void size_one(motor460::circuit& c, const motor460::bench::motor_case& m) {
    c.motor_hp = m.hp;
    c.run_feet = m.feet;
    motor460::fla_calc(c);
    motor460::min_size(c);
    motor460::vd_size(c);
    motor460::wire_size(c);
    motor460::starter_size(c);
    motor460::cond_size(c);
}

void sizing_chain(benchmark::State& state) {
    motor460::circuit c;
    try {
        for (const auto& m : mix) {
            size_one(c, m);
        }
    } catch (const motor460::stop&) {
        state.SkipWithError("a case of the mix ends in an error stop");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        size_one(c, mix[i++ % mix_size]);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations());
}

// The baseline: the same loop and stores without the chain.
void sizing_chain_baseline_loop(benchmark::State& state) {
    motor460::circuit c;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = mix[i++ % mix_size];
        c.motor_hp = m.hp;
        c.run_feet = m.feet;
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(sizing_chain_baseline_loop);
BENCHMARK(sizing_chain);
