// Type labels of the modes, from their symmetry class and height share (the
// share of integral |grad Hz|^2 that comes from dHz/dy). In the empty guide
// TE_m0 has share 0 and TE_0n share 1; a ridge bends the fields toward the
// gap, so that a single ridge's TE20-type mode can take more than half its
// variation from the height. The bands, by class (Hz about x = a/2, y = b/2):
//   odd,  even or none   the lowest mode: TE10; then wide: TE30-type
//   odd,  odd            TE11-type
//   odd,  none           not wide: TE11-type (single ridge)
//   even, even or none   not tall: TE20-type
//   even, odd or none    tall: TE01-type
// Each label goes to the lowest mode that fits it; a later mode that fits an
// already used label, or none, is "higher" (it mixes families).
#pragma once

#include <vector>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Below this share the field varies mainly across the width (TE_m0-like).
inline constexpr double wideShare = 0.3;
// Above this share the field varies mainly along the height (TE_0n-like).
inline constexpr double tallShare = 0.7;

// The type a mode of the class (te10Family: Hz odd about x = a/2;
// horizontalParity: +1 / -1 Hz even / odd about y = b/2 in a double ridge, 0
// in a single one) with the height share takes when its label is still free:
// the rule above for every mode but TE10.
ModeType typeByField(bool te10Family, int horizontalParity, double heightShare);

// Sets the type of every mode; `modes` in ascending cutoff with their class
// and height share filled in.
void labelModes(std::vector<Mode>& modes);

}  // namespace ridgecal::fullwave
