#include "model/wrdcap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ridgecal {
namespace {

// The closed form of the second-order step susceptance, in extended
// precision: a reference for the ranges where single precision needs help.
long double closedForm(long double b, long double d, long double wl, int m) {
    const long double alpha = d / b;
    const long double h = m * b;
    const long double ratio = (1 + alpha) / (1 - alpha);
    const long double x = h / wl;
    const long double x1 = m * d / wl;
    const long double rootB = std::sqrt(1 - x * x);
    const long double rootD = std::sqrt(1 - x1 * x1);
    const long double coefA = std::pow(ratio, 2 * alpha) * (1 + rootB) / (1 - rootB) -
                              (1 + 3 * alpha * alpha) / (1 - alpha * alpha);
    const long double coefAp = std::pow(ratio, 2 / alpha) * (1 + rootD) / (1 - rootD) +
                               (3 + alpha * alpha) / (1 - alpha * alpha);
    const long double coefC = std::pow(4 * alpha / (1 - alpha * alpha), 2);
    const long double second = (5 * alpha * alpha - 1) / (1 - alpha * alpha) +
                               4 * alpha * alpha * coefC / (3 * coefA);
    return (2 * h / wl) *
           (std::log((1 - alpha * alpha) / (4 * alpha) * std::pow(ratio, (alpha + 1 / alpha) / 2)) +
            2 * (coefA + coefAp + 2 * coefC) / (coefA * coefAp - coefC * coefC) +
            std::pow(h / (4 * wl), 2) * std::pow(1 / ratio, 4 * alpha) * second * second);
}

float step(float b, float d, float wl, int m) {
    float bbyy0 = 0.0f;
    wrdcap(b, bbyy0, d, wl, m);
    return bbyy0;
}

TEST(Wrdcap, SingleRidgeIsHalfOfADoubleRidgeGuideTwiceAsHigh) {
    struct Case {
        float b, d, wl;
    };
    // Full form, height ratio near 1, quasi-static form (b/wl above one half),
    // and a gap so small against the wavelength that √(1 − x²) rounds to 1.
    const std::vector<Case> cases = {
        {0.321f, 0.136f, 1.9f}, {0.5f, 0.45f, 3.0f}, {0.8f, 0.2f, 1.2f},
        {0.321f, 0.136f, 0.5f}, {1.0f, 1e-4f, 10.0f}, {0.1f, 0.001f, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "b=" << k.b << " d=" << k.d << " wl=" << k.wl);
        EXPECT_EQ(step(k.b, k.d, k.wl, 2), step(2.0f * k.b, 2.0f * k.d, k.wl, 1));
    }
}

TEST(Wrdcap, FullFormHoldsUpToOneHeightPerWavelengthThenJumpsToQuasiStatic) {
    // alpha = 0.1: at b/wl = 1 exactly the full form is used (root 0); one ulp
    // shorter wavelength crosses to the quasi-static form, some three orders
    // of magnitude lower.
    const float atOne = step(1.0f, 0.1f, 1.0f, 1);
    const float beyond = step(1.0f, 0.1f, std::nextafter(1.0f, 0.0f), 1);
    EXPECT_GT(beyond, 0.0f);
    EXPECT_GT(atOne / beyond, 100.0f);
    EXPECT_LT(atOne / beyond, 10000.0f);
}

TEST(Wrdcap, PositiveAndGrowingAsTheGapNarrowsOverTheWorkingRange) {
    for (const float term : {0.05f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 0.99f, 1.0f}) {
        float previous = 0.0f;
        for (int k = 99; k >= 1; --k) {
            const float alpha = static_cast<float>(k) / 100.0f;
            const float value = step(1.0f, alpha, 1.0f / term, 1);
            ASSERT_GT(value, previous) << "term=" << term << " alpha=" << alpha;
            previous = value;
        }
    }
}

TEST(Wrdcap, TinyHeightOrGapAgainstTheWavelengthFollowsTheClosedForm) {
    struct Case {
        float b, d, wl;
        int m;
    };
    // Each case has d·m/wl, and the last two also b·m/wl, below 2.4e-4, where
    // √(1 − x²) rounds to 1 in single precision.
    const std::vector<Case> cases = {
        {1.0f, 1e-4f, 10.0f, 1},
        {0.321f, 3.21e-5f, 1.9f, 2},
        {1e-4f, 5e-5f, 1.0f, 1},
        {2e-4f, 2e-5f, 3.0f, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "b=" << k.b << " d=" << k.d << " wl=" << k.wl);
        const float value = step(k.b, k.d, k.wl, k.m);
        ASSERT_TRUE(std::isfinite(value));
        const long double reference = closedForm(k.b, k.d, k.wl, k.m);
        EXPECT_NEAR(value / reference, 1.0L, 1e-3L);
    }
}

TEST(Wrdcap, OneHeightPerWavelengthWithAVeryNarrowGapStaysFinite) {
    // At b·m/wl = 1 exactly and d/b ≤ 0.01 the two parts of the coefficient A
    // agree in single precision; the susceptance still follows the closed form
    // (a sharp peak, far above its value one ulp of wavelength away).
    for (const float d : {1e-4f, 1e-3f, 5e-3f, 0.01f}) {
        SCOPED_TRACE(::testing::Message() << "d=" << d);
        const float value = step(1.0f, d, 2.0f, 2);
        ASSERT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value / closedForm(1.0L, d, 2.0L, 2), 1.0L, 0.01L);
        EXPECT_GT(value, step(1.0f, d, std::nextafter(2.0f, 3.0f), 2));
    }
}

}  // namespace
}  // namespace ridgecal
