// Physical outcomes and searches that gave up are statuses beside empty
// values, never numbers: below cutoff, above TE20, a TE10 or TE20 search at its
// bound, CP points that do not exist, targets out of reach, guides too near
// cutoff for a sensitivity.
#include <gtest/gtest.h>

#include <limits>

#include "design/sensitivity.h"
#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

using apitest::inches;
using apitest::modelValue;
using apitest::wrd750;

TEST(ApiStatuses, BandOfAnOperatingFrequency) {
    const CrossSection x = analyze(wrd750());  // TE10 6.19 GHz, TE20 18.4 GHz
    struct Case {
        double f;
        Band band;
    };
    for (const Case& k : {Case{6e9, Band::belowCutoff}, Case{10e9, Band::singleMode},
                          Case{19e9, Band::multimode}}) {
        SCOPED_TRACE(k.f);
        const FrequencyPoint p = atFrequency(x, defaultWall(), k.f, CpWall::ridged);
        EXPECT_EQ(p.band, k.band);
        EXPECT_EQ(p.frequency, k.f);
        EXPECT_NEAR(p.freeSpaceWavelength, 299792458.0 / k.f, 1e-6 * p.freeSpaceWavelength);
        const bool propagates = k.band != Band::belowCutoff;
        EXPECT_EQ(p.guideWavelength.has_value(), propagates);
        EXPECT_EQ(p.impedance.has_value(), propagates);
        EXPECT_EQ(p.peakPower.has_value(), propagates);
        EXPECT_EQ(p.loss.has_value(), propagates);
        if (!propagates) {
            EXPECT_EQ(p.cp.status, CpStatus::belowCutoff);
        }
    }
}

TEST(ApiStatuses, CircularPolarizationOutcomes) {
    const CrossSection x = analyze(wrd750());
    EXPECT_EQ(atFrequency(x, Wall{}, 19e9).cp.status, CpStatus::notRequested);
    const CpPoint found = atFrequency(x, Wall{}, 19e9, CpWall::ridged).cp;
    EXPECT_EQ(found.status, CpStatus::found);
    ASSERT_TRUE(found.position);
    EXPECT_GT(*found.position, 0.0);
    EXPECT_LT(*found.position, (0.691 - 0.173) / 2 * 0.0254);  // within the side region
    const CpPoint none = atFrequency(x, Wall{}, 10e9, CpWall::ridged).cp;
    EXPECT_EQ(none.status, CpStatus::noPoint);
    EXPECT_FALSE(none.position);

    // A guide taller than half its cutoff wavelength: the side-region field has no value.
    const CrossSection tall = analyze(inches(0.9f, 1.0f, 1.0f, 0.2f));
    EXPECT_EQ(atFrequency(tall, Wall{}, 15e9, CpWall::ridged).cp.status, CpStatus::undefined);
    // A wide, low guide whose search steps back and forth until its bound.
    const CrossSection wide =
        analyze(inches(2.14756703f, 0.373739809f, 0.228961155f, 0.332015753f));
    const CpPoint bound = atFrequency(wide, Wall{}, static_cast<double>(3.35705733f) * 1e9,
                                      CpWall::ridged).cp;
    EXPECT_EQ(bound.status, CpStatus::searchFailed);
    EXPECT_FALSE(bound.position);
}

// A gap of 1e-20 inch: the step susceptance overflows, no cutoff search can
// settle, and the model falls back on the empty guide's cutoff for TE10 and
// its 1000000 GHz sentinel for TE20. Neither may come out as a cutoff, nor
// anything computed from them.
TEST(ApiStatuses, FailedCutoffSearchesLeaveEveryDependentValueEmpty) {
    const Guide guide = inches(0.691f, 0.321f, 1e-20f, 0.173f);
    const CrossSection x = analyze(guide);
    EXPECT_EQ(x.te10.status, CutoffStatus::searchFailed);
    EXPECT_FALSE(x.te10.frequency);
    EXPECT_FALSE(x.te10.wavelength);
    EXPECT_EQ(x.te20.status, CutoffStatus::searchFailed);
    EXPECT_FALSE(x.te20.frequency);
    EXPECT_FALSE(x.te20.wavelength);
    EXPECT_FALSE(x.impedance);
    EXPECT_FALSE(x.peakPower);
    EXPECT_FALSE(x.stepSusceptance);
    const FrequencyPoint p = atFrequency(x, defaultWall(), 1e9);
    EXPECT_EQ(p.band, Band::unknown);
    EXPECT_FALSE(p.impedance);
    EXPECT_EQ(sensitivity(guide, ImpedanceDefinition::powerCurrent, 1e9).status, SensitivityStatus::unknown);
}

