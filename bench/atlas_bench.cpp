// The atlas lookup: one cross-section per iteration, through the public API
// (validation, ratios, scaling to SI) and the interpolation alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "atlas/lookup.h"
#include "atlas/shipped.h"
#include "ridgecal/ridgecal.h"

namespace {

using namespace ridgecal;

// Cross-sections spread over the atlas's grid, both ridge types, from a fixed seed.
std::vector<Guide> guidesInside() {
    const AtlasInfo& info = atlasInfo();
    std::mt19937 draws(15);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto along = [&](const AtlasAxis& axis) {
        const double u = unit(draws);
        return axis.logarithmic ? axis.first * std::pow(axis.last / axis.first, u)
                                : axis.first + u * (axis.last - axis.first);
    };
    std::vector<Guide> guides;
    for (int n = 0; n < 1024; ++n) {
        Guide g;
        g.width = 0.02;
        g.height = along(info.axes[0]) * g.width;
        g.ridgeWidth = along(info.axes[1]) * g.width;
        g.ridgeGap = along(info.axes[2]) * g.height;
        g.ridges = n % 2 == 0 ? RidgeType::doubleRidge : RidgeType::singleRidge;
        guides.push_back(g);
    }
    return guides;
}

void atlasLookupPerCrossSection(benchmark::State& state) {
    const std::vector<Guide> guides = guidesInside();
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(atlasLookup(guides[n]));
        n = (n + 1) % guides.size();
    }
}
BENCHMARK(atlasLookupPerCrossSection);

void interpolationPerCrossSection(benchmark::State& state) {
    const std::vector<Guide> guides = guidesInside();
    const atlas::AtlasView& shipped = atlas::shipped();
    std::size_t n = 0;
    for (auto _ : state) {
        const Guide& g = guides[n];
        benchmark::DoNotOptimize(
            atlas::lookup(shipped, g.ridges, {g.height / g.width, g.ridgeWidth / g.width, g.ridgeGap / g.height}));
        n = (n + 1) % guides.size();
    }
}
BENCHMARK(interpolationPerCrossSection);

// Viewing the packed shipped atlas in place: what the first lookup pays.
void viewShippedAtlas(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(atlas::unpack({atlas::shippedBytes, atlas::shippedSize}));
}
BENCHMARK(viewShippedAtlas)->Unit(benchmark::kMicrosecond);

}  // namespace
