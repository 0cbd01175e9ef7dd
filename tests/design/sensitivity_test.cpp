// Impedance sensitivity: the four perturbed evaluations, what each outcome
// leaves in the arguments and records, and the guide too close to cutoff.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "design/search_trace.h"
#include "design/sensitivity.h"
#include "tests/design/cross_section.h"

namespace ridgecal {
namespace {

using designtest::evaluate;
using designtest::Evaluation;
using designtest::sameRecord;
using designtest::sentinelWrdpow;
using designtest::sentinelWrdsa;
using designtest::sentinelWrdzo1;

using designtest::allKinds;
using designtest::Guide;

// Negative values that no evaluation returns, so a field still holding one was not written.
constexpr float sentinelImpedance = -99.0f;
constexpr float sentinelCutoff = -98.0f;

// One call's outputs, each set beforehand to a sentinel so each test can tell which fields the
// call wrote and which it left alone.
struct Sensitivity {
    Guide after;
    float fc10 = sentinelCutoff;
    int ifa = -1;
    float z = sentinelImpedance;
    Wrdzo1 wrdzo1 = sentinelWrdzo1();
    Wrdpow wrdpow = sentinelWrdpow();
    Wrdsa wrdsa = sentinelWrdsa();
    detail::SearchTrace trace;
};

// The dimensions are passed by reference into the copy in r.after, so whatever the call does to
// them while it moves them shows up there; m is passed by value.
Sensitivity sensitivity(ImpedanceKind kind, const Guide& g, float f) {
    Sensitivity r;
    r.after = g;
    detail::impedanceSensitivity(kind, r.wrdzo1, r.wrdpow, r.wrdsa, r.after.a, r.after.b, r.after.d,
                                 f, r.fc10, r.ifa, g.m, r.after.s, r.z, &r.trace);
    return r;
}

// The impedance of `kind` a record holds.
float member(Wrdzo1 wrdzo1, ImpedanceKind kind) { return infiniteFrequencyImpedance(wrdzo1, kind); }

Evaluation evaluate(ImpedanceKind kind, const Guide& g, float f) {
    return evaluate(kind, g.a, g.b, g.d, f, g.m, g.s);
}

// The dimensions come back bit for bit.
::testing::AssertionResult restored(const Guide& before, const Guide& after) {
    // Bit patterns are compared because == would treat 0.0 and -0.0 as equal.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    if (bits(before.a) == bits(after.a) && bits(before.b) == bits(after.b) &&
        bits(before.d) == bits(after.d) && bits(before.s) == bits(after.s)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "dimensions changed";
}

// Relative sensitivity from a moved dimension: relative change of the
// impedance over the relative change of the dimension as stored.
float relativeSensitivity(float zMoved, float z, float p, float moved) {
    // The divisor is the stored moved value, not the factor 1.001, so float rounding of the step
    // is part of it: p = 1, moved = 1.001, z = 50 and zMoved = 50.05 give (0.05 · 1 / 50) / 0.001
    // = 1.
    return ((zMoved - z) * p / z) / (moved - p);
}

TEST(Sensitivity, FourSensitivitiesFromTheMovedCrossSections) {
    for (const ImpedanceKind kind : allKinds) {
        for (const int m : {1, 2}) {
            for (const float f : {10.0f, 15.0f}) {
                Guide g;
                g.m = m;
                const Sensitivity r = sensitivity(kind, g, f);
                ASSERT_EQ(r.ifa, sensitivityComputed);
                EXPECT_TRUE(restored(g, r.after));
                // One nominal evaluation plus one for each of the four moved cross-sections.
                EXPECT_EQ(r.trace.evaluations, 5);

                const Evaluation nominal = evaluate(kind, g, f);
                EXPECT_EQ(r.fc10, nominal.fc10);
                EXPECT_EQ(r.z, nominal.z);

                Guide wider = g, higher = g, narrowerGap = g, narrowerRidge = g;
                // a and b are multiplied by 1.001, and d and s are divided by it, with the same
                // float operations as the code under test, so the expected record can match bit
                // for bit.
                wider.a = g.a * 1.001f;
                higher.b = g.b * 1.001f;
                narrowerGap.d = g.d / 1.001f;
                narrowerRidge.s = g.s / 1.001f;
                const Evaluation ridgeStep = evaluate(kind, narrowerRidge, f);
                const Wrdsa expected{
                    relativeSensitivity(evaluate(kind, wider, f).z, nominal.z, g.a, wider.a),
                    relativeSensitivity(evaluate(kind, higher, f).z, nominal.z, g.b, higher.b),
                    relativeSensitivity(evaluate(kind, narrowerGap, f).z, nominal.z, g.d,
                                        narrowerGap.d),
                    relativeSensitivity(ridgeStep.z, nominal.z, g.s, narrowerRidge.s)};
                EXPECT_TRUE(sameRecord(r.wrdsa, expected));
                // A wider gap raises the impedance; a wider guide lowers it.
                EXPECT_GT(r.wrdsa.szod, 0.0f);
                // A negative szoa means a wider guide lowers the impedance.
                EXPECT_LT(r.wrdsa.szoa, 0.0f);

                // The member's own field is the nominal one; the rest describe
                // the last moved cross-section, the narrower ridge.
                Wrdzo1 records = ridgeStep.wrdzo1;
                // The reference from infiniteFrequencyImpedance is assigned through, so only the
                // kind's own field is replaced, by the nominal value.
                infiniteFrequencyImpedance(records, kind) = member(nominal.wrdzo1, kind);
                EXPECT_TRUE(sameRecord(r.wrdzo1, records));
                EXPECT_TRUE(sameRecord(r.wrdpow, ridgeStep.wrdpow));
            }
        }
    }
}

TEST(Sensitivity, RidgeWidthZeroOrFullWidthSkipsItsStep) {
    for (const ImpedanceKind kind : allKinds) {
        // The ridge width is either zero or the full guide width a; in both cases the ridge step
        // is skipped, four evaluations remain, and szos is written as 0 rather than left at its
        // sentinel.
        for (const float s : {0.0f, 0.691f}) {
            Guide g;
            g.s = s;
            const Sensitivity r = sensitivity(kind, g, 10.0f);
            ASSERT_EQ(r.ifa, sensitivityComputed);
            EXPECT_EQ(r.trace.evaluations, 4);
            EXPECT_EQ(r.wrdsa.szos, 0.0f);
            EXPECT_NE(r.wrdsa.szod, 0.0f);
            EXPECT_TRUE(restored(g, r.after));

            Guide narrowerGap = g;
            narrowerGap.d = g.d / 1.001f;
            const Evaluation gapStep = evaluate(kind, narrowerGap, 10.0f);
            // With the ridge step skipped, the narrower gap becomes the last moved cross-section,
            // so the records describe it.
            Wrdzo1 records = gapStep.wrdzo1;
            infiniteFrequencyImpedance(records, kind) = member(evaluate(kind, g, 10.0f).wrdzo1, kind);
            EXPECT_TRUE(sameRecord(r.wrdzo1, records));
            EXPECT_TRUE(sameRecord(r.wrdpow, gapStep.wrdpow));
        }
    }
}

TEST(Sensitivity, NominalGuideInCutoffLeavesEverythingButTheCutoff) {
    for (const ImpedanceKind kind : allKinds) {
        for (const int m : {1, 2}) {
            Guide g;
            g.m = m;
            const float nominalCutoff = evaluate(kind, g, 10.0f).fc10;
            // Both half the cutoff and the cutoff itself count as cut off: the nominal evaluation
            // alone runs and only fc10 is written.
            for (const float f : {0.5f * nominalCutoff, nominalCutoff}) {
                const Sensitivity r = sensitivity(kind, g, f);
                EXPECT_EQ(r.ifa, sensitivityInCutoff);
                EXPECT_EQ(r.fc10, nominalCutoff);
                EXPECT_EQ(r.z, sentinelImpedance);
                EXPECT_EQ(r.trace.evaluations, 1);
                EXPECT_TRUE(sameRecord(r.wrdsa, sentinelWrdsa()));
                EXPECT_TRUE(sameRecord(r.wrdzo1, sentinelWrdzo1()));
                EXPECT_TRUE(sameRecord(r.wrdpow, sentinelWrdpow()));
                EXPECT_TRUE(restored(g, r.after));
            }
        }
    }
}

// Just above the nominal cutoff a moved cross-section (the narrower ridge
// raises the cutoff) no longer propagates: no sensitivity exists there.
TEST(Sensitivity, MovedCrossSectionInCutoffIsNearCutoff) {
    for (const ImpedanceKind kind : allKinds) {
        for (const int m : {1, 2}) {
            for (const float above : {0.0f, 2e-5f}) {
                Guide g;
                g.m = m;
                const float nominalCutoff = evaluate(kind, g, 10.0f).fc10;
                // nextafter makes f strictly above the scaled cutoff, even when above is 0, so the
                // nominal guide propagates while the narrower ridge, whose cutoff is higher, does
                // not.
                const float f = std::nextafter(nominalCutoff * (1.0f + above),
                                               std::numeric_limits<float>::infinity());
                const Sensitivity r = sensitivity(kind, g, f);
                EXPECT_EQ(r.ifa, sensitivityNearCutoff) << m << " " << above;
                const Evaluation nominal = evaluate(kind, g, f);
                EXPECT_EQ(r.fc10, nominal.fc10);
                EXPECT_EQ(r.z, nominal.z);
                EXPECT_TRUE(std::isfinite(r.z));
                // The nominal impedance is still written, and it is finite, but the sensitivities
                // stay at their sentinels.
                EXPECT_EQ(member(r.wrdzo1, kind), member(nominal.wrdzo1, kind));
                EXPECT_TRUE(sameRecord(r.wrdsa, sentinelWrdsa()));
                EXPECT_TRUE(restored(g, r.after));
            }
        }
    }
}

TEST(Sensitivity, NamedMembersSelectTheirImpedance) {
    using Member = void (*)(Wrdzo1&, Wrdpow&, Wrdsa&, float&, float&, float&, float, float&, int&,
                            int, float&, float&);
    const struct {
        Member member;
        ImpedanceKind kind;
    } members[] = {{wrdpisen, ImpedanceKind::powerCurrent},
                   {wrdvisen, ImpedanceKind::voltageCurrent},
                   {wrdpvsen, ImpedanceKind::powerVoltage}};
    for (const auto& named : members) {
        Guide g;
        Wrdzo1 wrdzo1;
        Wrdpow wrdpow;
        Wrdsa wrdsa;
        float fc10 = 0.0f;
        int ifa = -1;
        float z = 0.0f;
        // Each named wrapper runs on the default guide and must match the detail routine for its
        // kind in status, impedance and both records.
        named.member(wrdzo1, wrdpow, wrdsa, g.a, g.b, g.d, 10.0f, fc10, ifa, g.m, g.s, z);
        const Sensitivity r = sensitivity(named.kind, Guide{}, 10.0f);
        EXPECT_EQ(ifa, sensitivityComputed);
        EXPECT_EQ(z, r.z);
        EXPECT_TRUE(sameRecord(wrdsa, r.wrdsa));
        EXPECT_TRUE(sameRecord(wrdzo1, r.wrdzo1));
    }
}

}  // namespace
}  // namespace ridgecal
