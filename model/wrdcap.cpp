// Fringing capacitance of the E-plane step from height b to gap d in parallel
// plate guide, as the normalized susceptance B/Y0 (dimensionless).
#include "model/wrdcap.h"

#include <cmath>

#include "model/constants.h"
#include "model/step_capacitance.h"

namespace ridgecal {

namespace {

// The factor (1 + √(1 − x²)) / (1 − √(1 − x²)) of the coefficients A and A′,
// scaled by the height-ratio power p. Below x ≈ 2.4e-4 the root rounds to 1
// and the factor is replaced by its limit 4/x²; elsewhere it is evaluated as
// written, p·(1 + root)/(1 − root).
float stepFactor(float p, float root, float x) {
    if (1.0f - root == 0.0f) {
        return p * (4.0f / (x * x));
    }
    return p * (1.0f + root) / (1.0f - root);
}

}  // namespace

namespace detail {

StepHeights stepHeights(float b, float d, int m) {
    StepHeights h;
    h.b = b;
    h.d = d;
    h.rm = static_cast<float>(m);
    const float alpha = d / b;
    const float ratio = (1.0f + alpha) / (1.0f - alpha);
    h.asqrd = alpha * alpha;
    h.quasiStatic = std::log(1.0f / std::sin(pi * alpha / 2.0f));
    h.ratioPowA = std::pow(ratio, 2.0f * alpha);
    h.subtractA = (1.0f + 3.0f * h.asqrd) / (1.0f - h.asqrd);
    h.ratioPowAp = std::pow(ratio, 2.0f / alpha);
    h.addAp = (3.0f + h.asqrd) / (1.0f - h.asqrd);
    const float cRoot = 4.0f * alpha / (1.0f - h.asqrd);
    h.c = cRoot * cRoot;
    h.secondBase = (5.0f * h.asqrd - 1.0f) / (1.0f - h.asqrd);
    h.secondNumer = 4.0f * h.asqrd * h.c;
    h.ratioPowInv = std::pow(1.0f / ratio, 4.0f * alpha);
    const float temp2 = std::pow(ratio, (1.0f / alpha + alpha) / 2.0f);
    h.logTerm = std::log(temp2 / std::sqrt(h.c));
    return h;
}

float stepSusceptance(const StepHeights& h, float wl) {
    const float term = h.b * h.rm / wl;

    // Beyond one height per wavelength only the quasi-static step remains.
    if (term > 1.0f) {
        return (2.0f * h.b * h.rm / wl) * h.quasiStatic;
    }

    const float term1 = h.d * h.rm / wl;
    const float tempb = std::sqrt(1.0f - term * term);
    const float tempd = std::sqrt(1.0f - term1 * term1);

    // Coefficients A and A′ (C depends on the heights only).
    float a = stepFactor(h.ratioPowA, tempb, term);
    a = a - h.subtractA;
    // At term = 1 with a small height ratio the two parts of A agree to the
    // last bit and cancel to 0, while A itself is (16/3)·alpha⁴ to leading
    // order; that value keeps the step finite.
    if (a == 0.0f) {
        a = 16.0f / 3.0f * (h.asqrd * h.asqrd);
    }
    float ap = stepFactor(h.ratioPowAp, tempd, term1);
    ap = h.addAp + ap;
    const float c = h.c;

    // Second-order term in (height / wavelength)².
    float bbyy0 = h.secondBase + h.secondNumer / (3.0f * a);
    bbyy0 = h.ratioPowInv * (bbyy0 * bbyy0);
    const float h4 = h.b * h.rm / (4.0f * wl);
    bbyy0 = (h4 * h4) * bbyy0;

    // First-order term.
    bbyy0 = 2.0f * (a + ap + 2.0f * c) / (a * ap - c * c) + bbyy0;

    return (h.logTerm + bbyy0) * (2.0f * h.b * h.rm / wl);
}

}  // namespace detail

void wrdcap(float b, float& bbyy0, float d, float wl, int m) {
    bbyy0 = detail::stepSusceptance(detail::stepHeights(b, d, m), wl);
}

}  // namespace ridgecal
