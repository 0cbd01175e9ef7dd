// Ridge gap synthesis: the path of the descent, the early returns and what
// they leave in the records, the round trip through the model, and the
// outcomes for targets the descent cannot reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "design/search_trace.h"
#include "design/synthesis.h"
#include "model/constants.h"
#include "tests/design/cross_section.h"

namespace ridgecal {
namespace {

using designtest::evaluate;
using designtest::sameRecord;
using designtest::sentinelWrdpow;
using designtest::sentinelWrdzo1;

// WRD-750 double-ridge size.
constexpr float a750 = 0.691f;
constexpr float b750 = 0.321f;
constexpr float s750 = 0.173f;

using designtest::allKinds;

// Impedance of the guide without a ridge at f (GHz), from its closed forms.
double emptyGuideImpedance(ImpedanceKind kind, double a, double b, double f) {
    const double wl = 11.802855 / f;
    const double r = std::sqrt(1.0 - (wl / (2.0 * a)) * (wl / (2.0 * a)));
    const double piD = 3.14159265358979;
    const double etaD = 376.73047;
    switch (kind) {
        case ImpedanceKind::voltageCurrent: return b * piD * etaD / (2.0 * a * r);
        case ImpedanceKind::powerVoltage: return 2.0 * b * etaD / (a * r);
        case ImpedanceKind::powerCurrent: break;
    }
    return piD * piD * b * etaD / (8.0 * a * r);
}

struct Synthesis {
    float d = -1.0f;
    int isyn = -1;
    Wrdzo1 wrdzo1 = sentinelWrdzo1();
    Wrdpow wrdpow = sentinelWrdpow();
    detail::SearchTrace trace;
};

Synthesis synthesize(ImpedanceKind kind, float a, float b, float f, int m, float s, float zd) {
    Synthesis r;
    detail::synthesizeGap(kind, r.wrdzo1, r.wrdpow, a, b, r.d, f, r.isyn, m, s, zd, &r.trace);
    return r;
}

float relativeError(ImpedanceKind kind, float a, float b, float d, float f, int m, float s,
                    float zd) {
    return std::fabs(evaluate(kind, a, b, d, f, m, s).z - zd) / zd;
}

TEST(Synthesis, DescentStartsAtHalfHeightThenOneHundredthOfHeight) {
    for (const ImpedanceKind kind : allKinds) {
        for (const float f : {10.0f, 6.0f}) {  // above and below the empty guide's cutoff
            const Synthesis r = synthesize(kind, a750, b750, f, 1, s750, 50.0f);
            ASSERT_GE(r.trace.tried.size(), 2u);
            const float step = 0.495f * b750;
            EXPECT_EQ(r.trace.tried[0], b750 - step);
            EXPECT_EQ(r.trace.tried[1], b750 - step - step);
            EXPECT_NEAR(r.trace.tried[0], 0.505f * b750, 1e-6f);
            EXPECT_NEAR(r.trace.tried[1], 0.01f * b750, 1e-6f);
        }
    }
}

TEST(Synthesis, TargetAboveEmptyGuideNeedsGapAboveHeightWithoutModelCall) {
    for (const ImpedanceKind kind : allKinds) {
        for (const float f : {10.0f, 18.0f}) {
            for (const double above : {1.001, 3.0}) {
                const auto zd = static_cast<float>(above * emptyGuideImpedance(kind, a750, b750, f));
                const Synthesis r = synthesize(kind, a750, b750, f, 1, s750, zd);
                EXPECT_EQ(r.isyn, synthesisNeedsGapAboveHeight);
                EXPECT_EQ(r.d, b750);
                EXPECT_EQ(r.trace.evaluations, 0);
                EXPECT_TRUE(sameRecord(r.wrdzo1, sentinelWrdzo1()));
                EXPECT_TRUE(sameRecord(r.wrdpow, sentinelWrdpow()));
            }
        }
    }
}

TEST(Synthesis, EmptyGuideWithinOneHundredthPercentIsReturnedWithoutModelCall) {
    struct Case {
        double below;  // share of the empty guide's impedance below it
        bool returnsEmptyGuide;
    };
    const Case cases[] = {{2e-6, true}, {5e-5, true}, {3e-4, false}, {0.5, false}};
    for (const ImpedanceKind kind : allKinds) {
        for (const Case& c : cases) {
            const double empty = emptyGuideImpedance(kind, a750, b750, 10.0f);
            const auto zd = static_cast<float>((1.0 - c.below) * empty);
            const Synthesis r = synthesize(kind, a750, b750, 10.0f, 1, s750, zd);
            EXPECT_EQ(r.isyn, synthesisFound);
            if (c.returnsEmptyGuide) {
                EXPECT_EQ(r.d, b750);
                EXPECT_EQ(r.trace.evaluations, 0);
                EXPECT_TRUE(sameRecord(r.wrdzo1, sentinelWrdzo1()));
                EXPECT_TRUE(sameRecord(r.wrdpow, sentinelWrdpow()));
            } else {
                EXPECT_GT(r.trace.evaluations, 0) << c.below;
                EXPECT_LT(r.d, b750);
            }
        }
    }
}

// The second correction is evaluated before it is returned: a corrected gap
// within the band is the result, and the records still describe the gap the
// correction started from.
TEST(Synthesis, SecondCorrectionIsCheckedAgainstTheBand) {
    for (const ImpedanceKind kind : allKinds) {
        for (const int m : {1, 2}) {
            for (const float zd : {50.0f, 100.0f}) {
                const Synthesis r = synthesize(kind, a750, b750, 10.0f, m, s750, zd);
                ASSERT_EQ(r.isyn, synthesisFound);
                ASSERT_GE(r.trace.tried.size(), 2u);
                const float corrected = r.trace.tried.back();
                const float started = r.trace.tried[r.trace.tried.size() - 2];
                EXPECT_EQ(r.d, corrected);
                EXPECT_NE(r.d, started);
                const auto e = evaluate(kind, a750, b750, started, 10.0f, m, s750);
                EXPECT_TRUE(sameRecord(r.wrdzo1, e.wrdzo1));
                EXPECT_TRUE(sameRecord(r.wrdpow, e.wrdpow));
                EXPECT_LT(std::fabs(e.z - zd), 0.01f * zd);
                EXPECT_LT(relativeError(kind, a750, b750, r.d, 10.0f, m, s750, zd), 0.01f);
            }
        }
    }
}

// Where the impedance climbs steeply with the gap (near the cutoff, or a very
// high target), the second correction can overshoot far out of the band: the
// search then returns the gap it had evaluated within the band. WRD-750 at
// 4.5 GHz for 960 ohm Z(P,I) once gave a gap of 1534.82 ohm.
TEST(Synthesis, CorrectionOutsideTheBandKeepsTheEvaluatedGap) {
    struct Case {
        ImpedanceKind kind;
        int m;
        float f;
        float zd;
    };
    const Case cases[] = {
        {ImpedanceKind::powerCurrent, 1, 4.5f, 960.0f},
        {ImpedanceKind::powerCurrent, 1, 4.5f, 2000.0f},
        {ImpedanceKind::voltageCurrent, 1, 4.5f, 960.0f},
        {ImpedanceKind::powerVoltage, 2, 4.5f, 960.0f},
        {ImpedanceKind::powerCurrent, 2, 4.3f, 5000.0f},
    };
    int overshoots = 0;
    for (const Case& c : cases) {
        const Synthesis r = synthesize(c.kind, a750, b750, c.f, c.m, s750, c.zd);
        ASSERT_EQ(r.isyn, synthesisFound) << c.zd;
        ASSERT_GE(r.trace.tried.size(), 2u);
        const float corrected = r.trace.tried.back();
        if (relativeError(c.kind, a750, b750, corrected, c.f, c.m, s750, c.zd) >= 0.01f) {
            ++overshoots;
            EXPECT_EQ(r.d, r.trace.tried[r.trace.tried.size() - 2]) << c.zd;
        }
        EXPECT_LT(relativeError(c.kind, a750, b750, r.d, c.f, c.m, s750, c.zd), 0.01f)
            << "m " << c.m << " f " << c.f << " zd " << c.zd;
    }
    // The table holds the overshoot it is about, the case of the report first.
    EXPECT_GE(overshoots, 1);
    EXPECT_NE(synthesize(ImpedanceKind::powerCurrent, a750, b750, 4.5f, 1, s750, 960.0f).d,
              synthesize(ImpedanceKind::powerCurrent, a750, b750, 4.5f, 1, s750, 960.0f)
                  .trace.tried.back());
}

// Synthesise, then evaluate the returned gap with the model: the impedance
// lands within the 1 % band (the final correction moves it closer still).
TEST(Synthesis, RoundTripThroughTheModelMeetsTheTarget) {
    struct Case {
        ImpedanceKind kind;
        int m;
        float f;
        float zd;
    };
    const Case cases[] = {
        {ImpedanceKind::powerCurrent, 1, 10.0f, 50.0f},  {ImpedanceKind::voltageCurrent, 1, 10.0f, 50.0f},
        {ImpedanceKind::powerVoltage, 1, 10.0f, 50.0f},  {ImpedanceKind::powerCurrent, 2, 10.0f, 50.0f},
        {ImpedanceKind::voltageCurrent, 2, 14.0f, 120.0f}, {ImpedanceKind::powerVoltage, 2, 18.0f, 30.0f},
        {ImpedanceKind::powerCurrent, 1, 7.0f, 200.0f},  {ImpedanceKind::powerCurrent, 1, 12.0f, 5.0f},
    };
    for (const Case& c : cases) {
        const Synthesis r = synthesize(c.kind, a750, b750, c.f, c.m, s750, c.zd);
        ASSERT_EQ(r.isyn, synthesisFound) << c.zd;
        EXPECT_GT(r.d, 0.0f);
        EXPECT_LT(r.d, b750);
        EXPECT_LT(relativeError(c.kind, a750, b750, r.d, c.f, c.m, s750, c.zd), 0.01f)
            << "m " << c.m << " f " << c.f << " zd " << c.zd;
    }
}

TEST(Synthesis, NamedMembersSelectTheirImpedance) {
    using Member = void (*)(Wrdzo1&, Wrdpow&, float, float, float&, float, int&, int, float, float);
    const struct {
        Member member;
        ImpedanceKind kind;
    } members[] = {{wrdpiab, ImpedanceKind::powerCurrent},
                   {wrdviab, ImpedanceKind::voltageCurrent},
                   {wrdpvab, ImpedanceKind::powerVoltage}};
    std::vector<float> gaps;
    for (const auto& member : members) {
        Wrdzo1 wrdzo1;
        Wrdpow wrdpow;
        float d = 0.0f;
        int isyn = -1;
        member.member(wrdzo1, wrdpow, a750, b750, d, 10.0f, isyn, 1, s750, 50.0f);
        ASSERT_EQ(isyn, synthesisFound);
        EXPECT_EQ(d, synthesize(member.kind, a750, b750, 10.0f, 1, s750, 50.0f).d);
        gaps.push_back(d);
    }
    EXPECT_NE(gaps[0], gaps[1]);
    EXPECT_NE(gaps[1], gaps[2]);
}

// At or below the empty guide's cutoff the search starts as if the impedance
// were the cut-off value and lowers the gap until the guide propagates.
TEST(Synthesis, AtOrBelowEmptyGuideCutoffNeverNeedsGapAboveHeight) {
    const float cutoff = c / (2.0f * a750);
    for (const ImpedanceKind kind : allKinds) {
        for (const float f : {cutoff, 0.8f * cutoff}) {
            for (const float zd : {50.0f, 400.0f, 5000.0f}) {
                const Synthesis r = synthesize(kind, a750, b750, f, 1, s750, zd);
                EXPECT_EQ(r.isyn, synthesisFound) << f << " " << zd;
                EXPECT_EQ(r.trace.tried[0], b750 - 0.495f * b750);
                // However steeply the impedance climbs near cutoff, the gap
                // returned lies in the band.
                EXPECT_LT(relativeError(kind, a750, b750, r.d, f, 1, s750, zd), 0.01f)
                    << f << " " << zd;
            }
        }
    }
}

TEST(Synthesis, TargetAtOrBelowZeroIsTooLowWithoutModelCall) {
    for (const ImpedanceKind kind : allKinds) {
        for (const float zd : {0.0f, -0.0f, -50.0f, std::numeric_limits<float>::quiet_NaN()}) {
            const Synthesis r = synthesize(kind, a750, b750, 10.0f, 1, s750, zd);
            EXPECT_EQ(r.isyn, synthesisTargetTooLow);
            EXPECT_EQ(r.d, b750);
            EXPECT_EQ(r.trace.evaluations, 0);
            EXPECT_TRUE(sameRecord(r.wrdzo1, sentinelWrdzo1()));
            EXPECT_TRUE(sameRecord(r.wrdpow, sentinelWrdpow()));
        }
    }
}

// A target below the impedance of the 0.01·b candidate sends the descent past
// zero: those gaps are never evaluated, the step is halved instead, and the
// descent closes in on the small positive gap the target needs.
TEST(Synthesis, GapsAtOrBelowZeroAreOvershootsNotEvaluations) {
    for (const ImpedanceKind kind : allKinds) {
        for (const float zd : {1.0f, 0.05f}) {
            const Synthesis r = synthesize(kind, a750, b750, 10.0f, 1, s750, zd);
            const auto positive = std::count_if(r.trace.tried.begin(), r.trace.tried.end(),
                                                [](float g) { return g > 0.0f; });
            EXPECT_LT(positive, static_cast<long>(r.trace.tried.size()));
            EXPECT_EQ(r.trace.evaluations, positive);
            ASSERT_EQ(r.isyn, synthesisFound);
            EXPECT_GT(r.d, 0.0f);
            EXPECT_LT(r.d, 0.01f * b750);
            EXPECT_LT(relativeError(kind, a750, b750, r.d, 10.0f, 1, s750, zd), 0.01f) << zd;
        }
    }
}

// A target no gap within single precision reaches: the descent stalls on
// tiny gaps until the candidate bound, then reports the target as too low.
TEST(Synthesis, CandidateBoundReturnsTargetTooLow) {
    for (const ImpedanceKind kind : {ImpedanceKind::powerCurrent, ImpedanceKind::powerVoltage}) {
        const Synthesis r = synthesize(kind, a750, b750, 10.0f, 1, s750, 1e-30f);
        EXPECT_EQ(r.isyn, synthesisTargetTooLow);
        EXPECT_EQ(r.d, b750);
        EXPECT_EQ(r.trace.tried.size(), 200u);
        ASSERT_GT(r.trace.tried.back(), 0.0f);
        const auto e = evaluate(kind, a750, b750, r.trace.tried.back(), 10.0f, 1, s750);
        EXPECT_TRUE(sameRecord(r.wrdzo1, e.wrdzo1));
        EXPECT_TRUE(sameRecord(r.wrdpow, e.wrdpow));
    }
    // No operating frequency: every candidate is cut off.
    const Synthesis r = synthesize(ImpedanceKind::powerCurrent, a750, b750, 0.0f, 1, s750, 50.0f);
    EXPECT_EQ(r.isyn, synthesisTargetTooLow);
    EXPECT_EQ(r.d, b750);
    EXPECT_EQ(r.trace.tried.size(), 200u);
}

// A first correction that lowers the gap too far (the impedance curve bends
// away from the interpolation) leaves the corrected gap below the target; the
// search then climbs back between it and the gap above it.
TEST(Synthesis, FailedDownwardCorrectionSearchesBackUp) {
    const float a = 2.14582133f;
    const float b = 0.874895215f;
    const float s = 0.217797831f;
    const float f = 8.76591301f;
    const float zd = 11.8174829f;
    const Synthesis r = synthesize(ImpedanceKind::powerCurrent, a, b, f, 2, s, zd);
    ASSERT_GE(r.trace.tried.size(), 4u);
    const std::vector<float>& g = r.trace.tried;
    EXPECT_LT(g[2], g[1]);  // the correction lowered the gap
    EXPECT_LT(evaluate(ImpedanceKind::powerCurrent, a, b, g[2], f, 2, s).z, 0.99f * zd);
    EXPECT_GT(g[3], g[2]);  // and the search went back up
    EXPECT_LT(g[3], g[1]);
    ASSERT_EQ(r.isyn, synthesisFound);
    EXPECT_LT(relativeError(ImpedanceKind::powerCurrent, a, b, r.d, f, 2, s, zd), 0.01f);
}

// A target equal to the impedance given to cut-off candidates meets the band
// on two cut-off gaps of equal impedance; the correction then has no value,
// and the evaluated gap is returned instead of a gap that is not a number.
TEST(Synthesis, CorrectionWithoutValueKeepsTheEvaluatedGap) {
    const float belowCutoff = 0.5f * c / (2.0f * a750);
    for (const float zd : {1e6f, 1.005e6f}) {
        const Synthesis r = synthesize(ImpedanceKind::powerCurrent, a750, b750, belowCutoff, 1,
                                       s750, zd);
        EXPECT_TRUE(std::isfinite(r.d)) << zd;
        EXPECT_GT(r.d, 0.0f);
        EXPECT_LE(r.d, b750);
    }
}

}  // namespace
}  // namespace ridgecal
