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
//
// With the full wave the gap is the one whose full-wave impedance is the
// target within fullWaveSynthesisTolerance: found in the atlas where the
// guide's b/a and s/a lie inside it, else by direct solves (seconds each;
// the options' progress reports them). Gaps below the atlas's smallest
// gap/height are not searched.
GapSynthesis synthesizeRidgeGap(const Guide& guide, ImpedanceDefinition definition,
                                double impedance, double frequency,
                                double breakdownField = defaultBreakdownField,
                                Model model = Model::closedForm, const FullWaveOptions& options = {});

// Throws InvalidInput as synthesizeRidgeGap() would for its inputs, and with
// the full wave also when the gaps its search spans would need direct solves
// beyond the solver's cap on unknowns, naming the dimension: known from the
// mesh plan, before anything is solved.
void validateSynthesis(const Guide& guide, ImpedanceDefinition definition, double impedance, double frequency,
                       double breakdownField = defaultBreakdownField, Model model = Model::closedForm,
                       const FullWaveOptions& options = {});

// Relative difference between the full-wave impedance of the gap found and
// the target at which the full-wave synthesis stops.
inline constexpr double fullWaveSynthesisTolerance = 1e-6;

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

// Sensitivities of the impedance of `definition` at `frequency` Hz. With the
// full wave, the impedances of the moved guides are the full wave's (the
// atlas, or direct solves outside it) and each sensitivity the central
// difference of the two moves of 0.1 %.
Sensitivity sensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency,
                        Model model = Model::closedForm, const FullWaveOptions& options = {});

// Throws InvalidInput as sensitivity() would for the guide, and with the
// full wave also when a guide it would solve directly (the guide, or one
// moved by 0.1 %) is beyond the solver's cap on unknowns, naming the
// dimension: known from the mesh plan, before anything is solved.
void validateSensitivity(const Guide& guide, Model model = Model::closedForm, const FullWaveOptions& options = {});

}  // namespace ridgecal
