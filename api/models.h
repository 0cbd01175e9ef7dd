// The two models behind the API's operations. The public functions validate
// their input once and dispatch once, by the model, to one of these; each
// model then computes by its own rules alone.
#pragma once

#include "ridgecal/analysis.h"
#include "ridgecal/design.h"

namespace ridgecal::detail {

struct ModelOperations {
    CrossSection (*analyze)(const Guide& guide, double breakdownField, const FullWaveOptions& options);
    FrequencyPoint (*atFrequency)(const CrossSection& section, const Walls& walls, double frequency, CpWall cp);
    GapSynthesis (*synthesize)(const Guide& guide, ImpedanceDefinition definition, double impedance,
                               double frequency, double breakdownField, const FullWaveOptions& options);
    Sensitivity (*sensitivity)(const Guide& guide, ImpedanceDefinition definition, double frequency,
                               const FullWaveOptions& options);
};

extern const ModelOperations closedFormModel;
extern const ModelOperations fullWaveModel;

inline const ModelOperations& operationsOf(Model model) {
    return model == Model::fullWave ? fullWaveModel : closedFormModel;
}

// Where f stands by the full wave's real modes (the section's fullWave).
Validity validityAt(const CrossSection& section, double frequency);

}  // namespace ridgecal::detail
