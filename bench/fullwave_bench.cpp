// Time of one full-wave solve: the six lowest modes and the TE10 impedances,
// every figure to 0.01 %, for WRD-750 as a double and as a single ridge, and
// for three guides at the edges of the design space (a small gap under a wide
// ridge, a very wide single ridge, a narrow ridge with a large gap). And the
// TE10 wall integrals of one mesh alone, which every mesh of a solve adds.
#include <benchmark/benchmark.h>

#include "fullwave/mode_solver.h"
#include "fullwave/refinement.h"
#include "fullwave/wall_integrals.h"

namespace {

using namespace ridgecal::fullwave;

constexpr double inch = 0.0254;

void solveGuide(benchmark::State& state, const Geometry& guide) {
    Settings settings;
    settings.modes = 6;
    settings.tolerance = 1e-4;
    for (auto _ : state) {
        const Solution solution = solve(guide, settings);
        benchmark::DoNotOptimize(solution.modes.data());
        state.counters["unknowns"] = static_cast<double>(solution.unknowns);
        state.counters["meshes"] = solution.refinements;
    }
}

// A guide from its sizes in inches.
Geometry inches(double width, double height, double ridgeWidth, double gap, ridgecal::RidgeType ridges) {
    return {.width = width * inch, .height = height * inch, .ridgeGap = gap * inch, .ridgeWidth = ridgeWidth * inch,
            .ridges = ridges};
}

void solveWrd750(benchmark::State& state, ridgecal::RidgeType ridges) {
    solveGuide(state, inches(0.691, 0.321, 0.173, 0.136, ridges));
}

void BM_wrd750DoubleRidge(benchmark::State& state) {
    solveWrd750(state, ridgecal::RidgeType::doubleRidge);
}
BENCHMARK(BM_wrd750DoubleRidge)->Unit(benchmark::kMillisecond);

void BM_wrd750SingleRidge(benchmark::State& state) {
    solveWrd750(state, ridgecal::RidgeType::singleRidge);
}
BENCHMARK(BM_wrd750SingleRidge)->Unit(benchmark::kMillisecond);

void BM_smallGapWideRidge(benchmark::State& state) {
    solveGuide(state, inches(1.0, 0.5, 0.25, 0.005, ridgecal::RidgeType::doubleRidge));
}
BENCHMARK(BM_smallGapWideRidge)->Unit(benchmark::kMillisecond);

void BM_veryWideSingleRidge(benchmark::State& state) {
    solveGuide(state, inches(1.0, 0.9, 0.8, 0.01, ridgecal::RidgeType::singleRidge));
}
BENCHMARK(BM_veryWideSingleRidge)->Unit(benchmark::kMillisecond);

void BM_narrowRidgeLargeGap(benchmark::State& state) {
    solveGuide(state, inches(1.0, 0.2, 0.05, 0.1, ridgecal::RidgeType::doubleRidge));
}
BENCHMARK(BM_narrowRidgeLargeGap)->Unit(benchmark::kMillisecond);

// The TE10 wall integrals on the finest mesh of WRD-750 (double ridge), as
// solved above: every mesh of a solve computes them, about 1 % of its time.
void BM_wallIntegralsWrd750(benchmark::State& state) {
    Settings settings;
    settings.modes = 6;
    settings.tolerance = 1e-4;
    const SolvedGuide guide =
        ridgecal::fullwave::solveGuide(inches(0.691, 0.321, 0.173, 0.136, ridgecal::RidgeType::doubleRidge), settings);
    for (auto _ : state) {
        const Te10WallValues walls = te10WallValues(guide.finest.front(), guide.domain);
        benchmark::DoNotOptimize(walls.ridges.longitudinal);
        state.counters["unknowns"] = static_cast<double>(guide.finest.front().space.unknowns);
    }
}
BENCHMARK(BM_wallIntegralsWrd750)->Unit(benchmark::kMicrosecond);

}  // namespace
