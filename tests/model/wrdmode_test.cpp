#include "model/wrdmode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/wrdfc.h"
#include "tests/model/cross_section.h"
#include "tests/model/quoted.h"
#include "model/cutoff_search.h"

namespace ridgecal {
namespace {

using testing::CrossSection;
using testing::roundsTo;

struct SecondMode {
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    int evaluations = 0;
};

// TE20 cutoff of a cross-section, with the lc10 of its own TE10 search; the
// public routine and the counting search must agree.
SecondMode secondMode(const CrossSection& g) {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    wrdfc(g.a, g.b, by01, g.d, fc10, lc10, g.m, g.s);
    SecondMode r;
    wrdmode(g.a, g.b, g.d, r.fc20, lc10, r.lc20, g.m, g.s);
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    r.evaluations = detail::wrdmodeEvaluations(g.a, g.b, g.d, fc20, lc10, lc20, g.m, g.s);
    EXPECT_EQ(fc20, r.fc20);
    EXPECT_EQ(lc20, r.lc20);
    return r;
}

TEST(Wrdmode, QuotedSecondModeCutoffs) {
    // Expected values carry the digits they are quoted with; each computed
    // value must round to them.
    struct Case {
        const char* name;
        CrossSection g;
        std::string fc20;
    };
    const std::vector<Case> cases = {
        {"WRD-750 double ridge, start 1.43a", testing::wrd750, "18.4"},
        {"WRD-750 single ridge", testing::wrd750Single, "16.2"},
        {"WRD-250", {1.655f, 0.715f, 0.44f, 0.15f, 1}, "8.26"},
        {"narrow ridge, start from lc10", {1.0f, 0.5f, 0.15f, 0.1f, 1}, "13.3"},
        {"tall single ridge, quasi-static step", {1.0f, 0.8f, 0.3f, 0.2f, 2}, "10.9"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SecondMode r = secondMode(k.g);
        EXPECT_TRUE(roundsTo(r.fc20, k.fc20));
        EXPECT_EQ(r.fc20, c / r.lc20);
    }
}

TEST(Wrdmode, StandardSizeTakesFortyEvaluations) {
    EXPECT_EQ(secondMode(testing::wrd750).evaluations, 40);
}

TEST(Wrdmode, RidgeThatDoesNotMatterGivesTheEmptyGuideWithoutSearching) {
    const std::vector<CrossSection> cases = {
        {0.691f, 0.321f, 0.173f, 0.321f, 1},  // d = b
        {1.0f, 0.5f, 0.009f, 0.1f, 1},        // s/a < 0.01
        {1.0f, 0.5f, 0.991f, 0.1f, 2},        // s/a > 0.99
    };
    for (const CrossSection& g : cases) {
        SCOPED_TRACE(::testing::Message() << "s=" << g.s << " d=" << g.d);
        const SecondMode r = secondMode(g);
        EXPECT_EQ(r.lc20, g.a);
        EXPECT_EQ(r.fc20, c / g.a);
        EXPECT_EQ(r.evaluations, 0);
    }
}

TEST(Wrdmode, RidgeOfExactlyOneOrNinetyNinePercentIsSearched) {
    for (const float s : {0.01f, 0.99f}) {
        const SecondMode r = secondMode({1.0f, 0.5f, s, 0.1f, 1});
        EXPECT_GT(r.evaluations, 0) << "s=" << s;
        EXPECT_NE(r.lc20, 1.0f) << "s=" << s;
    }
}

TEST(Wrdmode, DistantRootExhaustsTheEvaluationsAndTheBracketFindsIt) {
    // A narrow ridge over a gap of 1% of the height: the narrow-ridge start
    // steps by 0.1% of its wavelength and the root is farther than 200 steps;
    // the bracketed search finds it just above the side region's resonance
    // at a − s = 0.65645 inch.
    const SecondMode r = secondMode({0.691f, 0.2073f, 0.03455f, 0.002073f, 1});
    EXPECT_EQ(r.evaluations, 200);
    EXPECT_GT(r.lc20, 0.65645f);
    EXPECT_LT(r.lc20, 0.66f);
    EXPECT_EQ(r.fc20, c / r.lc20);
}

TEST(Wrdmode, ResidualThatIsNotFiniteEndsInTheSentinel) {
    // With a denormal gap the admittance ratio b/d is infinite and so is every
    // residual; the limit ends the search with a finite result.
    const float d = std::numeric_limits<float>::denorm_min();
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    const int evaluations = detail::wrdmodeEvaluations(0.691f, 0.321f, d, fc20, 1.9f, lc20, 1, 0.173f);
    EXPECT_EQ(evaluations, 200);
    EXPECT_EQ(fc20, 1000000.0f);
    EXPECT_EQ(lc20, 0.0f);
}

}  // namespace
}  // namespace ridgecal
