// Fringing capacitance of the E-plane step from height b to gap d in parallel
// plate guide, as the normalized susceptance B/Y0 (dimensionless).
#include "model/wrdcap.h"

#include <cmath>

#include "model/constants.h"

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

void wrdcap(float b, float& bbyy0, float d, float wl, int m) {
    const float rm = static_cast<float>(m);
    const float alpha = d / b;
    const float ratio = (1.0f + alpha) / (1.0f - alpha);
    const float asqrd = alpha * alpha;
    const float term = b * rm / wl;

    // Beyond one height per wavelength only the quasi-static step remains.
    if (term > 1.0f) {
        bbyy0 = (2.0f * b * rm / wl) * std::log(1.0f / std::sin(pi * alpha / 2.0f));
        return;
    }

    const float term1 = d * rm / wl;
    const float tempb = std::sqrt(1.0f - term * term);
    const float tempd = std::sqrt(1.0f - term1 * term1);

    // Coefficients A, A′ and C of the second-order step.
    float a = stepFactor(std::pow(ratio, 2.0f * alpha), tempb, term);
    a = a - (1.0f + 3.0f * asqrd) / (1.0f - asqrd);
    // At term = 1 with a small height ratio the two parts of A agree to the
    // last bit and cancel to 0, while A itself is (16/3)·alpha⁴ to leading
    // order; that value keeps the step finite.
    if (a == 0.0f) {
        a = 16.0f / 3.0f * (asqrd * asqrd);
    }
    float ap = stepFactor(std::pow(ratio, 2.0f / alpha), tempd, term1);
    ap = (3.0f + asqrd) / (1.0f - asqrd) + ap;
    const float cRoot = 4.0f * alpha / (1.0f - asqrd);
    const float c = cRoot * cRoot;

    // Second-order term in (height / wavelength)².
    bbyy0 = (5.0f * asqrd - 1.0f) / (1.0f - asqrd) + 4.0f * asqrd * c / (3.0f * a);
    bbyy0 = std::pow(1.0f / ratio, 4.0f * alpha) * (bbyy0 * bbyy0);
    const float h4 = b * rm / (4.0f * wl);
    bbyy0 = (h4 * h4) * bbyy0;

    // First-order term.
    bbyy0 = 2.0f * (a + ap + 2.0f * c) / (a * ap - c * c) + bbyy0;

    const float temp2 = std::pow(ratio, (1.0f / alpha + alpha) / 2.0f);
    bbyy0 = (std::log(temp2 / std::sqrt(c)) + bbyy0) * (2.0f * b * rm / wl);
}

}  // namespace ridgecal
