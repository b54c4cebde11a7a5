// One motor sized by the NEC basis, minimum and future circuits with the
// whole working, over the same mix of ratings and lengths as the built-in:
// by the engine itself and through the basis the front ends call.

#include "basis/basis.hpp"
#include "basis/nec2023/nec.hpp"
#include "basis/nec2023/nec_basis.hpp"
#include "motor_mix.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace {

using motor460::bench::mix_size;
using motor460::bench::motor_mix;

constexpr auto mix = motor_mix();

void nec2023_size_motor(benchmark::State& state) {
    const motor460::nec2023::options opts{};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = mix[i++ % mix_size];
        const auto result =
            motor460::nec2023::size_motor(m.hp, static_cast<std::uint16_t>(m.feet), opts);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

// The basis sizes into the value it holds, which its reports, cells and
// working are then written from.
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

} // namespace

BENCHMARK(nec2023_size_motor);
BENCHMARK(nec_basis_size);
