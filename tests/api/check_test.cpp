// The full-wave check through the API: the closed form beside the solver for
// guides where it holds and where its TE20 assumption fails, against the
// independent solver reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>

#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

using apitest::inches;

using apitest::gigahertz;
// The reference cutoffs converge to about 1e-5; the solver aims at 1e-4 and
// reaches better: 0.02 % is the agreement expected of two converged solvers.
constexpr double cutoffTolerance = 2e-4;
// Impedances: 0.1 %, the reference's stated agreement for impedances.
constexpr double impedanceTolerance = 1e-3;

bool hasWarningWith(const Check& c, const std::string& text) {
    for (const std::string& w : c.warnings) {
        if (w.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ApiCheck, Wrd750DoubleRidgeAgreesWithTheClosedForm) {
    const Check c = check(apitest::wrd750());
    ASSERT_GE(c.modes.size(), 6u);
    EXPECT_EQ(c.modes[0].type, ModeType::te10);
    EXPECT_EQ(c.realBand.second, ModeType::te20);
    EXPECT_FALSE(c.te10Cutoff.exceeds);
    ASSERT_EQ(c.te10Cutoff.status, ComparisonStatus::compared);
    EXPECT_LT(std::fabs(*c.te10Cutoff.difference), 0.5);
    ASSERT_TRUE(c.te20Cutoff);
    EXPECT_FALSE(c.te20Cutoff->exceeds);
    // The peak power agrees within the threshold. The one warning is the
    // share under the ridge: the closed form counts the fringing field of the
    // ridge step with the ridge region (74 %), where the field puts 59 %
    // within the ridge width.
    EXPECT_FALSE(c.peakPower.exceeds);
    ASSERT_TRUE(c.ridgePowerShare.closedForm);
    EXPECT_GT(*c.ridgePowerShare.closedForm, c.ridgePowerShare.fullwave);
    ASSERT_EQ(c.warnings.size(), 1u);
    EXPECT_TRUE(hasWarningWith(c, "power under the ridge: the closed form's")) << c.warnings.front();
    // Differences are (closed form - full wave) / full wave in percent.
    EXPECT_NEAR(*c.powerVoltage.difference,
                (*c.powerVoltage.closedForm - c.powerVoltage.fullwave) / c.powerVoltage.fullwave * 100, 1e-12);
    EXPECT_FALSE(c.voltageCurrentFlatWall);
}

TEST(ApiCheck, TallSingleRidgeHasATe01ModeBelowTe20) {
    // Reference: TE10 2.73071, TE01-type 6.72696, TE20-type 12.23339 GHz.
    const Check c = check(inches(1.0f, 0.8f, 0.2f, 0.3f, RidgeType::singleRidge));
    ASSERT_EQ(c.realBand.status, BandStatus::found);
    EXPECT_NEAR(*c.realBand.low / (2.73071 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_NEAR(*c.realBand.high / (6.72696 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_EQ(c.realBand.second, ModeType::te01);
    // The closed form puts TE20 near 10.9 GHz: its band is far wider than the real one.
    ASSERT_EQ(c.modelBand.status, BandStatus::found);
    EXPECT_NEAR(*c.modelBand.high / gigahertz, 10.9, 0.05);
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_NE(c.warnings.front().find("the second mode is TE01-type at 6.727"), std::string::npos)
        << c.warnings.front();
    ASSERT_TRUE(c.te20Cutoff);
    EXPECT_NEAR(c.te20Cutoff->fullwave / (12.23339 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_TRUE(c.te20Cutoff->exceeds);
    EXPECT_TRUE(hasWarningWith(c, "TE20 cutoff: the closed form's"));
}

TEST(ApiCheck, SingleRidgeCurrentsOfBothBroadWalls) {
    // Reference for WRD-750 as a single ridge: Z(V,I) 128.444 ohm from the
    // ridge wall's current, 144.061 from the flat wall's; the closed form's
    // 136.5 lies between.
    const Check c = check(apitest::wrd750(RidgeType::singleRidge));
    EXPECT_NEAR(c.voltageCurrent.fullwave / 128.444, 1.0, impedanceTolerance);
    ASSERT_TRUE(c.voltageCurrentFlatWall && c.powerCurrentFlatWall);
    EXPECT_NEAR(c.voltageCurrentFlatWall->fullwave / 144.061, 1.0, impedanceTolerance);
    EXPECT_NEAR(c.powerCurrentFlatWall->fullwave / 137.455, 1.0, impedanceTolerance);
    EXPECT_NEAR(c.powerVoltage.fullwave / 150.984, 1.0, impedanceTolerance);
    ASSERT_TRUE(c.voltageCurrent.closedForm);
    EXPECT_GT(*c.voltageCurrent.closedForm, c.voltageCurrent.fullwave);
    EXPECT_LT(*c.voltageCurrent.closedForm, c.voltageCurrentFlatWall->fullwave);
    EXPECT_EQ(c.voltageCurrent.against, "current on the ridge wall");
    EXPECT_EQ(c.voltageCurrentFlatWall->against, "current on the flat wall");
}

TEST(ApiCheck, GuideTallerThanWideHasNoSingleModeBand) {
    // The empty guide 0.4 x 0.9 inch: TE01 (6.557 GHz) lies below TE10
    // (14.754 GHz). TE10 is not modes[0]; the check finds it by its type. The
    // band from TE10 up to a lower mode does not exist: no numbers, a status.
    const Check c = check(inches(0.4f, 0.9f, 0.9f, 0.1f));
    EXPECT_NEAR(c.te10Cutoff.fullwave / (14.75357 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_EQ(c.modes[0].type, ModeType::te01);
    EXPECT_EQ(c.realBand.status, BandStatus::noSingleModeBand);
    EXPECT_FALSE(c.realBand.low || c.realBand.high || c.realBand.ratio());
    EXPECT_EQ(c.realBand.second, ModeType::te01);
    EXPECT_TRUE(hasWarningWith(c, "lies below TE10")) << c.warnings.front();
}

TEST(ApiCheck, EmptyGuideTwiceAsWideAsHighHasTe20AndTe01Tied) {
    // 0.8 x 0.4 inch: TE20 and TE01 both cut off at c / 0.8 inch = 14.7536
    // GHz. Neither comes first: no warning that the second mode is not TE20.
    const Check c = check(inches(0.8f, 0.4f, 0.4f, 0.1f));
    ASSERT_EQ(c.realBand.status, BandStatus::found);
    ASSERT_TRUE(c.realBand.tiedWith);
    const std::set<ModeType> pair = {c.realBand.second, *c.realBand.tiedWith};
    EXPECT_EQ(pair, (std::set<ModeType>{ModeType::te20, ModeType::te01}));
    EXPECT_NEAR(*c.realBand.high / (14.75357 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_FALSE(hasWarningWith(c, "the second mode")) << c.warnings.front();
}

TEST(ApiCheck, EmptyGuidePeakPowerAndShareAreTheTextbookValues) {
    // Hz = cos(pi x/a): at the breakdown field E in the centre the guide
    // carries P = E^2 a b / (4 eta0), and the share within |x - a/2| <= s/2
    // is s/a + sin(pi s/a)/pi. Both sides know these; the closed form
    // computes in single precision.
    constexpr double eta0 = 376.730313668;        // ohm
    constexpr double fullwaveTolerance = 1e-5;    // the extrapolated point gradient, ~1e-6 here
    constexpr double closedFormTolerance = 1e-5;  // single precision
    const Guide g = inches(0.9f, 0.4f, 0.4f, 0.3f);
    const Check c = check(g);
    const double field = c.closedForm.breakdownField;
    const double peak = field * field * g.width * g.height / (4 * eta0);
    const double widthShare = g.ridgeWidth / g.width;
    const double share = widthShare + std::sin(std::numbers::pi * widthShare) / std::numbers::pi;
    EXPECT_NEAR(c.peakPower.fullwave / peak, 1.0, fullwaveTolerance);
    EXPECT_NEAR(c.ridgePowerShare.fullwave / share, 1.0, fullwaveTolerance);
    ASSERT_TRUE(c.peakPower.closedForm && c.ridgePowerShare.closedForm);
    EXPECT_NEAR(*c.peakPower.closedForm / peak, 1.0, closedFormTolerance);
    EXPECT_NEAR(*c.ridgePowerShare.closedForm / share, 1.0, closedFormTolerance);
    EXPECT_EQ(c.peakPower.threshold, checkDefaults::impedanceThreshold);
    EXPECT_FALSE(hasWarningWith(c, "power")) << c.warnings.front();
}

TEST(ApiCheck, CapsOfTheSolverAreOptionsRefusedByName) {
    CheckOptions options;
    options.maxUnknowns = 10;
    try {
        check(apitest::wrd750(), options);
        FAIL() << "accepted";
    } catch (const InvalidInput& e) {
        EXPECT_NE(std::string(e.what()).find("maxUnknowns"), std::string::npos) << e.what();
    }
    options = {};
    options.timeLimit = 0.0;
    EXPECT_THROW(check(apitest::wrd750(), options), InvalidInput);
    // A cap too low for the meshes of an estimate is refused by name before anything is solved.
    options = {};
    options.maxUnknowns = 1000;
    try {
        check(apitest::wrd750(), options);
        FAIL() << "accepted";
    } catch (const InvalidInput& e) {
        EXPECT_EQ(e.field(), "maxUnknowns");
        EXPECT_EQ(e.reason().rfind("the cap of 1000 unknowns is below the ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace ridgecal
