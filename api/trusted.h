// Which full-wave figures are given as numbers: those whose estimated error
// is within largestTrustedError of them (ridgecal/limits.h).
#pragma once

#include <string>
#include <string_view>

#include "fullwave/mode_solver.h"

namespace ridgecal::detail {

bool trusted(const fullwave::Estimate& estimate);

// "peak power: the full wave did not converge within the cap on unknowns
// (estimated error 66494 % of the figure, above 10 %): not known".
std::string notConvergedWarning(std::string_view what, const fullwave::Estimate& estimate);

}  // namespace ridgecal::detail
