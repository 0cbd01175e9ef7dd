// The ridge step susceptance split in two: the parts fixed by the heights
// (b, d, m), computed once per cross-section, and the parts that follow the
// wavelength. A cutoff search varies only the wavelength, so it prepares the
// heights once; wrdcap is the two steps in one call. Each part is the same
// single-precision operation either way, so the results are identical.
#pragma once

namespace ridgecal::detail {

struct StepHeights {
    float b = 0.0f;
    float d = 0.0f;
    float rm = 0.0f;            // m as a real
    float asqrd = 0.0f;         // alpha², alpha = d / b
    float quasiStatic = 0.0f;   // ln(1 / sin(pi·alpha / 2))
    float ratioPowA = 0.0f;     // ratio^(2·alpha), ratio = (1 + alpha) / (1 − alpha)
    float subtractA = 0.0f;     // (1 + 3·alpha²) / (1 − alpha²)
    float ratioPowAp = 0.0f;    // ratio^(2 / alpha)
    float addAp = 0.0f;         // (3 + alpha²) / (1 − alpha²)
    float c = 0.0f;             // the coefficient C = (4·alpha / (1 − alpha²))²
    float secondBase = 0.0f;    // (5·alpha² − 1) / (1 − alpha²)
    float secondNumer = 0.0f;   // 4·alpha²·C
    float ratioPowInv = 0.0f;   // (1 / ratio)^(4·alpha)
    float logTerm = 0.0f;       // ln(ratio^((1/alpha + alpha)/2) / √C)
};

// The height-only parts of the step from height b to gap d; m = 1 double, 2 single ridge.
StepHeights stepHeights(float b, float d, int m);

// Normalized step susceptance B/Y0 at transverse wavelength wl (inches).
float stepSusceptance(const StepHeights& h, float wl);

}  // namespace ridgecal::detail
