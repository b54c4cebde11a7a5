// One motor sized by the NEC basis, minimum and future circuits, over the
// same mix of ratings and lengths as the built-in: by the engine itself as
// the schedule sizes it (no working, its plans kept), with the working
// --explain prints, through the basis the front ends call, and beside the
// built-in basis.

#include "basis/basis.hpp"
#include "basis/builtin/sizing.hpp"
#include "basis/nec2023/circuit_plans.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "motor_mix.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

using motor460::bench::mix_size;
using motor460::bench::motor_mix;

constexpr auto mix = motor_mix();

void nec2023_size_motor(benchmark::State& state) {
    motor460::nec2023::circuit_plans plans(motor460::nec2023::options{});
    motor460::nec2023::motor_result result;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = mix[i++ % mix_size];
        motor460::nec2023::size_motor(m.hp, static_cast<std::uint16_t>(m.feet), plans, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

// The same with every candidate tried kept, as for --explain.
void nec2023_size_motor_working(benchmark::State& state) {
    const motor460::nec2023::options opts{};
    motor460::nec2023::motor_result result;
    motor460::nec2023::motor_working working;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = mix[i++ % mix_size];
        motor460::nec2023::size_motor(m.hp, static_cast<std::uint16_t>(m.feet), opts, result,
                                      &working);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(working);
    }
    state.SetItemsProcessed(state.iterations());
}

// The basis sizes into the value it holds, which its reports and cells are
// then written from.
void nec_basis_size(benchmark::State& state) {
    motor460::nec_basis basis(motor460::nec2023::options{});
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = mix[i++ % mix_size];
        const motor460::sized_motor& sized =
            basis.size({m.hp, static_cast<std::uint16_t>(m.feet)}, {});
        benchmark::DoNotOptimize(&sized);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

// The NEC engine's time per motor over the built-in basis' (size_builtin),
// both circuits each, timed in turns over the whole mix in one run; the
// fastest pass of each counts, as the machine is shared. Target: at most 3.
void nec_over_builtin(benchmark::State& state) {
    motor460::nec2023::circuit_plans plans(motor460::nec2023::options{});
    motor460::nec2023::motor_result result;
    motor460::motor_sizing sizing;
    float drop = 0.0F;
    using clock = std::chrono::steady_clock;
    double best_nec = std::numeric_limits<double>::infinity();
    double best_builtin = best_nec;
    for (auto _ : state) {
        const clock::time_point t0 = clock::now();
        for (const auto& m : mix) {
            motor460::nec2023::size_motor(m.hp, static_cast<std::uint16_t>(m.feet), plans, result);
            benchmark::DoNotOptimize(result);
        }
        const clock::time_point t1 = clock::now();
        for (const auto& m : mix) {
            motor460::size_builtin(m.hp, static_cast<std::uint16_t>(m.feet), drop, sizing);
            drop = sizing.minimum.record.flvd_volts;
            benchmark::DoNotOptimize(sizing);
        }
        const clock::time_point t2 = clock::now();
        best_nec = std::min(best_nec, std::chrono::duration<double>(t1 - t0).count());
        best_builtin = std::min(best_builtin, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["nec_over_builtin"] = best_nec / best_builtin;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * mix_size));
}

} // namespace

BENCHMARK(nec2023_size_motor);
BENCHMARK(nec2023_size_motor_working);
BENCHMARK(nec_basis_size);
BENCHMARK(nec_over_builtin);
