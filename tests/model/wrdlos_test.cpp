/*
 * Tests wrdlos, which fills a Wrdlss with the attenuation ac and a figure qu. Its inputs are the
 * geometry, the by01 and lc10 found by evaluate(), a frequency, a wall resistivity and a roughness
 * sr. The helper loss() runs evaluate() and then wrdlos for one case. The tests compare with
 * quoted attenuations and with the rectangular-guide formula when there is no ridge. They also
 * check zero resistivity, growing roughness, growth toward cutoff, and a full-width ridge against
 * a plain guide of the gap height.
 */
#include "model/wrdlos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/constants.h"
#include "tests/model/cross_section.h"
#include "tests/model/quoted.h"

namespace ridgecal {
namespace {

using testing::copperRes;
using testing::CrossSection;
using testing::evaluate;
using testing::roughness32;
using testing::roundsTo;

// Each call re-evaluates the cross-section, so the by01 and lc10 handed to wrdlos always belong to
// g.
Wrdlss loss(const CrossSection& g, float f, float res, float sr) {
    const Evaluated e = evaluate(g);
    Wrdlss wrdlss;
    wrdlos(wrdlss, g.a, g.b, e.by01, g.d, f, e.lc10, res, g.s, sr);
    return wrdlss;
}

// The quoted values show roughness raising the loss by roughly 30 % at 7.5 GHz (0.0876 to 0.114)
// and 34 % at 10 GHz (0.0651 to 0.0875).
TEST(Wrdlos, QuotedAttenuations) {
    // Expected values carry the digits they are quoted with; each computed
    // value must round to them.
    struct Case {
        const char* name;
        CrossSection g;
        float f;
        float sr;
        std::string ac;
    };
    const CrossSection plain{0.9f, 0.4f, 0.0f, 0.4f, 1};
    const std::vector<Case> cases = {
        {"WRD-750 7.5 GHz smooth", testing::wrd750, 7.5f, 0.0f, "0.0876"},
        {"WRD-750 10 GHz smooth", testing::wrd750, 10.0f, 0.0f, "0.0651"},
        {"WRD-750 7.5 GHz 32 micro-inches", testing::wrd750, 7.5f, roughness32, "0.114"},
        {"WRD-750 10 GHz 32 micro-inches", testing::wrd750, 10.0f, roughness32, "0.0875"},
        {"plain 0.9 x 0.4 guide 10 GHz smooth", plain, 10.0f, 0.0f, "0.0328"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_TRUE(roundsTo(loss(k.g, k.f, copperRes, k.sr).ac, k.ac));
    }
}

TEST(Wrdlos, PlainGuideHasTheClassicalAttenuation) {
    // ac = 12·8.686·δ·(π·λc/(b·λ²) + 2π/(a·λc)) / √((λc/λ)² − 1), λc = 2a,
    // δ = √(2ρ/(ω·μ0)) for a smooth wall.
    const double a = 0.9;
    const double b = 0.4;
    const double f = 10.0;
    const double piD = 3.14159265358979;
    const double lc = 2 * a;
    const double wl = static_cast<double>(c) / f;
    const double om = 2 * piD * f;
    // ω is 2π·f with f as passed to wrdlos, and uo comes from constants.h. A 1e-4 match therefore
    // means wrdlos forms its skin depth from the same quantities.
    const double delta = std::sqrt(2 * static_cast<double>(copperRes) / om / uo);
    // 8.686 is the nepers-to-decibels factor, and 12 stays as written in the formula above. The
    // square root blows up as λ approaches λc = 1.8.
    const double expected = 12 * 8.686 * delta * (piD * lc / (b * wl * wl) + 2 * piD / (a * lc)) /
                            std::sqrt((lc / wl) * (lc / wl) - 1);
    const float ac = loss({0.9f, 0.4f, 0.0f, 0.4f, 1}, 10.0f, copperRes, 0.0f).ac;
    EXPECT_NEAR(ac / expected, 1.0, 1e-4);
}

TEST(Wrdlos, PerfectConductorHasNoLossAndLeavesTheGeometricTerm) {
    const CrossSection g = testing::wrd750;
    const Evaluated e = evaluate(g);
    Wrdlss wrdlss;
    // ac and qu are preset so the test can see what a zero resistivity writes. ac becomes 0 and qu
    // keeps its preset value, even with roughness given.
    wrdlss.ac = 5.0f;
    wrdlss.qu = 123.0f;
    wrdlos(wrdlss, g.a, g.b, e.by01, g.d, 10.0f, e.lc10, 0.0f, g.s, roughness32);
    EXPECT_EQ(wrdlss.ac, 0.0f);
    EXPECT_EQ(wrdlss.qu, 123.0f);
}

TEST(Wrdlos, RoughnessRaisesTheLossUpToDoubleAndNoMore) {
    const CrossSection g = testing::wrd750;
    const float smooth = loss(g, 10.0f, copperRes, 0.0f).ac;
    float previous = smooth;
    // Roughness rising over six decades must raise ac every time. The last loss ends between 1.99
    // and 2 times the smooth loss, so the roughness factor never exceeds 2.
    for (const float sr : {1e-6f, 32e-6f, 1e-3f, 1.0f}) {
        const float rough = loss(g, 10.0f, copperRes, sr).ac;
        EXPECT_GT(rough, previous) << "sr=" << sr;
        previous = rough;
    }
    EXPECT_GT(previous / smooth, 1.99f);
    EXPECT_LE(previous / smooth, 2.0f);
}

TEST(Wrdlos, LossGrowsWithoutBoundTowardsCutoff) {
    const CrossSection g = testing::wrd750;
    const Evaluated e = evaluate(g);
    float previous = 0.0f;
    // Frequencies are 10 %, 1 %, 0.1 % and 0.01 % above fc10. Each must give a larger ac, and the
    // last must exceed 50 times the loss at 10 GHz.
    for (const float above : {0.1f, 0.01f, 1e-3f, 1e-4f}) {
        Wrdlss wrdlss;
        wrdlos(wrdlss, g.a, g.b, e.by01, g.d, e.fc10 * (1.0f + above), e.lc10, copperRes, g.s, 0.0f);
        EXPECT_GT(wrdlss.ac, previous) << "f/fc10 - 1 = " << above;
        previous = wrdlss.ac;
    }
    EXPECT_GT(previous, 50.0f * loss(g, 10.0f, copperRes, 0.0f).ac);
}

TEST(Wrdlos, RidgeAcrossTheWholeWidthLosesLikeARectangularGuideOfTheGapHeight) {
    // s = a leaves no side region: the guide is a plain a × d guide.
    for (const float f : {10.0f, 15.0f}) {
        for (const float sr : {0.0f, roughness32}) {
            SCOPED_TRACE(::testing::Message() << "f=" << f << " sr=" << sr);
            // full has s = a. plain drops the ridge (s = 0, d = b) and takes b equal to full's gap
            // of 0.136. Both therefore describe the same a × d guide and must agree in ac and qu
            // within 1e-4.
            const Wrdlss full = loss({0.691f, 0.321f, 0.691f, 0.136f, 1}, f, copperRes, sr);
            const Wrdlss plain = loss({0.691f, 0.136f, 0.0f, 0.136f, 1}, f, copperRes, sr);
            ASSERT_TRUE(std::isfinite(full.ac));
            EXPECT_NEAR(full.ac / plain.ac, 1.0f, 1e-4f);
            EXPECT_NEAR(full.qu / plain.qu, 1.0f, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace ridgecal
