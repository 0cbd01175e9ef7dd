// The solver's guard on its inputs, before any mesh is built. The API refuses
// a guide and the check's options first, with the words of InvalidInput
// (validate(Guide), check()); this guard only keeps a caller that goes round
// the API from meshing something that is no ridge guide.
#pragma once

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Throws Error, naming the guide as given, unless the sizes are positive and
// finite, 0 < d <= b, 0 < s < a and the ridge type is known: the guide the
// API's validate(Guide) lets through (which also bounds every size).
void validateGeometry(const Geometry& geometry);

// Throws Error, naming the field and its value, unless 1 <= modes <=
// mostModes, the tolerance lies in [smallestTolerance, largestTolerance], the
// unknowns cap in [fewestUnknowns, mostUnknowns] (ridgecal/limits.h) and the
// time limit is positive and finite. The check asks for fewestModes at least;
// the solver can find a single mode.
void validateSettings(const Settings& settings);

}  // namespace ridgecal::fullwave
