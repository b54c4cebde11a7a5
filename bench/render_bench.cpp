// "%.g" and "%.2g" as the console writer renders them, beside the C library's
// "%.7g" and "%.3g" on the same values.

#include "basis/builtin/chain.hpp"
#include "basis/builtin/circuit.hpp"
#include "motor_mix.hpp"
#include "text/render.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// What the program renders for the mix: each rating and the current and drop
// sized for it.
std::vector<double> report_values() {
    std::vector<double> values;
    motor460::circuit c;
    for (const auto& m : motor460::bench::motor_mix()) {
        c.motor_hp = m.hp;
        c.run_feet = m.feet;
        motor460::fla_calc(c);
        motor460::min_size(c);
        motor460::vd_size(c);
        for (const float v : {c.motor_hp, c.motor_fla, c.flvd_volts, c.flvd_percent}) {
            values.push_back(static_cast<double>(v));
        }
    }
    return values;
}

void render_g(benchmark::State& state) {
    const std::vector<double> values = report_values();
    const auto digits = static_cast<int>(state.range(0));
    motor460::render_buffer out{};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(motor460::render_g(values[i++ % values.size()], digits, out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void render_g_baseline_snprintf(benchmark::State& state) {
    const std::vector<double> values = report_values();
    const char* const format = state.range(0) == 7 ? "%.7g" : "%.3g";
    motor460::render_buffer out{};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            std::snprintf(out.data(), out.size(), format, values[i++ % values.size()]));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// 7 digits for "%.g", 3 for "%.2g".
BENCHMARK(render_g_baseline_snprintf)->ArgName("digits")->Arg(7)->Arg(3);
BENCHMARK(render_g)->ArgName("digits")->Arg(7)->Arg(3);
