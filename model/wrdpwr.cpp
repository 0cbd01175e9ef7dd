// Peak power of the TE10 mode at infinite frequency when the gap field at the
// centre reaches breakdown (kW), and the share carried by the ridge region (%).
#include "model/wrdpwr.h"

#include <cmath>

#include "model/constants.h"

namespace ridgecal {

void wrdpwr(Wrdpow& wrdpow, float a, float b, float by01, float d, float lc10, float s) {
    const float l = a - s;

    // Ridge region: gap field cos(2πx/λc) over the width s (watts).
    float pr = 0.0f;
    if (s != 0.0f) {
        pr = std::sin(2.0f * pi * s / lc10);
        pr = lc10 * pr / (8.0f * pi) + s / 4.0f;
        pr = d * pr * ebd * ebd / eta;
    }

    // Side regions: field sin(2πx′/λc) matched to the gap voltage at the edge (watts).
    float ptr = 0.0f;
    if (l != 0.0f) {
        ptr = d * std::cos(s * pi / lc10) / (b * std::sin(pi * l / lc10));
        ptr = ptr * ptr;
        const float temp = pi * l / (2.0f * lc10) - 0.25f * std::sin(2.0f * pi * l / lc10);
        ptr = ptr * temp;
        ptr = ptr * ebd * ebd * lc10 * b / (2.0f * pi * eta);
    }

    // Fringing field of the step capacitance (watts).
    const float cs = std::cos(s * pi / lc10);
    float pcd = (cs * cs) * (by01 * lc10 * d * d * ebd * ebd);
    pcd = pcd / (2.0f * pi * eta * b);

    const float prtot = pr + pcd;
    float ptot = prtot + ptr;
    wrdpow.pcpr = prtot / ptot * 100.0f;
    ptot = ptot / 1000.0f;
    wrdpow.ptot = ptot;
}

}  // namespace ridgecal
