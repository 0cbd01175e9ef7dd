// Conductor attenuation of the TE10 mode at frequency f (GHz), in dB per foot,
// from the wall resistivity res (ohm-inches) and RMS roughness sr (inches).
#include "model/wrdlos.h"

#include <cmath>

#include "model/constants.h"

namespace ridgecal {

void wrdlos(Wrdlss& wrdlss, float a, float b, float by01, float d, float f, float lc10, float res,
            float s, float sr) {
    wrdlss.ac = 0.0f;
    // A perfect conductor has no loss.
    if (res == 0.0f) {
        return;
    }

    const float db = d / a;
    const float ba = b / a;
    const float theta = (a - s) * pi / lc10;
    const float phi = s * pi / lc10;
    const float wl = c / f;

    // Geometric loss term G (per square inch) and the height of the guide
    // whose broad walls carry the axial current.
    float qu = 0.0f;
    float height = b;
    if (theta <= 0.0f) {
        // No side region: a plain rectangular guide of width a and height d.
        qu = 2.0f * pi / (a * lc10);
        height = d;
    } else {
        const float tanp = std::sin(phi) / std::cos(phi);
        const float secp = 1.0f / std::cos(phi);
        const float tant = std::sin(theta) / std::cos(theta);
        const float sect = 1.0f / std::cos(theta);

        float denom = (2.0f * b / d) * (phi * (secp * secp) + tanp) * (tant * tant);
        denom = (denom - 2.0f * tant) + 2.0f * theta * (sect * sect);
        denom = lc10 * lc10 * denom;

        const float p = lc10 / wl;
        const float bp = by01 * d / b;
        float anum = (bp * bp) * ((b - d) / b) * (tant * tant) + sect * sect;

        // Frequency-dependent part.
        float temp = (phi * (secp * secp) + tanp) * (tant * tant);
        temp = (ba - db) * (p * p) * temp / (db * db);
        temp = lc10 * temp / (2.0f * pi * a);
        anum = anum + temp;

        qu = 4.0f * pi * pi * anum / denom;
    }
    wrdlss.qu = qu;

    // Skin depth (inches) and surface resistance (ohms), raised by roughness.
    const float om = 2.0f * pi * f;
    const float sd = std::sqrt(2.0f * res / om / uo);
    float rs = std::sqrt(om * uo * res / 2.0f);
    rs = (1.0f + 2.0f * std::atan(0.485f * sr / sd) / pi) * rs;
    const float skin = 2.0f * rs / (om * uo);

    float ac = lc10 * pi / (height * wl * wl) + qu;
    const float q = lc10 / wl;
    ac = dbPerNeper * ac / std::sqrt(q * q - 1.0f);
    ac = ac * inchesPerFoot * skin;
    wrdlss.ac = ac;
}

}  // namespace ridgecal
