// Design procedures over arrays: the ridge gap for each desired impedance,
// frequency and ridge width, and the impedance sensitivities per frequency.
#include <cstddef>

#include "python/src/arrays.h"
#include "python/src/bindings.h"
#include "python/src/parallel.h"
#include "python/src/statuses.h"

namespace ridgecal::python {
namespace {

// A synthesis runs a search of cross-sections: a few per thread suffice.
constexpr std::size_t synthesisGrain = 8;
// A larger grain than for synthesis: parallelFor starts a thread only per 64 elements, so 100
// frequencies run on one thread (100 / 64 = 1), and 640 run on at most 10.
constexpr std::size_t sensitivityGrain = 64;

// definition: 1 Z(P,I), 2 Z(V,I), 3 Z(P,V), as ImpedanceDefinition.
py::dict synthesize(const GuideTuple& guideArgs, int definition, const Doubles& impedance,
                    const Doubles& frequency, const Doubles& ridgeWidth, double breakdownField, bool fullWave) {
    // The guide is converted once; each element copies it and sets only its own ridge width.
    const Guide base = toGuide(guideArgs);
    const auto kind = static_cast<ImpedanceDefinition>(definition);
    // The impedance array's length sets n, and frequency and ridge width are read with that same
    // n, each named for any error.
    const std::size_t n = static_cast<std::size_t>(impedance.size());
    const double* z = input(impedance, "impedance", n);
    const double* f = input(frequency, "frequency", n);
    const double* s = input(ridgeWidth, "ridge_width", n);

    // The numpy outputs are allocated while the GIL is still held; the loop below writes only
    // through the raw pointers taken from them.
    Doubles gap = doubles(n), achieved = doubles(n), te10 = doubles(n), te20 = doubles(n), second = doubles(n);
    Codes status = codes(n);
    double* gapOut = gap.mutable_data();
    double* achievedOut = achieved.mutable_data();
    double* te10Out = te10.mutable_data();
    double* te20Out = te20.mutable_data();
    double* secondOut = second.mutable_data();
    std::int8_t* statusOut = status.mutable_data();
    {
        // The GIL is released for the loop alone and taken back when the block ends, before any
        // dict is built.
        py::gil_scoped_release released;
        // An InvalidInput at element i comes out of parallelFor as an ElementError carrying i,
        // which the error translator reports as the index.
        parallelFor(n, synthesisGrain, [&](std::size_t i) {
            // Each element works on its own copy, so the threads share no mutable guide.
            Guide g = base;
            g.ridgeWidth = s[i];
            const GapSynthesis r = synthesizeRidgeGap(g, kind, z[i], f[i], breakdownField, modelOf(fullWave));
            const bool found = r.status == SynthesisStatus::found;
            statusOut[i] = code(r.status);
            // A gap is reported only for a found synthesis; aboveReach and belowReach give NaN
            // here, while the achieved impedance and the cutoffs still appear wherever the search
            // set them.
            gapOut[i] = found ? r.guide.ridgeGap : nan;
            achievedOut[i] = orNaN(r.impedance);
            // The cutoffs need a cross-section; without one, all three are NaN.
            te10Out[i] = r.section ? orNaN(r.section->te10.frequency) : nan;
            te20Out[i] = r.section ? orNaN(r.section->te20.frequency) : nan;
            secondOut[i] = r.section ? orNaN(r.section->second.frequency) : nan;
        });
    }
    py::dict d;
    d["ridge_gap"] = gap;
    d["impedance"] = achieved;
    d["te10_cutoff"] = te10;
    d["te20_cutoff"] = te20;
    d["second_cutoff"] = second;
    d["status"] = status;
    return d;
}

// Unlike synthesize, every frequency uses the same guide, and nothing is set per element but the
// frequency.
py::dict sensitivities(const GuideTuple& guideArgs, int definition, const Doubles& frequency, bool fullWave) {
    const Guide guide = toGuide(guideArgs);
    const auto kind = static_cast<ImpedanceDefinition>(definition);
    const std::size_t n = static_cast<std::size_t>(frequency.size());
    const double* f = input(frequency, "frequency", n);

    Doubles te10 = doubles(n), z = doubles(n), width = doubles(n), height = doubles(n),
            gap = doubles(n), ridgeWidth = doubles(n);
    Codes status = codes(n);
    // The slots follow the dict's keys below: te10_cutoff, impedance, width, height, ridge_gap,
    // ridge_width.
    double* out[] = {te10.mutable_data(), z.mutable_data(), width.mutable_data(),
                     height.mutable_data(), gap.mutable_data(), ridgeWidth.mutable_data()};
    std::int8_t* statusOut = status.mutable_data();
    {
        py::gil_scoped_release released;
        parallelFor(n, sensitivityGrain, [&](std::size_t i) {
            const Sensitivity r = sensitivity(guide, kind, f[i], modelOf(fullWave));
            statusOut[i] = code(r.status);
            out[0][i] = orNaN(r.te10Cutoff);
            out[1][i] = orNaN(r.impedance);
            out[2][i] = orNaN(r.width);
            out[3][i] = orNaN(r.height);
            out[4][i] = orNaN(r.ridgeGap);
            out[5][i] = orNaN(r.ridgeWidth);
        });
    }
    py::dict d;
    d["te10_cutoff"] = te10;
    d["impedance"] = z;
    d["width"] = width;
    d["height"] = height;
    d["ridge_gap"] = gap;
    d["ridge_width"] = ridgeWidth;
    d["status"] = status;
    return d;
}

}  // namespace

void bindDesign(py::module_& m) {
    // The Python name is singular, while the C++ function is sensitivities.
    m.def("synthesize", &synthesize);
    m.def("sensitivity", &sensitivities);
}

}  // namespace ridgecal::python
