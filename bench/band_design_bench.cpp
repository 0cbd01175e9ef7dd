// Design from a band in the library: the search alone (every row's direct
// solve replaced by the atlas's own figures) and the whole design with the
// direct solves, for the cases a new user tries first.
#include <benchmark/benchmark.h>

#include "ridgecal/ridgecal.h"

namespace {

using namespace ridgecal;

constexpr double gigahertz = 1e9;

BandRequest request(double low, double high, double ohms, double at, RidgeChoice ridges) {
    BandRequest r;
    r.low = low * gigahertz;
    r.high = high * gigahertz;
    r.impedance = ohms;
    if (at > 0.0) r.frequency = at * gigahertz;
    r.ridges = ridges;
    return r;
}

// The cases by index: 3.5-18 GHz at 50 ohm at 10 GHz, double ridge; the
// same, both ridge types; 2-18 GHz at 50 ohm (cannot be had: the nearest
// designs); 7.5-17 GHz at 50 ohm at 10 GHz in WRD-750's width and height
// with a gap of at least 0.2 mm.
BandRequest caseOf(std::int64_t index) {
    switch (index) {
        case 1: return request(3.5, 18.0, 50.0, 10.0, RidgeChoice::both);
        case 2: return request(2.0, 18.0, 50.0, 0.0, RidgeChoice::both);
        case 3: {
            BandRequest r = request(7.5, 17.0, 50.0, 10.0, RidgeChoice::doubleRidge);
            r.envelope.width = 0.691 * 0.0254;
            r.envelope.height = 0.321 * 0.0254;
            r.envelope.minGap = 0.2e-3;
            return r;
        }
        default: break;
    }
    return request(3.5, 18.0, 50.0, 10.0, RidgeChoice::doubleRidge);
}

// The atlas's figures of the guide, as if a direct solve agreed with them.
DirectFigures atlasFigures(const Guide& guide, double breakdownField) {
    const AtlasSection s = atlasLookup(guide, breakdownField);
    return {s.te10Cutoff, s.secondCutoff, s.secondMode, s.impedance, s.peakPower};
}

void searchAlone(benchmark::State& state) {
    const BandRequest r = caseOf(state.range(0));
    const BandDesignOptions options{1, atlasFigures};
    for (auto _ : state) benchmark::DoNotOptimize(designForBand(r, options));
}
BENCHMARK(searchAlone)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void withDirectSolves(benchmark::State& state) {
    const BandRequest r = caseOf(state.range(0));
    const BandDesignOptions options{static_cast<int>(state.range(1)), {}};
    for (auto _ : state) benchmark::DoNotOptimize(designForBand(r, options));
}
BENCHMARK(withDirectSolves)->ArgsProduct({{0, 1, 2, 3}, {1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace
