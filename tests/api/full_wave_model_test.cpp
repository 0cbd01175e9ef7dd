// The full-wave model of the API: sections from the atlas or a direct solve,
// impedances carried to a frequency as a TE mode's, the real second mode's
// band, the gap synthesis against direct solves, and the closed form's own
// figures untouched by the atlas beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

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
    }
    EXPECT_EQ(atFrequency(x, Wall{}, 0.9 * fc).band, Band::belowCutoff);
}

TEST(FullWaveModel, LossAndPhaseShiftAreTheWallIntegralsOfTheAtlas) {
    // The full wave's loss from the atlas's wall integrals against a direct
    // solve's at the same frequency and wall: the atlas interpolates the
    // integrals within 0.3 % (README, tools/atlas-accuracy). The phase shift of
    // a smooth good conductor's wall (Xs = Rs) equals its attenuation, and
    // gamma carries both.
    constexpr double atlasTolerance = 3e-3;
    const Wall copper{findMaterial("copper")->resistivity, 0.0};
    const CrossSection x = analyze(wrd750(), defaultBreakdownField, Model::fullWave);
    ASSERT_EQ(x.fullWaveSource, FullWaveSource::atlas);
    for (const double f : {8e9, 12e9, 17e9}) {
        const FrequencyPoint p = atFrequency(x, copper, f);
        CheckOptions options;
        options.frequency = f;
        options.walls = Walls(copper);
        const Check c = check(wrd750(), options);
        ASSERT_TRUE(p.loss && c.comparison(ComparedFigure::loss));
        const double direct = c.comparison(ComparedFigure::loss)->fullwave;  // dB/m
        EXPECT_NEAR(*p.loss / direct, 1.0, atlasTolerance) << f;
        ASSERT_TRUE(p.wallPhaseShift && p.gamma);
        EXPECT_NEAR(*p.wallPhaseShift, *p.loss / units::decibelsPerNeper, 1e-12 * *p.wallPhaseShift);
        EXPECT_DOUBLE_EQ(p.gamma->real(), *p.loss / units::decibelsPerNeper);
        // beta: the lossless TE mode's plus the walls' shift
        const double k = 2.0 * std::numbers::pi * f / fullwave::speedOfLight;
        const double fc = *x.te10.frequency;
        EXPECT_NEAR(p.gamma->imag(), k * std::sqrt(1.0 - (fc / f) * (fc / f)) + *p.wallPhaseShift, 1e-9 * k);
    }
    // The closed form has one wall for all: a ridge of its own metal is refused there, taken here.
    const Walls platedRidge(Wall{findMaterial("aluminum")->resistivity, 0.0}, copper);
    EXPECT_NO_THROW((void)atFrequency(x, platedRidge, 12e9));
    try {
        (void)atFrequency(analyze(wrd750()), platedRidge, 12e9);
        ADD_FAILURE() << "the closed form took a ridge of its own wall";
    } catch (const InvalidInput& e) {
        EXPECT_EQ(e.field(), "ridgeResistivity");
    }
}

TEST(FullWaveModel, ClosedFormPointsFlagTheirLossWhereTheFullWaveDiffers) {
    // The small-gap guide of the loss's issue: 1 x 0.45 in, ridge 0.25, gap
    // 0.03, at 3 GHz with 1.7 micro-ohm-cm walls: the closed form's loss is
    // some 60 % above the full wave's.
    const Guide g = inches(1.0, 0.45, 0.03, 0.25);
    const Wall wall{1.7e-8, 0.0};
    const FrequencyPoint p = atFrequency(analyze(g), wall, 3e9);
    EXPECT_TRUE(p.closedFormOff.has(ComparedFigure::loss));
    EXPECT_NE(std::string(name(p.closedFormOff)).find("conductor loss"), std::string::npos);
    const FrequencyPoint full = atFrequency(analyze(g, defaultBreakdownField, Model::fullWave), wall, 3e9);
    ASSERT_TRUE(p.loss && full.loss);
    EXPECT_GT(*p.loss / *full.loss, 1.5);
    EXPECT_FALSE(full.closedFormOff.any());  // a full-wave point has nothing of the closed form's to flag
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
