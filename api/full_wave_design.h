// The design procedures by the full-wave model (ridgecal/design.h says what
// they do); the inputs are validated by the callers.
#pragma once

#include "ridgecal/design.h"

namespace ridgecal::detail {

GapSynthesis fullWaveSynthesis(const Guide& guide, ImpedanceDefinition definition, double target, double frequency,
                               double breakdownField, const FullWaveOptions& options);

Sensitivity fullWaveSensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency,
                                const FullWaveOptions& options);

}  // namespace ridgecal::detail