// The searches that the stepped search alone left at its bound now end on
// the mode's root: a wide single ridge over a gap of 2e-4 of the height
// (TE10) and a narrow ridge over a gap of 1 % of the height (TE20).
TEST(ApiStatuses, SearchesPastTheSteppedBoundAreFound) {
    const CrossSection wide = analyze(inches(10.0f, 15.0f, 0.003f, 6.0f, RidgeType::singleRidge));
    EXPECT_EQ(wide.te10.status, CutoffStatus::found);
    EXPECT_TRUE(wide.impedance);
    const CrossSection narrow = analyze(inches(0.691f, 0.2073f, 0.002073f, 0.03455f));
    EXPECT_EQ(narrow.te20.status, CutoffStatus::found);
    ASSERT_TRUE(narrow.te20.frequency);
    EXPECT_LT(*narrow.te20.frequency, 20e9);
}

// As the gap closes, the odd mode's field leaves the ridge region and TE20
// tends to the side region's own resonance, a − s = λ/1: at a gap of 1e-13 of
// the height it is there to float precision, while TE10's search fails.
TEST(ApiStatuses, ClosingGapTakesTe20ToTheSideRegionResonance) {
    const CrossSection x = analyze(inches(0.691f, 0.321f, 0.321e-13f, 0.173f));
    EXPECT_EQ(x.te10.status, CutoffStatus::searchFailed);
    EXPECT_EQ(x.te20.status, CutoffStatus::found);
    ASSERT_TRUE(x.te20.wavelength);
    const double sideRegion = (0.691 - 0.173) * 0.0254;  // m
    EXPECT_NEAR(*x.te20.wavelength, sideRegion, 1e-5 * sideRegion);
}

// At infinite frequency (as the design chart reads the guide) the gap found
// gives its target at infinite frequency, within the search's 1 % band, for
// every definition and both ridge types; a finite frequency so high that the
// dispersion vanishes in single precision gives the same gap, bit for bit.
TEST(ApiStatuses, GapSynthesisAtInfiniteFrequency) {
    const double infinity = std::numeric_limits<double>::infinity();
    int found = 0;
    for (const RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
        Guide frame = wrd750();
        frame.ridges = ridges;
        for (const ImpedanceDefinition definition :
             {ImpedanceDefinition::powerCurrent, ImpedanceDefinition::voltageCurrent, ImpedanceDefinition::powerVoltage}) {
            for (const double target : {20.0, 50.0, 120.0, 300.0}) {
                const GapSynthesis atInfinity = synthesizeRidgeGap(frame, definition, target, infinity);
                const GapSynthesis atHighest = synthesizeRidgeGap(frame, definition, target, 1e39);
                EXPECT_EQ(atInfinity.status, atHighest.status) << target;
                if (atInfinity.status != SynthesisStatus::found) continue;
                ++found;
                EXPECT_EQ(atInfinity.guide.ridgeGap, atHighest.guide.ridgeGap) << target;
                ASSERT_TRUE(atInfinity.section && atInfinity.section->impedance && atInfinity.impedance);
                EXPECT_EQ(*atInfinity.impedance, atInfinity.section->impedance->of(definition));
                EXPECT_NEAR(*atInfinity.impedance, target, 0.01 * target);
            }
        }
    }
    EXPECT_GE(found, 20);
    // −∞, NaN and zero stay refused.
    for (const double f : {-infinity, std::numeric_limits<double>::quiet_NaN(), 0.0}) {
        EXPECT_THROW(synthesizeRidgeGap(wrd750(), ImpedanceDefinition::powerVoltage, 50.0, f), InvalidInput) << f;
    }
}

