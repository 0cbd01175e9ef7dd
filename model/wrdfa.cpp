// The infinite-frequency impedances and peak power carried to frequency f
// (GHz) by the dispersion factor √(1 − (λ/λc)²); wavelengths in inches.
#include "model/wrdfa.h"

#include <cmath>

#include "model/constants.h"

namespace ridgecal {

void wrdfa(const Wrdzo1& wrdzo1, const Wrdpow& wrdpow, float f, int& ifa, float lc10, float& pf,
           float& wg, float& wl, float& zpi, float& zpv, float& zvi) {
    ifa = 0;
    wl = c / f;
    const float ratio = wl / lc10;
    const float temp = ratio * ratio;
    // At or below cutoff the guide does not propagate.
    if (temp >= 1.0f) {
        ifa = 1;
        return;
    }
    const float dis = std::sqrt(1.0f - temp);
    wg = wl / dis;
    pf = wrdpow.ptot * dis;
    zpi = wrdzo1.zpioo / dis;
    zpv = wrdzo1.zpvoo / dis;
    zvi = wrdzo1.zvioo / dis;
}

}  // namespace ridgecal
