// One calculation's sizing chain, as every report runs it, and the whole
// motor as the built-in basis sizes it.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "basis/builtin/sizing.hpp"
#include "motor_mix.hpp"
#include "text/fp_fault.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using motor460::chain_end;
using motor460::bench::mix_size;
using motor460::bench::motor_mix;

constexpr auto mix = motor_mix();

// The record carries over from one case to the next, as it does in the
// program; the chain ends at the first step that does not end ok.
chain_end size_one(motor460::circuit& c, const motor460::bench::motor_case& m) {
    c.motor_hp = m.hp;
    c.run_feet = m.feet;
    motor460::fla_calc(c);
    if (const chain_end end = motor460::min_size(c); end != chain_end::ok) {
        return end;
    }
    if (const chain_end end = motor460::vd_size(c); end != chain_end::ok) {
        return end;
    }
    if (const chain_end end = motor460::wire_size(c); end != chain_end::ok) {
        return end;
    }
    motor460::starter_size(c);
    return motor460::cond_size(c);
}

// Whether every case of the mix sizes without a stop, a floating-point one
// included.
template <typename Size> bool mix_runs_through(Size size) {
    try {
        for (const auto& m : mix) {
            if (!size(m)) {
                return false;
            }
        }
    } catch (const motor460::fp_fault&) {
        return false;
    }
    return true;
}

void sizing_chain(benchmark::State& state) {
    motor460::circuit c;
    if (!mix_runs_through([&](const auto& m) { return size_one(c, m) == chain_end::ok; })) {
        state.SkipWithError("a case of the mix ends in an error stop");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(size_one(c, mix[i++ % mix_size]));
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

// The whole motor as the built-in basis sizes it for every front end: the
// minimum and the future upgrade, each with the figures of every step. The
// minimum's drop carries over to the next case, as the record does above.
void size_builtin(benchmark::State& state) {
    motor460::motor_sizing sizing;
    float drop = 0.0F;
    const auto size = [&](const motor460::bench::motor_case& m) {
        motor460::size_builtin(m.hp, static_cast<std::uint16_t>(m.feet), drop, sizing);
        drop = sizing.minimum.record.flvd_volts;
    };
    if (!mix_runs_through([&](const auto& m) {
            size(m);
            return sizing.minimum.end == chain_end::ok;
        })) {
        state.SkipWithError("a case of the mix ends in an error stop");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        size(mix[i++ % mix_size]);
        benchmark::DoNotOptimize(sizing);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(sizing_chain_baseline_loop);
BENCHMARK(sizing_chain);
BENCHMARK(size_builtin);
