// Time of one assembly of the finite-element matrices: the TE10 class of
// WRD-750 on meshes of 2,000 to 130,000 unknowns (the solver's own meshes for
// it hold some 5,000 per class).
#include <benchmark/benchmark.h>

#include "fullwave/assembly.h"
#include "fullwave/domain.h"
#include "fullwave/mesh.h"
#include "fullwave/q2_space.h"

namespace {

using namespace ridgecal::fullwave;

// WRD-750 in widths, as the solver meshes it.
Q2Space wrd750Space(int level) {
    const Geometry inWidths{.width = 1.0, .height = 0.321 / 0.691, .ridgeGap = 0.136 / 0.691,
                            .ridgeWidth = 0.173 / 0.691, .ridges = ridgecal::RidgeType::doubleRidge};
    const Domain domain = fundamentalDomain(inWidths);
    return buildSpace(buildMesh(planMesh(domain), level), domain, symmetryClasses(domain).front());
}

// The argument is the mesh level.
void BM_assembly(benchmark::State& state) {
    const Q2Space space = wrd750Space(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const FeMatrices fe = assemble(space, -1.0);  // a shift below every kc^2, as the solver takes
        benchmark::DoNotOptimize(fe.mass.nonZeros());
    }
    state.counters["unknowns"] = space.unknowns;
}
BENCHMARK(BM_assembly)->RangeMultiplier(2)->Range(8, 64)->Unit(benchmark::kMillisecond);

}  // namespace
