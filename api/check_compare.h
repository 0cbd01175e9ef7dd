// The closed form set beside a full-wave solution: the comparisons, the two
// single-mode bands, the warnings and the rows. Apart from the solve, so
// that every ending (a closed-form search that failed, a mode below TE10,
// two modes tied) can be shown on a made-up solution.
#pragma once

#include <optional>
#include <string>

#include "fullwave/mode_solver.h"
#include "ridgecal/check.h"

namespace ridgecal::detail {

// The public form of a full-wave mode.
FullwaveMode modeOf(const fullwave::Mode& mode);

// When a full-wave mode lies below TE10 or is tied with it, the sentence
// saying the guide has no single-mode band; else empty.
std::optional<std::string> noSingleModeBandWarning(const AtlasSection& s);

// When the lowest mode of TE10's class is not the gap mode (a mode of the
// side slots of a tall guide with a wide ridge, fullwave/classify.h), one
// sentence saying which mode TE10 is taken to be; else empty.
std::optional<std::string> slotModeWarning(const fullwave::Solution& solution);

// The check of `closedForm` (its fullWave the atlas's, when inside) against
// `solution` (at least two modes, one of them TE10; else std::runtime_error).
// The full-wave side of every figure is set whatever the closed form knows.
Check compareWithFullwave(const CrossSection& closedForm, const fullwave::Solution& solution,
                          const CheckOptions& options);

}  // namespace ridgecal::detail
