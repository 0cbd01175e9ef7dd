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
//
// TE10 is the gap mode: the lowest mode of its class (odd, even or none)
// that is not tall. In a guide taller than wide with a wide ridge (double
// ridges from about b/a 1.5 and s/a 0.9) the narrow side slots between ridge
// and wall carry modes of the same class below it: E across the slot, so a
// field varying mainly along the height. The gap mode, E across the gap, is
// the one the closed form's TE10 and every impedance describe. A slot mode
// below it is labelled by its class like any other mode; with no gap mode
// among the modes solved, TE10 is the lowest of its class.
#pragma once

#include <vector>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Below this share the field varies mainly across the width (TE_m0-like).
inline constexpr double wideShare = 0.3;
// Above this share the field varies mainly along the height (TE_0n-like).
inline constexpr double tallShare = 0.7;

// The label a mode other than TE10 takes by its class and height share, when
// that label is still free (labelModes gives each label to the lowest mode
// that fits it; a later one is "higher"). The atlas can label a mode by it.
ModeType candidateType(const Mode& mode);

// Whether a mode is of TE10's class (Hz odd about x = a/2, even about y = b/2 or no such plane).
bool te10Class(const Mode& mode);

// Whether a mode of TE10's class is a gap mode (not tall).
bool gapMode(const Mode& mode);

// The column of TE10 among its class's modes, ascending, given their height
// shares: the first gap mode, else 0 (the same rule as labelModes).
int te10Column(const std::vector<double>& heightShares);

// Sets the type of every mode; `modes` in ascending cutoff with their class
// and height share filled in.
void labelModes(std::vector<Mode>& modes);

}  // namespace ridgecal::fullwave
