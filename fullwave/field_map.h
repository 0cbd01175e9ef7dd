// Sampling of a mode's field over the whole cross-section, for plots: the
// solved region's field is unfolded through the symmetry planes (with the
// sign of its class), Hz and |Et| = |grad Hz| are evaluated from the Q2
// interpolant, points inside the ridges get NaN.
#pragma once

#include "fullwave/refinement.h"

namespace ridgecal::fullwave {

FieldMap sampleField(const SolvedGuide& guide, const Geometry& geometry, int index, int nx, int ny);

}  // namespace ridgecal::fullwave
