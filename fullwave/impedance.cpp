#include "fullwave/impedance.h"

#include <cmath>

#include "fullwave/centre_field.h"
#include "fullwave/constants.h"
#include "fullwave/q2_field.h"

namespace ridgecal::fullwave {

namespace {

double hzAtNode(const ClassSolution& solution, int column, int ix, int iy) {
    const Q2Space& space = solution.space;
    const int unknown = space.unknownOfNode[space.node(ix, iy)];
    return unknown < 0 ? 0.0 : solution.fields(unknown, column);
}

}  // namespace

Te10Measures te10Measures(const ClassSolution& te10Class, int column, const Domain& domain) {
    const std::size_t c = static_cast<std::size_t>(column);
    Te10Measures measures;
    measures.cutoffWavenumber2 = te10Class.cutoffWavenumber2[c];
    measures.hzIntegral = te10Class.fields.col(column).dot(te10Class.basisIntegral);
    measures.hzRidgeWallCorner = hzAtNode(te10Class, column, 0, 0);
    measures.hzFlatWallCorner = hzAtNode(te10Class, column, 0, te10Class.space.nodesY() - 1);
    measures.centreSlope = centreSlope(te10Class, column, domain, measures.cutoffWavenumber2);
    measures.regionEnergy = gradientEnergy(te10Class, column, 0.0, domain.xSym);
    measures.ridgeEnergy = gradientEnergy(te10Class, column, domain.xCorner, domain.xSym);
    return measures;
}

Te10ImpedanceValues te10Impedances(const Te10Measures& m, const Domain& domain) {
    const double eta0 = freeSpaceImpedance;
    const double copies = copiesInGuide(domain);           // regions in the whole guide
    const double gapCopies = domain.quarter ? 2.0 : 1.0;   // regions along the gap on x = a/2
    const double kc2 = m.cutoffWavenumber2;

    // 2 eta0 P = integral |grad Hz|^2 over the guide = copies kc^2 (the region's field is normalized).
    const double twoEtaPower = copies * kc2;
    // V = -kc^2 integral Hz dA per region along the gap.
    const double voltage = gapCopies * kc2 * std::abs(m.hzIntegral);
    // eta0 I = 2 |Hz(corner)|.
    const double etaCurrentRidge = 2.0 * std::abs(m.hzRidgeWallCorner);

    Te10ImpedanceValues z;
    z.powerVoltage = eta0 * voltage * voltage / twoEtaPower;                             // V^2 / 2P
    z.voltageCurrentRidgeWall = eta0 * voltage / etaCurrentRidge;                        // V / I
    z.powerCurrentRidgeWall = eta0 * twoEtaPower / (etaCurrentRidge * etaCurrentRidge);  // 2P / I^2
    if (!domain.quarter) {
        const double etaCurrentFlat = 2.0 * std::abs(m.hzFlatWallCorner);
        z.voltageCurrentFlatWall = eta0 * voltage / etaCurrentFlat;
        z.powerCurrentFlatWall = eta0 * twoEtaPower / (etaCurrentFlat * etaCurrentFlat);
    }
    return z;
}

}  // namespace ridgecal::fullwave
