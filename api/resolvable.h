// The full-wave solver's refusal of a guide it cannot resolve within its cap
// on unknowns, as an InvalidInput naming the guide's dimension: known from
// the mesh plan before anything is solved (fullwave/resolvable.h), so that a
// procedure of many solves refuses before its first.
#pragma once

#include "fullwave/mode_solver.h"
#include "ridgecal/analysis.h"

namespace ridgecal::detail {

// Throws InvalidInput (field ridgeGap, ridgeWidth or height with its value in
// m, or maxUnknowns) unless the solver resolves the guide with `settings`.
void requireResolvable(const Guide& guide, const fullwave::Settings& settings);

// The same for a guide the full-wave model would solve directly with the
// default settings: one outside the atlas, when the options allow a solve.
// A guide the atlas holds is never solved, and never refused here.
void requireSolvable(const Guide& guide, const FullWaveOptions& options);

}  // namespace ridgecal::detail
