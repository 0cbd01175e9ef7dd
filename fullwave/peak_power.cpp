#include "fullwave/peak_power.h"

#include "fullwave/constants.h"

namespace ridgecal::fullwave {

Te10PowerValues te10Power(const Te10Measures& m, const Domain& domain) {
    const double eta0 = freeSpaceImpedance;
    // 2 eta0 P = integral |grad Hz|^2 over the guide = copies kc^2 (the region's field is normalized).
    const double twoEtaPower = copiesInGuide(domain) * m.cutoffWavenumber2;
    const double centreField2 = m.centreSlope * m.centreSlope;  // E_centre^2 = (dHz/dx)^2

    Te10PowerValues power;
    power.peakPowerPerField = twoEtaPower / (2.0 * eta0 * centreField2);  // P / E_centre^2, a = 1
    power.ridgeShare = m.ridgeEnergy / m.regionEnergy;                    // the same in every copy of the region
    return power;
}

}  // namespace ridgecal::fullwave
