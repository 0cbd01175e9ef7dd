// The guide as a transmission line on both sides of its TE10 cutoff, against
// the exact figures of the rectangular guide (a ridge gap equal to the
// height): fc = c/2a, Z(P,V) = 2·η·(b/a)/√(1 − (fc/f)²), γ = jβ above the
// cutoff and the evanescent α below it.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

constexpr double speedOfLight = 299792458.0;   // m/s
constexpr double eta0 = 376.730313668;         // ohm, free space
constexpr double pi = std::numbers::pi;

// The rectangular guide, 0.9 × 0.4 inch (WR-90), with perfect walls.
const Guide rectangular = apitest::inches(0.9, 0.4, 0.4, 0.45);

// The closed form is single precision (6e-8) with a speed of light 2e-7 from
// the exact one; the dispersion factor √|1 − x²| amplifies a relative error in
// fc by x²/|1 − x²|, at most about 50 at 1 % from the cutoff: 1e-5 in all.
// 1e-4 leaves a margin of ten.
constexpr double relativeTolerance = 1e-4;

void expectRelativelyNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, relativeTolerance * std::fabs(expected)) << what;
}

TEST(ApiLine, RectangularGuideOnBothSidesOfTheCutoffIsTheExactLine) {
    const double a = rectangular.width;
    const double b = rectangular.height;
    const double fc = speedOfLight / (2.0 * a);
    const CrossSection x = analyze(rectangular);
    ASSERT_EQ(x.te10.status, CutoffStatus::closedForm);
    expectRelativelyNear(*x.te10.frequency, fc, "fc10");

    // f / fc from far below the cutoff, through 1 % either side of it, to twice it.
    for (const double ratio : {0.2, 0.5, 0.9, 0.99, 1.01, 1.1, 1.5, 2.0}) {
        SCOPED_TRACE(::testing::Message() << "f/fc = " << ratio);
        const double f = ratio * fc;
        const double k = 2.0 * pi * f / speedOfLight;  // 2π/λ, rad/m
        const double xx = (fc / f) * (fc / f);
        const FrequencyPoint p = atFrequency(x, Wall{}, f);
        ASSERT_TRUE(p.gamma);
        ASSERT_TRUE(p.z0);
        const std::complex<double> gamma = *p.gamma;
        const std::complex<double> zpv = p.z0->powerVoltage;
        if (ratio < 1.0) {
            // Evanescent: γ = α real, Z = +j·2η(b/a)/√(x² − 1), inductive.
            EXPECT_EQ(p.band, Band::belowCutoff);
            EXPECT_FALSE(p.impedance);
            expectRelativelyNear(gamma.real(), k * std::sqrt(xx - 1.0), "alpha, Np/m");
            EXPECT_EQ(gamma.imag(), 0.0);
            EXPECT_EQ(zpv.real(), 0.0);
            expectRelativelyNear(zpv.imag(), 2.0 * eta0 * (b / a) / std::sqrt(xx - 1.0), "Im Z(P,V), ohm");
        } else {
            // Propagating with perfect walls: γ = jβ, Z real.
            EXPECT_NE(p.band, Band::belowCutoff);
            EXPECT_EQ(gamma.real(), 0.0);
            expectRelativelyNear(gamma.imag(), k * std::sqrt(1.0 - xx), "beta, rad/m");
            EXPECT_EQ(zpv.imag(), 0.0);
            expectRelativelyNear(zpv.real(), 2.0 * eta0 * (b / a) / std::sqrt(1.0 - xx), "Z(P,V), ohm");
            // The model's own figures agree: β = 2π/λg, and its single-precision Z(P,V).
            expectRelativelyNear(gamma.imag(), 2.0 * pi / *p.guideWavelength, "beta against the guide wavelength");
            expectRelativelyNear(zpv.real(), p.impedance->powerVoltage, "Z(P,V) against the model's");
        }
        // On both sides Z·γ = j·k·Z∞ for every definition: the dispersion
        // factor cancels, whatever its branch.
        for (const ImpedanceDefinition d : {ImpedanceDefinition::powerCurrent, ImpedanceDefinition::voltageCurrent,
                                            ImpedanceDefinition::powerVoltage}) {
            const std::complex<double> product = p.z0->of(d) * gamma;
            EXPECT_NEAR(product.real(), 0.0, relativeTolerance * k * x.impedance->of(d));
            expectRelativelyNear(product.imag(), k * x.impedance->of(d), "Im Z·gamma / k Z_inf");
        }
    }
}

TEST(ApiLine, ConductorLossIsTheRealPartAboveTheCutoffOnly) {
    const Wall copper{findMaterial("copper")->resistivity, findFinish("polished")->roughness};
    const CrossSection x = analyze(apitest::wrd750());
    const double fc = *x.te10.frequency;
    const double nepersPerDecibel = std::log(10.0) / 20.0;

    const FrequencyPoint above = atFrequency(x, copper, 1.5 * fc);
    ASSERT_TRUE(above.loss && above.gamma);
    EXPECT_GT(*above.loss, 0.0);
    // Exact: the same double from the same loss.
    EXPECT_DOUBLE_EQ(above.gamma->real(), *above.loss * nepersPerDecibel);

    // Below the cutoff the wave does not travel on the walls: γ is the
    // evanescent α alone, the same as with perfect walls.
    const FrequencyPoint below = atFrequency(x, copper, 0.5 * fc);
    const FrequencyPoint perfect = atFrequency(x, Wall{}, 0.5 * fc);
    ASSERT_TRUE(below.gamma && perfect.gamma);
    EXPECT_FALSE(below.loss);
    EXPECT_EQ(*below.gamma, *perfect.gamma);
    EXPECT_GT(below.gamma->real(), 0.0);
}

TEST(ApiLine, AtTheCutoffItselfGammaIsZeroAndTheImpedanceEmpty) {
    // x = fc/f = 1 exactly: no phase and no decay, and an infinite impedance,
    // which is left empty rather than given as a number.
    const CrossSection x = analyze(apitest::wrd750());
    const FrequencyPoint p = atFrequency(x, Wall{}, *x.te10.frequency);
    ASSERT_TRUE(p.gamma);
    EXPECT_EQ(std::abs(*p.gamma), 0.0);
    EXPECT_FALSE(p.z0);
}

}  // namespace
}  // namespace ridgecal
