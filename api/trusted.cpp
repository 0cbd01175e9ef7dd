/*
 * Decides whether a full-wave estimate is given as a number, and words the warning for one that is
 * not. fullWaveWarnings passes on the warnings a full-wave section already carries.
 */
#include "api/trusted.h"

#include <cmath>

#include "fullwave/formatted.h"
#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"
#include "ridgecal/limits.h"

namespace ridgecal::detail {

bool trusted(const fullwave::Estimate& e) {
    // NaN or infinite figures fail outright. For example, a value of 200 with an error of 15 is
    // trusted when largestTrustedError is at least 0.075.
    return std::isfinite(e.value) && std::isfinite(e.error) && e.error <= largestTrustedError * std::fabs(e.value);
}

std::string notConvergedWarning(std::string_view what, const fullwave::Estimate& e) {
    const double percent = std::fabs(e.error / e.value) * 100.0;
    return std::string(what) + ": the full wave did not converge within the cap on unknowns (estimated error " +
           (std::isfinite(percent) ? fullwave::formatted("%.0f %%", percent) : std::string("not known")) +
           " of the figure, above " + fullwave::formatted("%g %%", largestTrustedError * 100.0) + "): not known";
}

}  // namespace ridgecal::detail

namespace ridgecal {

std::vector<std::string> fullWaveWarnings(const CrossSection& section) {
    // A closed-form section, or one without full-wave figures, has no warnings to give.
    if (section.source != Model::fullWave || !section.fullWave) return {};
    return section.fullWave->warnings;
}

}  // namespace ridgecal