TEST(ApiStatuses, GapSynthesisOutcomes) {
    // 50 ohm Z(P,I) at 10 GHz for WRD-750's width, height and ridge; the gap
    // given in the guide is not read.
    Guide frame = wrd750();
    frame.ridgeGap = -1.0;
    const GapSynthesis found = synthesizeRidgeGap(frame, ImpedanceDefinition::powerCurrent, 50.0, 10e9);
    ASSERT_EQ(found.status, SynthesisStatus::found);
    ASSERT_TRUE(found.section && found.impedance);
    EXPECT_GT(found.guide.ridgeGap, 0.0);
    EXPECT_LT(found.guide.ridgeGap, frame.height);
    // The search accepts a gap within 1 % and corrects it linearly: the gap
    // returned gives the target to well within that band.
    EXPECT_NEAR(*found.impedance, 50.0, 0.5);
    // The result describes the guide with the gap found.
    const FrequencyPoint check = atFrequency(analyze(found.guide), Wall{}, 10e9);
    EXPECT_EQ(check.impedance->powerCurrent, *found.impedance);
    EXPECT_EQ(found.section->impedance->powerCurrent,
              analyze(found.guide).impedance->powerCurrent);

    const GapSynthesis above = synthesizeRidgeGap(frame, ImpedanceDefinition::powerVoltage, 1000.0, 10e9);
    EXPECT_EQ(above.status, SynthesisStatus::aboveReach);
    EXPECT_FALSE(above.section);
    EXPECT_FALSE(above.impedance);
    // The descent reaches gaps of a few nanometres (0.001 ohm); a target that
    // no gap within single precision reaches stops at the search's bound.
    // For Z(V,I) the descent ends on a gap of 1e-24 inch, which the model
    // cannot evaluate: that is out of reach too, not a gap found.
    for (const ImpedanceDefinition definition :
         {ImpedanceDefinition::powerCurrent, ImpedanceDefinition::voltageCurrent}) {
        const GapSynthesis below = synthesizeRidgeGap(frame, definition, 1e-30, 10e9);
        EXPECT_EQ(below.status, SynthesisStatus::belowReach);
        EXPECT_FALSE(below.impedance);
        EXPECT_FALSE(below.section);
    }
}

TEST(ApiStatuses, SensitivityOutcomes) {
    const Sensitivity computed = sensitivity(wrd750(), ImpedanceDefinition::powerVoltage, 10e9);
    ASSERT_EQ(computed.status, SensitivityStatus::computed);
    // The same numbers as the design procedure in the model's units.
    float a = 0.691f, b = 0.321f, d = 0.136f, s = 0.173f, fc10 = 0.0f, z = 0.0f;
    int ifa = 0;
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    Wrdsa wrdsa;
    impedanceSensitivity(ImpedanceKind::powerVoltage, wrdzo1, wrdpow, wrdsa, a, b, d, 10.0f, fc10,
                         ifa, 1, s, z);
    EXPECT_EQ(static_cast<float>(*computed.impedance), z);
    EXPECT_EQ(static_cast<float>(*computed.width), wrdsa.szoa);
    EXPECT_EQ(static_cast<float>(*computed.height), wrdsa.szob);
    EXPECT_EQ(static_cast<float>(*computed.ridgeGap), wrdsa.szod);
    EXPECT_EQ(static_cast<float>(*computed.ridgeWidth), wrdsa.szos);
    EXPECT_EQ(modelValue(*computed.te10Cutoff, 1e9), fc10);

    const Sensitivity below = sensitivity(wrd750(), ImpedanceDefinition::powerVoltage, 6e9);
    EXPECT_EQ(below.status, SensitivityStatus::belowCutoff);
    EXPECT_TRUE(below.te10Cutoff);
    EXPECT_FALSE(below.impedance);
    EXPECT_FALSE(below.width);

    // So near cutoff that a ridge narrowed by 0.1 % is cut off.
    const double nearCutoff = *analyze(wrd750()).te10.frequency * 1.00001;
    const Sensitivity near = sensitivity(wrd750(), ImpedanceDefinition::powerVoltage, nearCutoff);
    EXPECT_EQ(near.status, SensitivityStatus::nearCutoff);
    EXPECT_TRUE(near.impedance);
    EXPECT_FALSE(near.ridgeGap);
}

}  // namespace
}  // namespace ridgecal
