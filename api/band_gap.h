// The gap of a shape solved to the target impedance: for its b/a and s/a,
// the d/b at which the design (at the width its goal takes) has the
// request's impedance at the request's frequency, to fullWaveSynthesisTolerance.
#pragma once

#include <optional>

#include "api/band_problem.h"

namespace ridgecal::detail::band {

// The best of the designs whose gap gives the target, scored; where no gap
// in the atlas gives it, a tier-2 candidate at the gap that comes nearest.
// Without a hint every bracket between the atlas's gap nodes is solved;
// with one (a nearby design's gap coordinate), the bracket nearest it alone,
// unless none is found there.
// The shape's b/a and s/a are given as the atlas's coordinates (point[0],
// point[1]); point[2] is not read.
Candidate solveGap(const Problem& problem, RidgeType ridges, const Point& point,
                   std::optional<double> hint = std::nullopt);

}  // namespace ridgecal::detail::band
