// The closed form set beside a full-wave solution: the comparisons, the two
// single-mode bands and the warnings. Apart from the solve, so that every
// ending (a closed-form search that failed, a mode below TE10, two modes tied)
// can be shown on a made-up solution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fullwave/mode_solver.h"
#include "ridgecal/check.h"

namespace ridgecal::detail {

// The public form of a full-wave mode.
FullwaveMode modeOf(const fullwave::Mode& mode);

// Whether two cutoffs cannot be told apart: they agree within the sum of
// their estimated errors, or within the relative tolerance the solve aimed at.
bool tied(const fullwave::Estimate& p, const fullwave::Estimate& q, double tolerance);

// The lowest mode of `type` among the solution's (they ascend in cutoff), or nullptr.
const fullwave::Mode* lowestOf(const fullwave::Solution& solution, fullwave::ModeType type);

// The real second mode: the lowest mode but `te10` (of any type, below TE10 too).
// The solution has at least two modes.
const fullwave::Mode& secondOf(const fullwave::Solution& solution, const fullwave::Mode& te10);

// The public type of a full-wave mode.
ModeType typeOf(fullwave::ModeType type);

// The full-wave side always; the closed form's and the difference when it is known.
Comparison compare(const std::optional<double>& closedForm, const fullwave::Estimate& fullwave, double threshold,
                   std::string_view against);

// Figures as the warnings give them: "15.8821 GHz", "50.000 ohm", "71.4 kW", "59.35 %".
std::string gigahertz(double hz);
std::string ohms(double ohm);
std::string kilowatts(double watts);
std::string percentOf(double share);

// "TE20 cutoff: the closed form's 16.2001 GHz is 2.01 % above the full-wave
// 15.8821 GHz (threshold 1 %)". Only for a comparison that was made; `value`
// writes a figure with its unit.
std::string differenceWarning(std::string_view what, const Comparison& c, std::string (*value)(double));

// When the lowest mode of TE10's class is not the gap mode (a mode of the
// side slots of a tall guide with a wide ridge, fullwave/classify.h), one
// sentence saying which mode TE10 is taken to be; else empty.
std::optional<std::string> slotModeWarning(const fullwave::Solution& solution);

// The check of `closedForm` against `solution` (at least two modes, one of
// them TE10; else std::runtime_error). The full-wave side of every figure is
// set whatever the closed form knows.
Check compareWithFullwave(const CrossSection& closedForm, const fullwave::Solution& solution,
                          const CheckOptions& options);

}  // namespace ridgecal::detail
