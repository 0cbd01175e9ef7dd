// Time of one full-wave solve: the six lowest modes and the TE10 impedances,
// every figure to 0.01 %, for WRD-750 as a double and as a single ridge.
#include <benchmark/benchmark.h>

#include "fullwave/mode_solver.h"

namespace {

using namespace ridgecal::fullwave;

constexpr double inch = 0.0254;

void solveWrd750(benchmark::State& state, ridgecal::RidgeType ridges) {
    const Geometry wrd750{
        .width = 0.691 * inch, .height = 0.321 * inch, .ridgeGap = 0.136 * inch, .ridgeWidth = 0.173 * inch, .ridges = ridges};
    Settings settings;
    settings.modes = 6;
    settings.tolerance = 1e-4;
    for (auto _ : state) {
        const Solution solution = solve(wrd750, settings);
        benchmark::DoNotOptimize(solution.modes.data());
        state.counters["unknowns"] = static_cast<double>(solution.unknowns);
        state.counters["meshes"] = solution.refinements;
    }
}

void BM_wrd750DoubleRidge(benchmark::State& state) {
    solveWrd750(state, ridgecal::RidgeType::doubleRidge);
}
BENCHMARK(BM_wrd750DoubleRidge)->Unit(benchmark::kMillisecond);

void BM_wrd750SingleRidge(benchmark::State& state) {
    solveWrd750(state, ridgecal::RidgeType::singleRidge);
}
BENCHMARK(BM_wrd750SingleRidge)->Unit(benchmark::kMillisecond);

}  // namespace
