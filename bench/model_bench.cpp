// Time per call of the two cutoff searches and of one complete evaluation of
// a cross-section at one operating frequency (WRD-750 at 10 GHz).
#include <benchmark/benchmark.h>

#include "model/model.h"

namespace {

using namespace ridgecal;

constexpr float a = 0.691f;
constexpr float b = 0.321f;
constexpr float s = 0.173f;
constexpr float d = 0.136f;
constexpr int m = 1;
constexpr float f = 10.0f;

// Marks a result as used. Results go through the read-only form: with this
// compiler the read-write form of DoNotOptimize on a float can corrupt
// neighbouring locals. The routines live in a separate library, so their
// calls cannot be folded away in any case.
void keep(const float& value) {
    benchmark::DoNotOptimize(value);
}

void BM_wrdfc(benchmark::State& state) {
    for (auto _ : state) {
        float by01 = 0.0f;
        float fc10 = 0.0f;
        float lc10 = 0.0f;
        wrdfc(a, b, by01, d, fc10, lc10, m, s);
        keep(by01);
        keep(fc10);
        keep(lc10);
    }
}
BENCHMARK(BM_wrdfc);

void BM_wrdmode(benchmark::State& state) {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    wrdfc(a, b, by01, d, fc10, lc10, m, s);
    for (auto _ : state) {
        float fc20 = 0.0f;
        float lc20 = 0.0f;
        wrdmode(a, b, d, fc20, lc10, lc20, m, s);
        keep(fc20);
        keep(lc20);
    }
}
BENCHMARK(BM_wrdmode);

// wrdfc, wrdmode, wrdpwr, wrdzo, wrdfa and wrdlos for one cross-section.
void BM_crossSection(benchmark::State& state) {
    DesignRecord record;
    const float res = 1.7f * 1e-6f / 2.54f;
    const float sr = 32.0f * 1e-6f;
    for (auto _ : state) {
        const Evaluated e = evaluateCrossSection({a, b, d, s, m});
        const float by01 = e.by01;
        const float lc10 = e.lc10;
        record.wrdpow = e.wrdpow;
        record.wrdzo1 = e.wrdzo1;
        float fc20 = 0.0f;
        float lc20 = 0.0f;
        wrdmode(a, b, d, fc20, lc10, lc20, m, s);
        int ifa = 0;
        float pf = 0.0f;
        float wg = 0.0f;
        float wl = 0.0f;
        float zpi = 0.0f;
        float zpv = 0.0f;
        float zvi = 0.0f;
        wrdfa(record.wrdzo1, record.wrdpow, f, ifa, lc10, pf, wg, wl, zpi, zpv, zvi);
        if (ifa == 0) {
            wrdlos(record.wrdlss, a, b, by01, d, f, lc10, res, s, sr);
        }
        keep(fc20);
        keep(pf);
        keep(wg);
        keep(zpi);
        keep(zpv);
        keep(zvi);
        keep(record.wrdlss.ac);
    }
}
BENCHMARK(BM_crossSection);

}  // namespace
