// Design procedures on a cross-section: the ridge gap that gives a desired
// impedance, and the sensitivity of an impedance to each dimension. SI units.
#pragma once

#include <optional>

#include "ridgecal/analysis.h"
#include "ridgecal/guide.h"

namespace ridgecal {

enum class SynthesisStatus {
    found,       // the impedance at f is within 1 % of the target
    aboveReach,  // the target exceeds the rectangular guide's impedance at f:
                 // it would need a gap larger than the height
    belowReach,  // no positive gap brings the impedance down to the target
                 // (or only one too small for the model to evaluate, or one
                 // whose impedance misses the target by 1 % or more)
};

// The ridge gap for a desired impedance.
struct GapSynthesis {
    SynthesisStatus status = SynthesisStatus::belowReach;
    Guide guide;                      // the guide with the gap found (as given otherwise)
    std::optional<CrossSection> section;   // that guide at infinite frequency
    std::optional<double> impedance;  // its impedance of the definition at f (or at infinite f), ohms
};

// The ridge gap (guide.ridgeGap is not read) that gives `impedance` ohms of
// `definition` at `frequency` Hz, for the guide's width, height, ridge width
// and ridge type; a frequency of +infinity asks for the impedance at
// infinite frequency. Throws InvalidInput for a guide, a target (positive,
// finite) or a frequency it cannot take.
GapSynthesis synthesizeRidgeGap(const Guide& guide, ImpedanceDefinition definition,
                                double impedance, double frequency,
                                double breakdownField = defaultBreakdownField);

enum class SensitivityStatus {
    computed,
    belowCutoff,  // the guide does not propagate at f
    nearCutoff,   // a dimension moved by 0.1 % puts the guide at or below cutoff at f
    unknown,      // the TE10 cutoff is not known
};

// Relative sensitivities of an impedance at f to the four dimensions: the
// percent change of the impedance per percent change of the dimension (each
// dimension moved by 0.1 %).
struct Sensitivity {
    SensitivityStatus status = SensitivityStatus::unknown;
    std::optional<double> te10Cutoff;  // Hz
    std::optional<double> impedance;   // ohms, the nominal guide's at f
    std::optional<double> width;       // to a
    std::optional<double> height;      // to b
    std::optional<double> ridgeGap;    // to d
    std::optional<double> ridgeWidth;  // to s
};

// Sensitivities of the impedance of `definition` at `frequency` Hz.
Sensitivity sensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency);

}  // namespace ridgecal
