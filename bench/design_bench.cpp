// Cost of the design procedures for the WRD-750 guide at 10 GHz: one gap
// synthesis, one sensitivity evaluation, one circular-polarization search.
// Results pass through the read-only DoNotOptimize: the read-write form of
// this Google Benchmark release can clobber float locals under GCC 12.
#include <benchmark/benchmark.h>

#include <utility>

#include "design/sensitivity.h"
#include "design/synthesis.h"
#include "design/wrdcp.h"
#include "model/wrdfc.h"

namespace ridgecal {
namespace {

constexpr float a750 = 0.691f;
constexpr float b750 = 0.321f;
constexpr float s750 = 0.173f;
constexpr float d750 = 0.136f;

void synthesis50OhmZpi(benchmark::State& state) {
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    for (auto _ : state) {
        float d = 0.0f;
        int isyn = 0;
        wrdpiab(wrdzo1, wrdpow, a750, b750, d, 10.0f, isyn, 1, s750, 50.0f);
        benchmark::DoNotOptimize(std::as_const(d));
    }
}
BENCHMARK(synthesis50OhmZpi);

void sensitivityZpi(benchmark::State& state) {
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    Wrdsa wrdsa;
    float a = a750;
    float b = b750;
    float d = d750;
    float s = s750;
    for (auto _ : state) {
        float fc10 = 0.0f;
        int ifa = 0;
        float zpi = 0.0f;
        wrdpisen(wrdzo1, wrdpow, wrdsa, a, b, d, 10.0f, fc10, ifa, 1, s, zpi);
        benchmark::DoNotOptimize(std::as_const(wrdsa));
    }
}
BENCHMARK(sensitivityZpi);

// Single ridge, wall without the ridge: the search finds a point.
void cpSearchSingleRidge(benchmark::State& state) {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    wrdfc(a750, b750, by01, d750, fc10, lc10, 2, s750);
    for (auto _ : state) {
        float x = 0.0f;
        wrdcp(a750, b750, d750, 10.0f, 0, lc10, 2, s750, x);
        benchmark::DoNotOptimize(std::as_const(x));
    }
}
BENCHMARK(cpSearchSingleRidge);

}  // namespace
}  // namespace ridgecal
