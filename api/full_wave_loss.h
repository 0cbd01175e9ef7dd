// The full wave's conductor loss and phase shift of a guide's TE10 mode at a
// frequency, from its wall integrals (the atlas's or a direct solve's) and
// each wall group's surface impedance (fullwave/wall_loss.h).
#pragma once

#include <optional>

#include "fullwave/mode_solver.h"
#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"

namespace ridgecal::detail {

struct FullWaveLoss {
    double attenuation = 0.0;       // alpha, Np/m
    double attenuationError = 0.0;  // estimated, Np/m (0 from the atlas: its interpolation has no estimate)
    double phaseShift = 0.0;        // delta beta, rad/m: wall loss slows the wave too
};

// From a section's full-wave figures; empty at or below its TE10 cutoff, or
// where the figures hold no wall integrals. The guide's width scales them.
std::optional<FullWaveLoss> fullWaveLoss(const AtlasSection& figures, double width, const Walls& walls,
                                         double frequency);

// From a solution, with the integrals' and the cutoff's estimated errors.
std::optional<FullWaveLoss> fullWaveLoss(const fullwave::Solution& solution, double width, const Walls& walls,
                                         double frequency);

}  // namespace ridgecal::detail
