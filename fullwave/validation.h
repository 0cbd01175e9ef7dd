// Refusal of inputs that are not a ridge guide or not a sensible request,
// before any mesh is built: each message names the field and its value.
#pragma once

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Throws Error unless the sizes are positive and finite, 0 < d <= b,
// 0 < s < a and ridges is 1 or 2.
void validateGeometry(const Geometry& geometry);

// Throws Error unless 1 <= modes <= maxModes, the tolerance lies in
// [minTolerance, maxTolerance], the unknown cap lies in [minUnknownCap,
// maxUnknownCap] and the time limit is positive and finite.
void validateSettings(const Settings& settings);

inline constexpr int maxModes = 20;
inline constexpr double minTolerance = 1e-9;
inline constexpr double maxTolerance = 0.1;
inline constexpr std::size_t minUnknownCap = 1000;
// The factorization of a larger class would take tens of gigabytes.
inline constexpr std::size_t maxUnknownCap = 4000000;

}  // namespace ridgecal::fullwave
