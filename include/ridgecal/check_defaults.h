// The full-wave check's defaults: constants alone, so that the solver below
// the API reads the same numbers the API's options and every front end do.
#pragma once

#include <cstddef>

namespace ridgecal {

// The check's defaults, read by CheckOptions, the full-wave solver's own
// settings and every front end.
namespace checkDefaults {
inline constexpr int modes = 6;                  // full-wave modes to find
inline constexpr double tolerance = 1e-4;        // relative error aimed at on the cutoffs
inline constexpr double cutoffThreshold = 0.5;     // percent, TE10 cutoff
inline constexpr double te20Threshold = 1.0;       // percent, second-mode cutoff (the closed form's TE20)
inline constexpr double impedanceThreshold = 3.0;  // percent, each impedance and both power figures
// Percent, the conductor loss: a real guide's loss is known to about 10 % at
// best (the finish's roughness, the conductivity of the alloy or the
// plating), so a closer figure says nothing a design can use. The closed
// form's loss is 9 % low to 3 % high on the standard sizes at mid-band, and
// off by up to 90 % elsewhere over the design space.
inline constexpr double lossThreshold = 10.0;
inline constexpr std::size_t maxUnknowns = 400'000;
// Well above the work itself: the slowest guides known take about 30 s on a
// lightly loaded machine, and a guard near that would turn load into errors.
inline constexpr double timeLimit = 300.0;  // s
}  // namespace checkDefaults

}  // namespace ridgecal
