// The closed form set beside a full-wave solution: the comparisons, the two
// single-mode bands, the warnings and the rows. Apart from the solve, so
// that every ending (a closed-form search that failed, a mode below TE10,
// two modes tied) can be shown on a made-up solution.
#pragma once

#include "fullwave/mode_solver.h"
#include "ridgecal/check.h"

namespace ridgecal::detail {

// The public form of a full-wave mode.
FullwaveMode modeOf(const fullwave::Mode& mode);

// The check of `closedForm` (its fullWave the atlas's, when inside) against
// `solution` (at least two modes, one of them TE10; else std::runtime_error).
// The full-wave side of every figure is set whatever the closed form knows.
Check compareWithFullwave(const CrossSection& closedForm, const fullwave::Solution& solution,
                          const CheckOptions& options);

}  // namespace ridgecal::detail
