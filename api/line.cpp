// The guide as a line above and below its cutoff (signs and branches in
// ridgecal/analysis.h, FrequencyPoint).
#include "api/line.h"

#include <cmath>
#include <numbers>

#include "fullwave/constants.h"

namespace ridgecal::detail {

LineParameters lineParameters(double fc, const std::optional<Impedances>& zInfinity, double f,
                              double conductorAlpha, double wallPhaseShift) {
    // Free-space wavenumber k = 2π/λ = 2πf/c, rad/m.
    const double k = 2.0 * std::numbers::pi * f / fullwave::speedOfLight;
    const double x = fc / f;
    LineParameters line;
    if (x < 1.0) {
        // Propagating: γ = α + jβ, β = k·√(1 − x²) + Δβ; Z = Z∞ / √(1 − x²), real.
        const double dispersion = std::sqrt(1.0 - x * x);
        line.gamma = {conductorAlpha, k * dispersion + wallPhaseShift};
        if (zInfinity && dispersion > 0.0) {
            line.impedances = LineImpedances{zInfinity->powerCurrent / dispersion,
                                             zInfinity->voltageCurrent / dispersion,
                                             zInfinity->powerVoltage / dispersion};
        }
    } else {
        // Evanescent: γ = α = k·√(x² − 1); √(1 − x²) continued as γ/(jk) =
        // −j·√(x² − 1), so Z = Z∞ / (−j·√(x² − 1)) = +j·Z∞ / √(x² − 1).
        const double decay = std::sqrt(x * x - 1.0);
        line.gamma = {k * decay, 0.0};
        if (zInfinity && decay > 0.0) {
            line.impedances = LineImpedances{{0.0, zInfinity->powerCurrent / decay},
                                             {0.0, zInfinity->voltageCurrent / decay},
                                             {0.0, zInfinity->powerVoltage / decay}};
        }
    }
    return line;
}

}  // namespace ridgecal::detail
