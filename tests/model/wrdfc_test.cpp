#include "model/wrdfc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/constants.h"
#include "tests/model/cross_section.h"
#include "tests/model/quoted.h"
#include "model/cutoff_search.h"

namespace ridgecal {
namespace {

using testing::CrossSection;
using testing::roundsTo;

struct Cutoff {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    int steps = 0;
};

// The public routine's results, with the step count of the counting search,
// which must agree with them.
Cutoff cutoff(const CrossSection& g) {
    Cutoff r;
    wrdfc(g.a, g.b, r.by01, g.d, r.fc10, r.lc10, g.m, g.s);
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    r.steps = detail::wrdfcSteps(g.a, g.b, by01, g.d, fc10, lc10, g.m, g.s);
    EXPECT_EQ(by01, r.by01);
    EXPECT_EQ(fc10, r.fc10);
    EXPECT_EQ(lc10, r.lc10);
    return r;
}

void expectEmptyGuide(const Cutoff& r, float a) {
    EXPECT_EQ(r.by01, 0.0f);
    EXPECT_EQ(r.lc10, 2.0f * a);
    EXPECT_EQ(r.fc10, c / (2.0f * a));
}

TEST(Wrdfc, StandardSizesMatchTheirQuotedCutoffs) {
    // Expected values carry the digits they are quoted with; each computed
    // value must round to them.
    struct Case {
        const char* name;
        CrossSection g;
        std::string fc10;
        std::string lc10;  // empty where not quoted
    };
    const std::vector<Case> cases = {
        {"WRD-750 double ridge", testing::wrd750, "6.19", "1.91"},
        {"WRD-750 single ridge", testing::wrd750Single, "5.74", ""},
        {"0.471 double ridge", {0.471f, 0.219f, 0.118f, 0.093f, 1}, "9.08", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Cutoff r = cutoff(k.g);
        EXPECT_TRUE(roundsTo(r.fc10, k.fc10));
        if (!k.lc10.empty()) {
            EXPECT_TRUE(roundsTo(r.lc10, k.lc10));
        }
        EXPECT_EQ(r.fc10, c / r.lc10);
    }
}

TEST(Wrdfc, ClosedFormStartReachesTheStandardSizeInOneStep) {
    const Cutoff r = cutoff(testing::wrd750);
    EXPECT_EQ(r.steps, 1);
    EXPECT_TRUE(roundsTo(r.by01, "0.182"));
}

TEST(Wrdfc, NoRidgeOrARidgeFillingTheWidthGivesTheEmptyGuide) {
    const std::vector<CrossSection> cases = {
        {0.9f, 0.4f, 0.0f, 0.4f, 1},         // d = b
        {0.691f, 0.321f, 0.3f, 0.321f, 2},   // d = b with a ridge width
        {1.0f, 0.5f, 0.999f, 0.1f, 1},       // s/a = 0.999
        {0.691f, 0.321f, 0.691f, 0.136f, 2}, // s = a
    };
    for (const CrossSection& g : cases) {
        SCOPED_TRACE(::testing::Message() << "a=" << g.a << " b=" << g.b << " s=" << g.s
                                          << " d=" << g.d);
        const Cutoff r = cutoff(g);
        expectEmptyGuide(r, g.a);
        EXPECT_EQ(r.steps, 0);
    }
}

TEST(Wrdfc, ZeroRidgeWidthStillHasTheStepAtTheCentre) {
    const Cutoff r = cutoff({0.691f, 0.321f, 0.0f, 0.136f, 1});
    EXPECT_GT(r.by01, 0.0f);
    EXPECT_GT(r.lc10, 2.0f * 0.691f);
}

TEST(Wrdfc, HalfWidthRidgeStartsFromTheClosedFormAndWiderFromTwiceTheWidth) {
    // The closed-form start is so close that one step ends the search; from
    // 2a in steps of 0.1a the search needs several.
    const Cutoff half = cutoff({1.0f, 0.5f, 0.5f, 0.1f, 1});
    const Cutoff wider = cutoff({1.0f, 0.5f, 0.5001f, 0.1f, 1});
    EXPECT_EQ(half.steps, 1);
    EXPECT_GT(wider.steps, 5);
    EXPECT_NEAR(wider.lc10 / half.lc10, 1.0f, 1e-3f);
}

TEST(Wrdfc, NarrowerGapLowersTheCutoff) {
    for (const int m : {1, 2}) {
        float previous = std::numeric_limits<float>::infinity();
        for (const float d : {0.3f, 0.2f, 0.136f, 0.1f, 0.05f, 0.02f, 0.01f}) {
            const Cutoff r = cutoff({0.691f, 0.321f, 0.173f, d, m});
            EXPECT_LT(r.fc10, previous) << "m=" << m << " d=" << d;
            previous = r.fc10;
        }
    }
}

TEST(Wrdfc, DeeplyLoadedWideRidgeStepsAllTheWayToItsRoot) {
    // A ridge wider than half the guide starts at 2a with steps of 0.1a; with a
    // gap of 0.3 % of the height the root lies near 28a, some 260 steps away.
    const Cutoff r = cutoff({1.0f, 0.5f, 0.6f, 0.0015f, 1});
    EXPECT_GT(r.steps, 200);
    EXPECT_GT(r.lc10, 25.0f);
    EXPECT_LT(r.lc10, 32.0f);
    EXPECT_GT(r.by01, 0.0f);
}

TEST(Wrdfc, SearchThatNeverSettlesStopsAtItsBoundAndTheBracketFindsTheRoot) {
    // A wide ridge with a gap of 2e-4 of the height: the steps of 0.1a from 2a
    // never reach the root near 1091 inches, and the stepped search stops at
    // its bound; the bracketed search on the last branch finds the root.
    const CrossSection g{10.0f, 15.0f, 6.0f, 0.003f, 2};
    const Cutoff r = cutoff(g);
    EXPECT_EQ(r.steps, 5000);
    EXPECT_NEAR(r.lc10, 1091.17f, 0.01f);
    EXPECT_EQ(r.fc10, c / r.lc10);
    EXPECT_GT(r.by01, 0.0f);
}

TEST(Wrdfc, ResidualThatIsNotFiniteStopsTheSearchWithTheEmptyGuide) {
    // Gaps far below any real design, where the step susceptance overflows:
    // at the start (a gap of 1e-13 of the height, or a denormal gap) or at the
    // first step.
    struct Case {
        CrossSection g;
        int steps;
    };
    const std::vector<Case> cases = {
        {{0.691f, 0.321f, 0.173f, 0.321e-13f, 1}, 0},
        {{0.691f, 0.321f, 0.173f, std::numeric_limits<float>::denorm_min(), 2}, 0},
        {{0.0588908084f, 0.0305809006f, 0.00462822104f, 1.22086908e-14f, 1}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "d=" << k.g.d);
        const Cutoff r = cutoff(k.g);
        EXPECT_EQ(r.steps, k.steps);
        expectEmptyGuide(r, k.g.a);
    }
}

TEST(Wrdfc, SquareSingleRidgeGuideWithANarrowGapFindsItsCutoff) {
    // Starting at 2a = m·b puts the step capacitance at one height per
    // wavelength, where a narrow gap makes its coefficient A cancel; the
    // search must still go on to the root.
    const CrossSection g{1.0f, 1.0f, 0.9f, 0.01f, 2};
    const Cutoff r = cutoff(g);
    EXPECT_GT(r.steps, 0);
    EXPECT_GT(r.lc10, 2.0f * g.a);
    EXPECT_GT(r.by01, 0.0f);
    EXPECT_TRUE(std::isfinite(r.by01));
}

}  // namespace
}  // namespace ridgecal
