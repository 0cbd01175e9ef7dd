// The full-wave model of the API: sections from the atlas or a direct solve,
// impedances carried to a frequency as a TE mode's, the real second mode's
// band, the gap synthesis against direct solves, and the closed form's own
// figures untouched by the atlas beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fullwave/constants.h"
#include "ridgecal/atlas.h"
#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal::apitest {
namespace {

// b/a = 1.05, above the atlas's tallest guide: the full-wave model solves it
// directly. Its ridges lower TE10 to about 2.3 GHz, while the height leaves a
// TE01-type mode near 5.6 GHz as the real second mode, far below TE20.
Guide tallGuide() { return inches(1.0, 1.05, 0.2, 0.3); }

TEST(FullWaveModel, ClosedFormFiguresDoNotChangeWithTheAtlasBeside) {
    const Guide g = wrd750(RidgeType::singleRidge);
    const CrossSection x = analyze(g);
    EXPECT_EQ(x.source, Model::closedForm);
    // The interactive program's figures for this guide (fc10 5.7415 GHz, fc20 16.170 GHz).
    EXPECT_NEAR(*x.te10.frequency / gigahertz, 5.7415, 5e-5);
    EXPECT_NEAR(*x.te20.frequency / gigahertz, 16.1695, 5e-5);
    EXPECT_EQ(x.second.frequency, x.te20.frequency);
    EXPECT_EQ(x.secondMode, ModeType::te20);
}

TEST(FullWaveModel, ImpedanceScalesAsATeModeWithFrequency) {
    const CrossSection x = analyze(wrd750(), defaultBreakdownField, Model::fullWave);
    ASSERT_EQ(x.fullWaveSource, FullWaveSource::atlas);
    ASSERT_TRUE(x.te10.frequency && x.impedance);
    const double fc = *x.te10.frequency;
    for (const double f : {1.2 * fc, 2.0 * fc, 3.5 * fc}) {
        const FrequencyPoint p = atFrequency(x, Wall{}, f);
        // Z(f) = Z∞·λg/λ exactly, λg = λ/√(1 − (fc/f)²): rounding only.
        const double lambda = fullwave::speedOfLight / f;
        const double lambdaG = lambda / std::sqrt(1.0 - (fc / f) * (fc / f));
        ASSERT_TRUE(p.guideWavelength && p.impedance);
        EXPECT_NEAR(*p.guideWavelength / lambdaG, 1.0, 1e-14);
        EXPECT_NEAR(p.impedance->powerVoltage / (x.impedance->powerVoltage * lambdaG / lambda), 1.0, 1e-14);
        EXPECT_NEAR(p.impedance->powerCurrent / (x.impedance->powerCurrent * lambdaG / lambda), 1.0, 1e-14);
        // The loss is the closed form's.
        EXPECT_EQ(p.loss, atFrequency(analyze(wrd750()), Wall{}, f).loss);
    }
    EXPECT_EQ(atFrequency(x, Wall{}, 0.9 * fc).band, Band::belowCutoff);
}

TEST(FullWaveModel, TallGuideOutsideTheAtlasIsSolvedAndMultimodeAboveItsTe01TypeMode) {
    const Guide g = tallGuide();
    ASSERT_EQ(atlasLookup(g).status, AtlasStatus::outside);
    const CrossSection x = analyze(g, defaultBreakdownField, Model::fullWave);
    EXPECT_EQ(x.fullWaveSource, FullWaveSource::directSolve);
    EXPECT_EQ(x.te10.status, CutoffStatus::solved);
    ASSERT_EQ(x.secondMode, ModeType::te01);
    ASSERT_TRUE(x.second.frequency && x.te10.frequency);
    // TE20 does not end the band: the full-wave model gives no figure for it.
    EXPECT_FALSE(x.te20.frequency);
    EXPECT_EQ(x.te20.status, CutoffStatus::notSecondMode);
    EXPECT_LT(*x.second.frequency, 0.6 * *analyze(g).te20.frequency);
    EXPECT_EQ(x.bandwidthRatio(), *x.second.frequency / *x.te10.frequency);
    EXPECT_EQ(validity(x), Validity::bandEndsTe01);
    const double between = 0.5 * (*x.te10.frequency + *x.second.frequency);
    const double above = 1.01 * *x.second.frequency;
    EXPECT_EQ(validity(x, between), Validity::singleMode);
    EXPECT_EQ(validity(x, above), Validity::multimodeTe01);
    EXPECT_EQ(atFrequency(x, Wall{}, above).validity, Validity::multimodeTe01);
    EXPECT_EQ(name(Validity::multimodeTe01), "multimode (above TE01-type)");
    // The closed form knows nothing of it, and is not solved: outside is all it says.
    const CrossSection closed = analyze(g);
    EXPECT_EQ(validity(closed, above), Validity::outsideAtlas);
    EXPECT_EQ(atFrequency(closed, Wall{}, above).band, Band::singleMode);
}

TEST(FullWaveModel, OutsideTheAtlasWithoutASolveHasNoFigures) {
    const CrossSection x = analyze(tallGuide(), defaultBreakdownField, Model::fullWave, FullWaveOptions{false, {}});
    EXPECT_EQ(x.fullWaveSource, FullWaveSource::outsideAtlas);
    EXPECT_EQ(x.te10.status, CutoffStatus::notInAtlas);
    EXPECT_FALSE(x.te10.frequency || x.second.frequency || x.impedance || x.peakPower);
    EXPECT_EQ(atFrequency(x, Wall{}, 10e9).band, Band::unknown);
}

TEST(FullWaveSynthesis, GapFoundGivesTheTargetByTheAtlas) {
    const Guide g = wrd750(RidgeType::singleRidge);
    for (const double f : {std::numeric_limits<double>::infinity(), 12e9}) {
        const GapSynthesis s = synthesizeRidgeGap(g, ImpedanceDefinition::powerVoltage, 80.0, f,
                                                  defaultBreakdownField, Model::fullWave);
        ASSERT_EQ(s.status, SynthesisStatus::found) << f;
        // The search stops within fullWaveSynthesisTolerance of the target, on the atlas's own figures.
        const CrossSection x = analyze(s.guide, defaultBreakdownField, Model::fullWave);
        const double z = std::isinf(f) ? x.impedance->powerVoltage
                                       : atFrequency(x, Wall{}, f).impedance->powerVoltage;
        EXPECT_NEAR(z / 80.0, 1.0, fullWaveSynthesisTolerance) << f;
    }
    EXPECT_EQ(synthesizeRidgeGap(g, ImpedanceDefinition::powerVoltage, 1e4, 12e9, defaultBreakdownField,
                                 Model::fullWave).status,
              SynthesisStatus::aboveReach);
}

TEST(FullWaveSynthesis, DirectSolveOfTheGapFoundAgreesWithTheTarget) {
    // Outside the atlas the search runs on direct solves; the check solves
    // the guide found once more, on its own. The solver aims at 1e-4 on the
    // cutoffs and its impedances agree to about that: 3e-4 is the tolerance.
    const Guide g = tallGuide();
    const GapSynthesis s = synthesizeRidgeGap(g, ImpedanceDefinition::powerVoltage, 120.0,
                                              std::numeric_limits<double>::infinity(), defaultBreakdownField,
                                              Model::fullWave);
    ASSERT_EQ(s.status, SynthesisStatus::found);
    const Check direct = check(s.guide);
    EXPECT_NEAR(direct.comparison(ComparedFigure::powerVoltage)->fullwave / 120.0, 1.0, 3e-4) << s.guide.ridgeGap;
}

TEST(FullWaveSensitivity, MatchesTheClosedFormsSignsOnWrd750) {
    // Both models: a larger gap raises the impedance, a wider ridge lowers it.
    const Sensitivity s = sensitivity(wrd750(), ImpedanceDefinition::powerVoltage, 10e9, Model::fullWave);
    ASSERT_EQ(s.status, SensitivityStatus::computed);
    EXPECT_GT(*s.ridgeGap, 0.0);
    EXPECT_LT(*s.ridgeWidth, 0.0);
}

TEST(ClosedFormOffNames, OneWordPerFigureInTheirOrderNamedForTheRidgeType) {
    EXPECT_EQ(name(ClosedFormOff{}), "");
    ClosedFormOff off;
    off.set(ComparedFigure::powerVoltage);
    off.set(ComparedFigure::secondCutoff);
    EXPECT_EQ(name(off), "closed form off: second-mode cutoff, Z(P,V)");
    off.set(ComparedFigure::voltageCurrent);
    off.set(ComparedFigure::voltageCurrentFlatWall);
    EXPECT_EQ(name(off), "closed form off: second-mode cutoff, Z(P,V), Z(V,I), Z(V,I) flat wall");
    off.singleRidge = true;
    EXPECT_EQ(name(off), "closed form off: second-mode cutoff, Z(P,V), Z(V,I) ridge wall, Z(V,I) flat wall");
}

}  // namespace
}  // namespace ridgecal::apitest
