// The design procedures by the full-wave model (ridgecal/design.h says what
// they do); the inputs are validated by the callers.
#pragma once

#include "ridgecal/design.h"

namespace ridgecal::detail {

GapSynthesis fullWaveSynthesis(const Guide& guide, ImpedanceDefinition definition, double target, double frequency,
                               double breakdownField, const FullWaveOptions& options);

// Throws InvalidInput naming the dimension (the height for the gaps the
// search spans) when an end of the gap search would need a direct solve
// beyond the solver's cap; nothing is solved.
void requireSynthesisSolvable(const Guide& guide, const FullWaveOptions& options);

// Throws InvalidInput naming the dimension when a guide the sensitivity
// would solve directly (the guide, or one of its moves) is beyond the
// solver's cap; nothing is solved.
void requireSensitivitySolvable(const Guide& guide, const FullWaveOptions& options);

Sensitivity fullWaveSensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency,
                                const FullWaveOptions& options);

}  // namespace ridgecal::detail
