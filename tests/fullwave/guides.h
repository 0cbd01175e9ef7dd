// Cross-sections of the full-wave tests, given in inches as the drawings give
// them, and the conversions from the inch-GHz units of tabulated values.
#pragma once

#include <string>

#include "fullwave/mode_solver.h"
#include "tests/api/guides.h"

namespace ridgecal::fullwave::testing {

using apitest::inch;
using apitest::inches;
inline constexpr double speedOfLight = 299792458.0;  // m/s
inline constexpr double eta0 = 376.730313668;        // ohm

// A cutoff tabulated in GHz with c = 11.802855 inch GHz, in Hz: the table's
// c differs from c/inch by 2e-7 relative, which the conversion removes.
inline double tabulatedCutoff(double gigahertz) {
    constexpr double tableSpeed = 11.802855;  // inch GHz
    return gigahertz * 1e9 * (speedOfLight / inch / 1e9) / tableSpeed;
}

inline std::string describe(const Geometry& g) {
    return "a=" + std::to_string(g.width / inch) + " b=" + std::to_string(g.height / inch) +
           " d=" + std::to_string(g.ridgeGap / inch) + " s=" + std::to_string(g.ridgeWidth / inch) +
           (g.ridges == RidgeType::singleRidge ? " single ridge" : " double ridge");
}

}  // namespace ridgecal::fullwave::testing
