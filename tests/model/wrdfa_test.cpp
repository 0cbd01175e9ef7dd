/*
 * Tests wrdfa, which takes the infinite-frequency impedances and power from evaluate() with a
 * frequency and a cutoff wavelength. It returns, through reference arguments, a flag ifa, the
 * free-space and guide wavelengths wl and wg, three impedances and the power pf. The helper at()
 * bundles those outputs. The tests check quoted values at 10 GHz and the behaviour just above
 * cutoff. They also check that only ifa and wl are written at or below cutoff, and that every
 * output scales with wg/wl.
 */
#include "model/wrdfa.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "model/constants.h"
#include "tests/model/cross_section.h"
#include "tests/model/quoted.h"

namespace ridgecal {
namespace {

using testing::evaluate;
using testing::roundsTo;

// Every output starts at -1, so the below-cutoff test can see that wrdfa left an output unwritten.
struct AtFrequency {
    int ifa = -1;
    float pf = -1.0f;
    float wg = -1.0f;
    float wl = -1.0f;
    float zpi = -1.0f;
    float zpv = -1.0f;
    float zvi = -1.0f;
};

// lc10 is a parameter rather than taken from e, so a test can pair a frequency with a cutoff
// wavelength other than the cross-section's own.
AtFrequency at(const Evaluated& e, float f, float lc10) {
    AtFrequency r;
    wrdfa(e.wrdzo1, e.wrdpow, f, r.ifa, lc10, r.pf, r.wg, r.wl, r.zpi, r.zpv, r.zvi);
    return r;
}

TEST(Wrdfa, StandardSizeAtTenGigahertz) {
    // Expected values carry the digits they are quoted with; each computed
    // value must round to them.
    const Evaluated e = evaluate(testing::wrd750);
    const AtFrequency r = at(e, 10.0f, e.lc10);
    EXPECT_EQ(r.ifa, 0);
    EXPECT_TRUE(roundsTo(r.wl, "1.18"));
    EXPECT_TRUE(roundsTo(r.wg, "1.50"));
    EXPECT_TRUE(roundsTo(r.zpi, "174"));
    EXPECT_TRUE(roundsTo(r.zvi, "199"));
    EXPECT_TRUE(roundsTo(r.zpv, "228"));
    EXPECT_TRUE(roundsTo(r.pf, "55.0"));
}

TEST(Wrdfa, JustAboveCutoffImpedancesSoarAndPowerFalls) {
    const Evaluated e = evaluate(testing::wrd750);
    // 6.2 lies just above the cutoff quoted as 6.19 in the wrdfc tests. There wg is large, so the
    // impedances, which grow as wg/wl, are high, and pf, which falls as wl/wg, is small.
    const AtFrequency r = at(e, 6.2f, e.lc10);
    EXPECT_EQ(r.ifa, 0);
    // "About 2400 ohms": two significant digits, so within 50 ohms.
    EXPECT_NEAR(r.zvi, 2400.0f, 50.0f);
    EXPECT_TRUE(roundsTo(r.pf, "4.55"));
}

TEST(Wrdfa, AtOrBelowCutoffOnlyTheWavelengthIsWritten) {
    const Evaluated e = evaluate(testing::wrd750);
    // Cutoff wavelengths for which c / (c / lc10) gives lc10 back exactly, so
    // that the free-space wavelength equals the cutoff wavelength.
    int exact = 0;
    // Round values sit alongside e.lc10. A candidate is skipped unless c/(c/lc10) returns it
    // exactly, and at least one must pass.
    for (const float lc10 : {1.5f, 1.8f, 2.0f, 2.5f, e.lc10}) {
        const float f = c / lc10;
        if (c / f != lc10) {
            continue;
        }
        ++exact;
        const AtFrequency r = at(e, f, lc10);
        EXPECT_EQ(r.ifa, 1) << "lc10=" << lc10;
        EXPECT_EQ(r.wl, lc10);
    }
    EXPECT_GT(exact, 0);

    const AtFrequency below = at(e, 5.0f, e.lc10);
    EXPECT_EQ(below.ifa, 1);
    EXPECT_EQ(below.wl, c / 5.0f);
    // The -1 defaults surviving show that below cutoff wrdfa wrote only ifa and wl.
    EXPECT_EQ(below.wg, -1.0f);
    EXPECT_EQ(below.pf, -1.0f);
    EXPECT_EQ(below.zpi, -1.0f);
    EXPECT_EQ(below.zpv, -1.0f);
    EXPECT_EQ(below.zvi, -1.0f);
}

TEST(Wrdfa, ImpedancesScaleLikeTheGuideWavelengthAndTendToTheirLimits) {
    const Evaluated e = evaluate(testing::wrd750Single);
    for (const float f : {6.0f, 8.0f, 12.0f, 18.0f}) {
        SCOPED_TRACE(::testing::Message() << "f=" << f);
        const AtFrequency r = at(e, f, e.lc10);
        ASSERT_EQ(r.ifa, 0);
        // The impedances must equal their infinite-frequency values times wg/wl, and pf must equal
        // ptot divided by it, each within 4 float epsilons.
        const float scale = r.wg / r.wl;
        EXPECT_NEAR(r.zpi / e.wrdzo1.zpioo / scale, 1.0f, 4.0f * FLT_EPSILON);
        EXPECT_NEAR(r.zpv / e.wrdzo1.zpvoo / scale, 1.0f, 4.0f * FLT_EPSILON);
        EXPECT_NEAR(r.zvi / e.wrdzo1.zvioo / scale, 1.0f, 4.0f * FLT_EPSILON);
        EXPECT_NEAR(r.pf / e.wrdpow.ptot * scale, 1.0f, 4.0f * FLT_EPSILON);
    }
    // At 10000 the guide and free-space wavelengths agree within 1e-6, so zpi and pf reach their
    // infinite-frequency limits.
    const AtFrequency far = at(e, 10000.0f, e.lc10);
    EXPECT_NEAR(far.zpi / e.wrdzo1.zpioo, 1.0f, 1e-6f);
    EXPECT_NEAR(far.pf / e.wrdpow.ptot, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace ridgecal
