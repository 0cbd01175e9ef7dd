/*
 * Checks the infinite-frequency impedances and peak power that evaluate() returns for a
 * cross-section. It reads wrdzo1 for zvioo, zpvoo and zpioo, and wrdpow for ptot and pcpr. Quoted
 * figures are compared digit by digit with roundsTo. The ridgeless guide is compared with closed
 * rectangular-guide formulas, and a full-width ridge with its limiting pcpr. Several shapes are
 * checked against the identity zpioo·zpvoo = zvioo².
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "model/constants.h"
#include "tests/model/cross_section.h"
#include "tests/model/quoted.h"

namespace ridgecal {
namespace {

using testing::CrossSection;
using testing::evaluate;
using testing::roundsTo;

// Each string sets its own tolerance through roundsTo: "70.1" allows ±0.05, while "156" allows
// ±0.5.
TEST(ImpedancePower, QuotedResultsAtInfiniteFrequency) {
    // Expected values carry the digits they are quoted with; each computed
    // value must round to them.
    struct Case {
        const char* name;
        CrossSection g;
        std::string ptot, pcpr, zvioo, zpvoo, zpioo;
    };
    // The plain case has s = 0 and d = b, so it has no ridge. Its pcpr is quoted as "0", which
    // roundsTo accepts within ±0.5.
    const std::vector<Case> cases = {
        {"WRD-750 double ridge", testing::wrd750, "70.1", "73.9", "156", "179", "136"},
        {"WRD-750 single ridge", testing::wrd750Single, "81.6", "77.7", "136", "154", "121"},
        {"plain 0.9 x 0.4 guide", {0.9f, 0.4f, 0.0f, 0.4f, 1}, "324", "0", "263", "335", "207"},
    };
    for (const Case& k : cases) {
        // All cases share one assertion site, so the trace is what names the failing case.
        SCOPED_TRACE(k.name);
        const Evaluated e = evaluate(k.g);
        EXPECT_TRUE(roundsTo(e.wrdpow.ptot, k.ptot));
        EXPECT_TRUE(roundsTo(e.wrdpow.pcpr, k.pcpr));
        EXPECT_TRUE(roundsTo(e.wrdzo1.zvioo, k.zvioo));
        EXPECT_TRUE(roundsTo(e.wrdzo1.zpvoo, k.zpvoo));
        EXPECT_TRUE(roundsTo(e.wrdzo1.zpioo, k.zpioo));
    }
}

TEST(ImpedancePower, PlainGuideHasTheClassicalRectangularValues) {
    // No ridge (d = b, s = 0): Z(V,I) = (π/2)(b/a)η, Z(P,V) = 2(b/a)η,
    // Z(P,I) = (π²/8)(b/a)η, peak power E²ab/(4η), nothing in a ridge region.
    const double a = 0.9;
    const double b = 0.4;
    // The fields are a, b, s, d, m. Here s = 0 and d = b = 0.4 remove the ridge, matching a and b
    // above.
    const Evaluated e = evaluate({0.9f, 0.4f, 0.0f, 0.4f, 1});
    const double piD = 3.14159265358979;
    const double etaD = eta;
    const double ebdD = ebd;
    EXPECT_NEAR(e.wrdzo1.zvioo / (piD / 2 * (b / a) * etaD), 1.0, 1e-5);
    EXPECT_NEAR(e.wrdzo1.zpvoo / (2 * (b / a) * etaD), 1.0, 1e-5);
    EXPECT_NEAR(e.wrdzo1.zpioo / (piD * piD / 8 * (b / a) * etaD), 1.0, 1e-5);
    // ptot is compared with the peak-power formula divided by 1000, using ebd and eta from
    // constants.h. The ratio must be 1 within 1e-5.
    EXPECT_NEAR(e.wrdpow.ptot / (ebdD * ebdD * a * b / (4 * etaD) / 1000), 1.0, 1e-5);
    // This must be exactly zero, because with no ridge there is no ridge region to hold power.
    EXPECT_EQ(e.wrdpow.pcpr, 0.0f);
}

// Here s = a = 0.691, so the ridge spans the whole width. The ridge share pcpr must reach exactly
// 100 while ptot stays positive.
TEST(ImpedancePower, RidgeAcrossTheWholeWidthCarriesAllThePower) {
    const Evaluated e = evaluate({0.691f, 0.321f, 0.691f, 0.136f, 1});
    EXPECT_EQ(e.wrdpow.pcpr, 100.0f);
    EXPECT_GT(e.wrdpow.ptot, 0.0f);
}

TEST(ImpedancePower, PowerCurrentTimesPowerVoltageIsVoltageCurrentSquared) {
    const std::vector<CrossSection> cases = {
        testing::wrd750,
        testing::wrd750Single,
        {1.655f, 0.715f, 0.44f, 0.15f, 1},
        {1.0f, 0.8f, 0.3f, 0.2f, 2},
        {0.691f, 0.321f, 0.0f, 0.05f, 1},
        {0.9f, 0.4f, 0.0f, 0.4f, 1},
    };
    for (const CrossSection& g : cases) {
        SCOPED_TRACE(::testing::Message() << "a=" << g.a << " s=" << g.s << " d=" << g.d
                                          << " m=" << g.m);
        const Evaluated e = evaluate(g);
        const float product = e.wrdzo1.zpioo * e.wrdzo1.zpvoo;
        const float square = e.wrdzo1.zvioo * e.wrdzo1.zvioo;
        // The tolerance is relative, 4 float epsilons, since each side is a float product of two
        // rounded values. The cases cover both values of m, a zero-width ridge (s = 0) and a
        // ridgeless guide (d = b).
        EXPECT_NEAR(product / square, 1.0f, 4.0f * FLT_EPSILON);
    }
}

}  // namespace
}  // namespace ridgecal
