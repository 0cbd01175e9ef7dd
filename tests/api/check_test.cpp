// The full-wave check through the API: the closed form beside the solver for
// guides where it holds and where its TE20 assumption fails, against the
// independent solver reference values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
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

// The comparison of a figure, which the guide must have.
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
    const Comparison& te10 = apitest::comparisonOf(c, ComparedFigure::te10Cutoff);
    EXPECT_FALSE(te10.exceeds);
    ASSERT_EQ(te10.status, ComparisonStatus::compared);
    EXPECT_LT(std::fabs(*te10.difference), 0.5);
    EXPECT_FALSE(apitest::comparisonOf(c, ComparedFigure::secondCutoff).exceeds);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::secondCutoff).against, "TE20-type");
    // The peak power agrees within the threshold. The share under the ridge
    // is a note, not a warning: the closed form counts the fringing field of
    // the ridge step with the ridge region (74 %), where the field puts 59 %
    // within the ridge width, a difference of definition.
    EXPECT_FALSE(apitest::comparisonOf(c, ComparedFigure::peakPower).exceeds);
    const Comparison& share = apitest::comparisonOf(c, ComparedFigure::ridgePowerShare);
    ASSERT_TRUE(share.closedForm);
    EXPECT_GT(*share.closedForm, share.fullwave);
    EXPECT_FALSE(share.threshold);
    EXPECT_FALSE(share.exceeds);
    EXPECT_TRUE(c.warnings.empty()) << c.warnings.front();
    // Differences are (closed form - full wave) / full wave in percent.
    const Comparison& zpv = apitest::comparisonOf(c, ComparedFigure::powerVoltage);
    EXPECT_NEAR(*zpv.difference, (*zpv.closedForm - zpv.fullwave) / zpv.fullwave * 100, 1e-12);
    EXPECT_EQ(c.comparison(ComparedFigure::voltageCurrentFlatWall), nullptr);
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
    // One warning says both: the closed form's TE20 against the real second
    // mode, and the real band.
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_NE(c.warnings.front().find("second-mode cutoff: the closed form's TE20 at 10.9"), std::string::npos)
        << c.warnings.front();
    EXPECT_NE(c.warnings.front().find("the full-wave TE01-type at 6.727"), std::string::npos) << c.warnings.front();
    EXPECT_NE(c.warnings.front().find("the single-mode band is 2.7307 to 6.7270 GHz"), std::string::npos)
        << c.warnings.front();
    const Comparison& second = apitest::comparisonOf(c, ComparedFigure::secondCutoff);
    EXPECT_TRUE(second.exceeds);
    EXPECT_NEAR(second.fullwave / (6.72696 * gigahertz), 1.0, cutoffTolerance);
    // The TE20-type mode above it is among the modes, with the reference's cutoff.
    const auto te20 = std::find_if(c.modes.begin(), c.modes.end(),
                                   [](const FullwaveMode& m) { return m.type == ModeType::te20; });
    ASSERT_NE(te20, c.modes.end());
    EXPECT_NEAR(te20->cutoff / (12.23339 * gigahertz), 1.0, cutoffTolerance);
}

TEST(ApiCheck, SingleRidgeCurrentsOfBothBroadWalls) {
    // Reference for WRD-750 as a single ridge: Z(V,I) 128.444 ohm from the
    // ridge wall's current, 144.061 from the flat wall's; the closed form's
    // 136.5 lies between.
    const Check c = check(apitest::wrd750(RidgeType::singleRidge));
    const Comparison& ridgeWall = apitest::comparisonOf(c, ComparedFigure::voltageCurrent);
    const Comparison& flatWall = apitest::comparisonOf(c, ComparedFigure::voltageCurrentFlatWall);
    EXPECT_NEAR(ridgeWall.fullwave / 128.444, 1.0, impedanceTolerance);
    EXPECT_NEAR(flatWall.fullwave / 144.061, 1.0, impedanceTolerance);
    EXPECT_NEAR(apitest::comparisonOf(c, ComparedFigure::powerCurrentFlatWall).fullwave / 137.455, 1.0, impedanceTolerance);
    EXPECT_NEAR(apitest::comparisonOf(c, ComparedFigure::powerVoltage).fullwave / 150.984, 1.0, impedanceTolerance);
    ASSERT_TRUE(ridgeWall.closedForm);
    EXPECT_GT(*ridgeWall.closedForm, ridgeWall.fullwave);
    EXPECT_LT(*ridgeWall.closedForm, flatWall.fullwave);
    EXPECT_EQ(ridgeWall.against, "current on the ridge's broad wall");
    EXPECT_EQ(flatWall.against, "current on the flat broad wall");
    // Each wall's figure has its own row, named for its wall.
    const auto row = [&](const std::string& quantity) {
        return std::find_if(c.rows.begin(), c.rows.end(), [&](const CheckRow& r) { return r.quantity == quantity; });
    };
    EXPECT_NE(row("Z(V,I) ridge wall"), c.rows.end());
    EXPECT_NE(row("Z(V,I) flat wall"), c.rows.end());
}

TEST(ApiCheck, GuideTallerThanWideHasNoSingleModeBand) {
    // The empty guide 0.4 x 0.9 inch: TE01 (6.557 GHz) lies below TE10
    // (14.754 GHz). TE10 is not modes[0]; the check finds it by its type. The
    // band from TE10 up to a lower mode does not exist: no numbers, a status.
    const Check c = check(inches(0.4f, 0.9f, 0.9f, 0.1f));
    EXPECT_NEAR(apitest::comparisonOf(c, ComparedFigure::te10Cutoff).fullwave / (14.75357 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_EQ(c.modes[0].type, ModeType::te01);
    EXPECT_EQ(c.realBand.status, BandStatus::noSingleModeBand);
    EXPECT_FALSE(c.realBand.low || c.realBand.high || c.realBand.ratio());
    EXPECT_EQ(c.realBand.second, ModeType::te01);
    EXPECT_TRUE(hasWarningWith(c, "lies below TE10")) << c.warnings.front();
}

TEST(ApiCheck, EmptyGuideTwiceAsWideAsHighHasTe20AndTe01Tied) {
    // 0.8 x 0.4 inch: TE20 and TE01 both cut off at c / 0.8 inch = 14.7536
    // GHz. Neither comes first: a tie, named by the order of the types (TE20
    // before TE01), whichever the solver puts lower; no warning.
    const Check c = check(inches(0.8f, 0.4f, 0.4f, 0.1f));
    ASSERT_EQ(c.realBand.status, BandStatus::found);
    EXPECT_EQ(c.realBand.second, ModeType::te20);
    EXPECT_EQ(c.realBand.tiedWith, ModeType::te01);
    EXPECT_NEAR(*c.realBand.high / (14.75357 * gigahertz), 1.0, cutoffTolerance);
    EXPECT_TRUE(c.warnings.empty()) << c.warnings.front();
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
    const Comparison& power = apitest::comparisonOf(c, ComparedFigure::peakPower);
    const Comparison& ridgeShare = apitest::comparisonOf(c, ComparedFigure::ridgePowerShare);
    EXPECT_NEAR(power.fullwave / peak, 1.0, fullwaveTolerance);
    EXPECT_NEAR(ridgeShare.fullwave / share, 1.0, fullwaveTolerance);
    ASSERT_TRUE(power.closedForm && ridgeShare.closedForm);
    EXPECT_NEAR(*power.closedForm / peak, 1.0, closedFormTolerance);
    EXPECT_NEAR(*ridgeShare.closedForm / share, 1.0, closedFormTolerance);
    EXPECT_EQ(power.threshold, checkDefaults::impedanceThreshold);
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
