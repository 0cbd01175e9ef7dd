// The empty guide (d = b) has closed-form answers: kc^2 = (m pi/a)^2 + (n pi/b)^2,
// and with Hz = cos(pi x/a) for TE10: Z(P,V) = 2 eta0 b/a, Z(V,I) = (pi/2) eta0 b/a,
// Z(P,I) = (pi^2/8) eta0 b/a. Solved as a double ridge (quarter, four classes)
// and as a single ridge (half, two classes), which must agree with both.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fullwave/mode_solver.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;
using std::numbers::pi;

// The field is smooth, the Q2 eigenvalues converge like h^4 and the
// extrapolation leaves about 1e-10 of the value: 1e-8 relative is a tight
// bound that still tolerates rounding in the eigen-solve (residual 1e-12).
constexpr double closedFormTolerance = 1e-8;
// The height share is a ratio of two energies of the finest field, not
// extrapolated: its error is that of the field energy, h^4, about 1e-8 here.
constexpr double shareTolerance = 1e-6;

struct ExpectedMode {
    double cutoff;  // Hz
    ModeType type;
    bool te10Family;
    double heightShare;
};

void expectClose(const Estimate& computed, double exact, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(computed.value, exact, closedFormTolerance * exact);
    // The error estimate bounds the true error.
    EXPECT_LE(std::abs(computed.value - exact), computed.error);
}

TEST(FullWaveEmptyGuide, CutoffsLabelsAndImpedancesAreTheClosedForms) {
    const double a = 0.9 * inch;
    const double b = 0.4 * inch;
    const double c = speedOfLight;
    const std::vector<ExpectedMode> expected = {
        {c / (2 * a), ModeType::te10, true, 0.0},
        {c / a, ModeType::te20, false, 0.0},
        {c / (2 * b), ModeType::te01, false, 1.0},
        {c * std::sqrt(1 / (4 * a * a) + 1 / (4 * b * b)), ModeType::te11, true, a * a / (a * a + b * b)},
    };
    // The exact figures from the text books, 6.55714 ... 16.14509 GHz.
    EXPECT_NEAR(expected[0].cutoff, 6.55714e9, 0.00001e9);
    EXPECT_NEAR(expected[3].cutoff, 16.14509e9, 0.00001e9);

    for (RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
        const bool single = ridges == RidgeType::singleRidge;
        SCOPED_TRACE(single ? "solved as a single ridge" : "solved as a double ridge");
        Settings settings;
        settings.modes = 4;
        const Solution solution = solve({.width = a, .height = b, .ridgeGap = b, .ridgeWidth = 0.5 * a, .ridges = ridges}, settings);
        ASSERT_EQ(solution.modes.size(), expected.size());
        EXPECT_GE(solution.refinements, 3);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Mode& mode = solution.modes[k];
            expectClose(mode.cutoff, expected[k].cutoff, "cutoff");
            EXPECT_EQ(mode.type, expected[k].type) << "mode " << k;
            EXPECT_EQ(mode.te10Family, expected[k].te10Family) << "mode " << k;
            EXPECT_NEAR(mode.heightShare, expected[k].heightShare, shareTolerance) << "mode " << k;
        }
        const Te10Impedances& z = solution.te10;
        expectClose(z.powerVoltage, 2 * eta0 * b / a, "Z(P,V)");
        expectClose(z.voltageCurrentRidgeWall, pi / 2 * eta0 * b / a, "Z(V,I)");
        expectClose(z.powerCurrentRidgeWall, pi * pi / 8 * eta0 * b / a, "Z(P,I)");
        // Both broad walls carry the same current in the empty guide.
        ASSERT_EQ(z.voltageCurrentFlatWall.has_value(), single);
        if (single) {
            expectClose(*z.voltageCurrentFlatWall, pi / 2 * eta0 * b / a, "Z(V,I) flat wall");
            expectClose(*z.powerCurrentFlatWall, pi * pi / 8 * eta0 * b / a, "Z(P,I) flat wall");
        }
    }
}

// The TE10 power figures of the empty guide, Hz = cos(pi x/a): the field at
// the centre is E = (pi/a) Hz0 and 2 eta0 P = (pi/a)^2 Hz0^2 (a/2) b, so
// P / (E^2 a^2) = (b/a) / (4 eta0); the share within |x - a/2| <= s/2 is the
// integral of sin^2 there over that of the whole width, s/a + sin(pi s/a)/pi.
// The estimates must bound the true errors.
TEST(FullWaveEmptyGuide, PeakPowerAndRidgeShareAreTheClosedForms) {
    // The field at the centre is a weighted mean over a disk (centre_field.h),
    // a smooth functional that converges like the eigenvalue: 5e-8 seen,
    // bound by 1e-6. The share is a partial integral that cuts elements and
    // converges like h^2 where the eigenvalue converges like h^4: where
    // refinement stops for the 1e-4 aimed at it is within 1.1e-4 at worst,
    // bound by 3e-4. The estimates must bound the true errors, which is the
    // test's sharper half.
    constexpr double peakPowerTolerance = 1e-6;
    constexpr double ridgeShareTolerance = 3e-4;
    const double a = 0.9 * inch;
    const double b = 0.4 * inch;
    struct RidgeWidth {
        double widthShare;      // s/a
        double shareTolerance;  // relative
    };
    // Ridge flanks at the middle of the quarter (0.5 a) and off it (0.3 a):
    // the meshes are not nested, so neither lies on an element edge on every
    // mesh, and both converge alike.
    for (const RidgeWidth& width : {RidgeWidth{0.5, ridgeShareTolerance}, RidgeWidth{0.3, ridgeShareTolerance}})
        for (RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
            const double widthShare = width.widthShare;
            const Geometry guide{.width = a, .height = b, .ridgeGap = b, .ridgeWidth = widthShare * a, .ridges = ridges};
            SCOPED_TRACE(describe(guide));
            Settings settings;
            settings.modes = 2;
            const Solution solution = solve(guide, settings);
            const Estimate& peak = solution.te10Power.peakPowerPerField;
            const double exactPeak = b / a / (4 * eta0);
            EXPECT_NEAR(peak.value, exactPeak, peakPowerTolerance * exactPeak);
            EXPECT_LE(std::abs(peak.value - exactPeak), peak.error);
            const Estimate& share = solution.te10Power.ridgeShare;
            const double exactShare = widthShare + std::sin(pi * widthShare) / pi;
            EXPECT_NEAR(share.value, exactShare, width.shareTolerance * exactShare);
            EXPECT_LE(std::abs(share.value - exactShare), share.error);
        }
}

}  // namespace
}  // namespace ridgecal::fullwave
