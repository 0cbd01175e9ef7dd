// Richardson extrapolation of a figure from its values on three nested
// meshes, each refined by the same ratio r. If the error behaves like C h^p,
// the observed order is p = log(|q1 - q2| / |q2 - q3|) / log r and the limit
// is q3 + (q3 - q2) / (r^p - 1). The reported error is the distance between
// the limit and the finest value: in the asymptotic range that is the error
// of the finest mesh, a safe bound on the error of the extrapolated value.
#pragma once

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Bounds on the observed order: below the lowest the extrapolation step
// would exceed the last change many times over; above the highest the
// observed order is noise, and the bound keeps the step cautious.
inline constexpr double minObservedOrder = 1.0;
inline constexpr double maxObservedOrder = 8.0;

// The extrapolated value and its error estimate. If the changes alternate in
// sign the meshes are not in the asymptotic range: the finest value is kept,
// with the sum of both changes as its error.
Estimate extrapolate(double coarse, double middle, double fine, double ratio);

}  // namespace ridgecal::fullwave
