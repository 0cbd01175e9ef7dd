// The cutoff searches settle on the mode's own root: the longest-wavelength
// root of its transverse resonance, above the residual's last pole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/constants.h"
#include "model/cutoff_search.h"
#include "model/last_branch_root.h"
#include "tests/model/cross_section.h"

namespace ridgecal {
namespace {

using detail::LastBranch;
using detail::SearchOutcome;
using testing::CrossSection;

constexpr float mm = 1.0f / 25.4f;  // inches per millimetre

struct Cutoffs {
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    SearchOutcome te10 = SearchOutcome::converged;
    SearchOutcome te20 = SearchOutcome::converged;
};

Cutoffs cutoffs(const CrossSection& g) {
    Cutoffs r;
    float by01 = 0.0f;
    r.te10 = detail::wrdfcSearch(g.a, g.b, by01, g.d, r.fc10, r.lc10, g.m, g.s).outcome;
    r.te20 = detail::wrdmodeSearch(g.a, g.b, g.d, r.fc20, r.lc10, r.lc20, g.m, g.s).outcome;
    return r;
}

// Narrow ridges over small gaps, where the stepped TE20 search starts below
// the last pole and used to settle on a higher mode's root (30.356, 68.227,
// 35.488, 56.234 and 32.809 GHz). The full-wave TE20-type cutoffs come from
// the project's finite-element check, which agrees with an independent solver
// to 0.005 %. The closed form's own root lies within 0.13 % of them here.
TEST(CutoffRoots, NarrowRidgeOverSmallGapGivesTheFullWaveSecondMode) {
    struct Case {
        const char* what;
        CrossSection g;
        float fullWaveFc20;  // GHz
    };
    const Case cases[] = {
        {"30 x 14 mm, ridge 4 mm, gap 0.5 mm", {30.0f * mm, 14.0f * mm, 4.0f * mm, 0.5f * mm, 1}, 11.458f},
        {"WRD-750 envelope, ridge 0.0691, gap 0.00874", {0.691f, 0.321f, 0.0691f, 0.00874f, 1}, 18.917f},
        {"WRD-750 envelope, ridge 2.6 mm, gap 0.5 mm", {0.691f, 0.321f, 2.6f * mm, 0.5f * mm, 1}, 19.790f},
        {"WRD-750 envelope, single ridge 0.0691, gap 0.00642", {0.691f, 0.321f, 0.0691f, 0.00642f, 2}, 18.9359f},
        {"WRD-750 envelope, single ridge 0.1382, gap 0.011915", {0.691f, 0.321f, 0.1382f, 0.0119152f, 2}, 21.0562f},
    };
    constexpr float modelAccuracy = 2e-3f;  // relative: the closed form's accuracy on these cross-sections
    for (const Case& c : cases) {
        const Cutoffs r = cutoffs(c.g);
        EXPECT_EQ(r.te20, SearchOutcome::bracketed) << c.what;
        EXPECT_NEAR(r.fc20, c.fullWaveFc20, modelAccuracy * c.fullWaveFc20) << c.what;
    }
}

// The gap that used to jump the closed form from 11.396 to 20.996 GHz: the
// second-mode cutoff now moves smoothly as the gap narrows.
TEST(CutoffRoots, SecondModeMovesSmoothlyWithTheGap) {
    float previous = 0.0f;
    for (int k = 0; k <= 10; ++k) {
        const float d = (0.9f - 0.04f * static_cast<float>(k)) * mm;
        const Cutoffs r = cutoffs({30.0f * mm, 14.0f * mm, 4.0f * mm, d, 1});
        if (k > 0) {
            // A step of 0.04 mm in the gap moves fc20 by well under 1 %.
            EXPECT_NEAR(r.fc20, previous, 0.01f * previous) << "gap " << d / mm << " mm";
        }
        previous = r.fc20;
    }
}

// A deeply loaded wide single ridge in a tall guide: the stepped TE10 search
// from 2a in steps of 0.1a gives up long before its root near 1091 inches.
// The full-wave check puts TE10 at 0.01081038 GHz; the closed form's own
// root is 0.06 % above it (tolerance 0.2 %: the model's accuracy for TE10).
TEST(CutoffRoots, DeeplyLoadedWideRidgeFindsTheFullWaveDominantMode) {
    const Cutoffs r = cutoffs({10.0f, 15.0f, 6.0f, 0.003f, 2});
    EXPECT_EQ(r.te10, SearchOutcome::bracketed);
    EXPECT_NEAR(r.fc10, 0.01081038f, 2e-3f * 0.01081038f);
}

// Over the design plane of three height/width ratios and both ridge types,
// both cutoffs lie above their residual's last pole: TE10 above a − s and
// 2s, TE20 above a − s and s. Below them lie only the roots of higher modes.
// (The searches evaluate the residual only inside the model; the pole is
// the independent check.)
TEST(CutoffRoots, EveryCutoffLiesAboveItsLastPole) {
    const float a = 0.691f;
    int checked = 0;
    for (const float ratio : {0.3f, 0.4645f, 0.7f}) {
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < 12; ++j) {
                const float sa = 0.05f + 0.05f * static_cast<float>(i);
                const float db = 0.02f * std::pow(30.0f, static_cast<float>(j) / 11.0f);
                for (const int m : {1, 2}) {
                    const CrossSection g{a, ratio * a, sa * a, db * ratio * a, m};
                    const Cutoffs r = cutoffs(g);
                    EXPECT_NE(r.te10, SearchOutcome::gaveUp) << sa << " " << db << " m=" << m;
                    EXPECT_NE(r.te20, SearchOutcome::gaveUp) << sa << " " << db << " m=" << m;
                    EXPECT_GT(r.lc10, std::fmax(g.a - g.s, 2.0f * g.s)) << sa << " " << db << " m=" << m;
                    EXPECT_GT(r.lc20, std::fmax(g.a - g.s, g.s)) << sa << " " << db << " m=" << m;
                    EXPECT_LT(r.fc10, r.fc20) << sa << " " << db << " m=" << m;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 864);
}

// Where the step susceptance changes form at the last pole itself (b = a − s
// for a double ridge), the searches still find the roots above it. The
// full-wave cutoffs (TE10, TE20-type) are the project's check; the model is
// within 0.2 % on TE10 and 1 % on TE20 here.
TEST(CutoffRoots, SplitAtThePoleItself) {
    const float a = 0.691f;
    const CrossSection g{a, 0.7f * a, 0.3f * a, 0.02f * 0.7f * a, 1};
    ASSERT_EQ(g.b, g.a - g.s);
    const Cutoffs r = cutoffs(g);
    EXPECT_NEAR(r.fc10, 1.5832791f, 2e-3f * 1.5832791f);
    EXPECT_NEAR(r.fc20, 22.799131f, 1e-2f * 22.799131f);
}

// Tall guides, where m·b lies above the last pole: the step formula's peak
// just above m·b makes a second root of the residual, which the stepped
// search settled on (14.469 and 11.665 GHz). The first root above the pole
// is the mode's: against the full-wave TE20-type cutoffs (the project's
// check) the double ridge is within 1.1 % and the single ridge within 11 %,
// the single ridge's own accuracy in a tall guide.
TEST(CutoffRoots, TallGuidesTakeTheFirstRootAboveThePole) {
    struct Case {
        const char* what;
        CrossSection g;
        float fullWaveFc20;  // GHz
        float accuracy;      // relative
    };
    const Case cases[] = {
        {"double, b/a 0.80", {1.0f, 0.80300796f, 0.241516784f, 0.030857f, 1}, 15.304376f, 0.011f},
        {"single, b/a 0.70", {0.691f, 0.4837f, 0.2073f, 0.1148f, 2}, 18.38865f, 0.11f},
    };
    for (const Case& c : cases) {
        const Cutoffs r = cutoffs(c.g);
        EXPECT_EQ(r.te20, SearchOutcome::bracketed) << c.what;
        EXPECT_NEAR(r.fc20, c.fullWaveFc20, c.accuracy * c.fullWaveFc20) << c.what;
    }
}

// Where the stepped search already found the mode's own root, its result is
// kept to the last bit: the standard size's figures are the quoted ones.
TEST(CutoffRoots, StandardSizeKeepsTheSteppedSearchResult) {
    const Cutoffs r = cutoffs(testing::wrd750);
    EXPECT_EQ(r.te10, SearchOutcome::converged);
    EXPECT_EQ(r.te20, SearchOutcome::converged);
    EXPECT_EQ(r.fc20, 18.445152f);
    EXPECT_EQ(r.fc10, 6.186938f);
}

// The bracketed search on made-up residuals with a known root.
TEST(LastBranchRoot, FindsTheFirstRootAboveTheLastPole) {
    // Poles at 1 and 2 (−∞ just above each), roots at 1.5 and 3.
    const auto f = [](float x) { return (x - 3.0f) / ((x - 2.0f) * (x - 1.0f)) * (x - 1.5f); };
    const std::optional<float> root = detail::lastBranchRoot(f, LastBranch{2.0f, 0.0f});
    ASSERT_TRUE(root);
    EXPECT_NEAR(*root, 3.0f, 1e-6f);
}

// The split at 4 with a residual that rises on each piece: the lower piece's
// root when it has one (the upper piece's second root is the step formula's
// own), else the sign change at the split, else the upper piece's root.
TEST(LastBranchRoot, SplitTakesTheLowerPieceThenTheSplitThenTheUpperPiece) {
    const LastBranch branch{2.0f, 4.0f};
    const auto lower = [](float x) { return x < 4.0f ? x - 3.0f : x - 10.0f; };
    EXPECT_NEAR(*detail::lastBranchRoot(lower, branch), 3.0f, 1e-6f);
    const auto jump = [](float x) { return x < 4.0f ? -1.0f : 1.0f; };
    EXPECT_EQ(*detail::lastBranchRoot(jump, branch), 4.0f);
    const auto upper = [](float x) { return x < 4.0f ? -1.0f : x - 10.0f; };
    EXPECT_NEAR(*detail::lastBranchRoot(upper, branch), 10.0f, 1e-5f);
}

TEST(LastBranchRoot, RootWithinResolutionOfThePoleOrNoneAtAll) {
    // Never negative above the pole: the root lies at the pole itself.
    const auto atPole = [](float) { return 1.0f; };
    const float root = *detail::lastBranchRoot(atPole, LastBranch{2.0f, 0.0f});
    EXPECT_GT(root, 2.0f);
    EXPECT_LT(root, 2.0f * (1.0f + 1e-5f));
    // Never positive: no root up to the largest float.
    const auto never = [](float) { return -1.0f; };
    EXPECT_FALSE(detail::lastBranchRoot(never, LastBranch{2.0f, 0.0f}));
    // Not a number: no root.
    const auto nan = [](float) { return std::numeric_limits<float>::quiet_NaN(); };
    EXPECT_FALSE(detail::lastBranchRoot(nan, LastBranch{2.0f, 0.0f}));
}

}  // namespace
}  // namespace ridgecal
