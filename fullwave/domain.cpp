/*
 * Turns a Geometry into the solved region and lists that region's symmetry classes, along with how
 * many copies of it rebuild the whole cross-section.
 */
#include "fullwave/domain.h"

namespace ridgecal::fullwave {

Domain fundamentalDomain(const Geometry& g) {
    const bool doubleRidge = g.ridges == RidgeType::doubleRidge;
    Domain domain;
    domain.xSym = 0.5 * g.width;
    domain.xCorner = 0.5 * (g.width - g.ridgeWidth);
    domain.quarter = doubleRidge;
    domain.yTop = doubleRidge ? 0.5 * g.height : g.height;
    const double ridgeHeight = doubleRidge ? 0.5 * (g.height - g.ridgeGap) : g.height - g.ridgeGap;
    // A gap as tall as the guide or taller gives zero or a negative ridge height, which is clamped
    // to zero so that hasRidge() reports no ridge.
    domain.yCorner = ridgeHeight > 0.0 ? ridgeHeight : 0.0;
    return domain;
}

std::vector<SymmetryClass> symmetryClasses(const Domain& domain) {
    // The single ridge has no y plane, so its two classes differ only in their x parity.
    if (!domain.quarter) return {{true, 0}, {false, 0}};
    return {{true, +1}, {true, -1}, {false, +1}, {false, -1}};
}

bool hasConstantMode(const SymmetryClass& symmetry) {
    return !symmetry.hzOddX && symmetry.yParity >= 0;
}

int copiesInGuide(const Domain& domain) {
    return domain.quarter ? 4 : 2;
}

}  // namespace ridgecal::fullwave
