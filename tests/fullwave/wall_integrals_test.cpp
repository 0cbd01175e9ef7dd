// The TE10 wall integrals (wall_integrals.h): the closed forms of the empty
// guide, and error estimates that bound the actual error of the ridge guides,
// whose ridge corners make the longitudinal integral singular.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fullwave/mode_solver.h"
#include "ridgecal/limits.h"
#include "tests/fullwave/estimate_calibration.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;
using std::numbers::pi;

// The four integrals in one order: housing C, L, ridges C, L.
std::vector<Estimate> wallFigures(const Solution& s) {
    const Te10Walls& w = s.te10Walls;
    return {w.housing.circumferential, w.housing.longitudinal, w.ridges.circumferential, w.ridges.longitudinal};
}

TEST(FullWaveWallIntegrals, EmptyGuideHasTheClosedForms) {
    // Hz = cos(pi x/a) over the whole guide: int|grad Hz|^2 dA = (pi/a)^2 (a/2) b;
    // the broad walls hold oint Hz^2 dl = a and oint (dHz/dx)^2 dl = pi^2/a, the
    // side walls 2b and 0. So C = 2 (a + 2b) / (pi^2 b) and L = 2a/b in all.
    // A ridge of no height keeps its face: the strip |x - a/2| <= s/2 of each
    // broad wall it stands on (n of them) is the ridges' group, with u =
    // sin(pi s/a)/pi, C = n (s - a u) / (pi^2 b) and L = n (s + a u) / b; the
    // housing holds the rest.
    // The field is smooth: the integrals converge like the cutoffs, h^4, and
    // the extrapolation leaves 1e-10 (seen); 1e-8 relative bounds it.
    constexpr double closedFormTolerance = 1e-8;
    const double a = 0.9 * inch;
    const double b = 0.4 * inch;
    const double s = 0.5 * a;
    const double u = std::sin(pi * s / a) / pi;
    const double circumferential = 2.0 * (a + 2.0 * b) / (pi * pi * b);
    const double longitudinal = 2.0 * a / b;
    for (RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
        const Geometry guide{.width = a, .height = b, .ridgeGap = b, .ridgeWidth = s, .ridges = ridges};
        SCOPED_TRACE(describe(guide));
        const double strips = ridges == RidgeType::doubleRidge ? 2.0 : 1.0;
        const double stripCircumferential = strips * (s - a * u) / (pi * pi * b);
        const double stripLongitudinal = strips * (s + a * u) / b;
        Settings settings;
        settings.modes = 1;
        const Te10Walls w = solve(guide, settings).te10Walls;
        for (const auto& [computed, exact] :
             {std::pair{w.housing.circumferential, circumferential - stripCircumferential},
              std::pair{w.housing.longitudinal, longitudinal - stripLongitudinal},
              std::pair{w.ridges.circumferential, stripCircumferential},
              std::pair{w.ridges.longitudinal, stripLongitudinal}}) {
            EXPECT_NEAR(computed.value, exact, closedFormTolerance * exact);
        }
        EXPECT_NEAR(w.housing.circumferential.value + w.ridges.circumferential.value, circumferential,
                    closedFormTolerance * circumferential);
        EXPECT_NEAR(w.housing.longitudinal.value + w.ridges.longitudinal.value, longitudinal,
                    closedFormTolerance * longitudinal);
    }
}

TEST(FullWaveWallIntegrals, EstimatesBoundTheActualErrorWithinASmallFactor) {
    // Guides of every kind at the default settings (the check's), against the
    // same guide solved for its TE10 mode alone to the smallest tolerance
    // under a cap of 100,000 unknowns, on finer meshes. Its own estimate,
    // honest by the same token, is allowed for: the estimate must cover the
    // distance to it less that estimate. Not a crude bound either: over the
    // table half the estimates lie within maxMedianRatio of the actual error
    // (counting the figures whose actual error stands above the reference's
    // own estimate; about 6 seen, 3 to 10 on the ridges' longitudinal
    // integral, which carries most of the loss).
    constexpr double maxMedianRatio = 10.0;
    const std::vector<Geometry> guides = {
        inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge),  // WRD-750
        inches(0.691, 0.321, 0.136, 0.173, RidgeType::singleRidge),
        inches(1.0, 0.5, 0.005, 0.25, RidgeType::doubleRidge),  // small gap, wide ridge
        inches(1.0, 0.9, 0.01, 0.8, RidgeType::singleRidge),    // small gap, very wide ridge
        inches(1.0, 0.2, 0.1, 0.05, RidgeType::doubleRidge),    // large gap, narrow ridge
        inches(1.0, 0.45, 0.03, 0.25, RidgeType::doubleRidge),  // small gap
    };
    std::vector<double> ratios;
    for (const Geometry& g : guides) {
        SCOPED_TRACE(describe(g));
        Settings settings;
        const Solution loose = solve(g, settings);
        settings.modes = 1;
        settings.tolerance = smallestTolerance;
        settings.maxUnknowns = 100'000;
        const Solution tight = solve(g, settings);
        ASSERT_GT(tight.unknowns, loose.unknowns);
        const std::vector<Estimate> solved = wallFigures(loose);
        const std::vector<Estimate> converged = wallFigures(tight);
        expectEstimatesCover(solved, converged, ratios);
    }
    ASSERT_GT(ratios.size(), 12u);
    EXPECT_LT(median(ratios), maxMedianRatio);
}

}  // namespace
}  // namespace ridgecal::fullwave
