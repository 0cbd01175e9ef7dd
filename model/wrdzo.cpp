// Guide impedances at infinite frequency (ohms): Z(V,I) from the transverse
// field at cutoff, Z(P,V) from the gap voltage at breakdown and the peak
// power, and Z(P,I) = Z(V,I)² / Z(P,V).
#include "model/wrdzo.h"

#include <cmath>

#include "model/constants.h"

namespace ridgecal {

void wrdzo(Wrdzo1& wrdzo1, const Wrdpow& wrdpow, float a, float b, float by01, float d, float lc10,
           float s) {
    const float x1 = s * pi / lc10;
    const float sinx1 = std::sin(x1);
    const float cosx1 = std::cos(x1);
    // tan(π(a − s)/(2λc)): half the electrical length of a side region.
    float tany1 = pi * 0.5f * (a - s) / lc10;
    tany1 = std::sin(tany1) / std::cos(tany1);
    const float denom = (b / d) * sinx1 + (by01 + tany1) * cosx1;

    const float zvioo = eta * pi * b / lc10 / denom;
    // Peak gap voltage d·ebd (volts) squared over twice the peak power (watts).
    const float v = d * ebd;
    const float zpvoo = v * v / (2.0f * wrdpow.ptot * 1000.0f);
    const float zpioo = zvioo * zvioo / zpvoo;

    wrdzo1.zvioo = zvioo;
    wrdzo1.zpvoo = zpvoo;
    wrdzo1.zpioo = zpioo;
}

}  // namespace ridgecal
