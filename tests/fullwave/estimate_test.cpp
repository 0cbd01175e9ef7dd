// The error estimate. Richardson extrapolation on sequences whose error law
// is known exactly, then the estimates of a whole solve: they bound the true
// error, and refinement goes on until they are within the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fullwave/mode_solver.h"
#include "fullwave/richardson.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

// Sequences of order-one values: their extrapolations are exact up to rounding.
constexpr double roundingTolerance = 1e-12;

// q(h) = limit + c1 h^p + c2 h^(p+1) on h = 1, 1/2, 1/4.
struct Sequence {
    double limit, c1, p, c2;
    double at(double h) const { return limit + c1 * std::pow(h, p) + c2 * std::pow(h, p + 1); }
};

TEST(FullWaveRichardson, PurePowerLawIsExtrapolatedToItsLimit) {
    // One term: the observed order is p and the limit is exact to rounding.
    for (double p : {2.0, 4.0, 4.0 / 3.0}) {
        const Sequence q{10.0, 3.0, p, 0.0};
        const Estimate e = extrapolate(q.at(1.0), q.at(0.5), q.at(0.25), 2.0);
        EXPECT_NEAR(e.value, q.limit, roundingTolerance) << "p = " << p;
        EXPECT_NEAR(e.error, std::abs(q.at(0.25) - q.limit), roundingTolerance) << "p = " << p;
    }
}

TEST(FullWaveRichardson, ErrorOfTheFinestBoundsTheErrorOfTheExtrapolation) {
    // A second term spoils the observed order; as long as the two terms do
    // not cancel on the coarsest mesh (which is then outside the asymptotic
    // range), the estimate, the distance to the finest value, still bounds
    // the error of the extrapolated value.
    for (double c2 : {-0.5, 0.5, 2.0}) {
        const Sequence q{1.0, 1.0, 4.0, c2};
        const Estimate e = extrapolate(q.at(1.0), q.at(0.5), q.at(0.25), 2.0);
        EXPECT_LE(std::abs(e.value - q.limit), e.error) << "c2 = " << c2;
        EXPECT_LT(std::abs(e.value - q.limit), std::abs(q.at(0.25) - q.limit)) << "c2 = " << c2;
    }
}

TEST(FullWaveRichardson, ChangesOfAlternatingSignKeepTheFinestValue) {
    // Not in the asymptotic range: no extrapolation, both changes as the error.
    const Estimate e = extrapolate(1.0, 1.3, 1.2, 2.0);
    EXPECT_EQ(e.value, 1.2);
    EXPECT_NEAR(e.error, 0.4, roundingTolerance);
    // Converged to the last bit: nothing left to estimate.
    const Estimate settled = extrapolate(1.0, 2.0, 2.0, 2.0);
    EXPECT_EQ(settled.value, 2.0);
    EXPECT_EQ(settled.error, 0.0);
}

TEST(FullWaveRichardson, ObservedOrderIsBoundedBelow) {
    // Changes that do not shrink (order 0) would extrapolate without bound;
    // the order is held at minObservedOrder, and the error is the step taken.
    const Estimate e = extrapolate(1.0, 2.0, 3.0, 2.0);
    const double step = 1.0 / (std::pow(2.0, minObservedOrder) - 1.0);
    EXPECT_NEAR(e.value, 3.0 + step, roundingTolerance);
    EXPECT_NEAR(e.error, step, roundingTolerance);
}

// Every reported figure's relative error estimate.
std::vector<double> relativeErrors(const Solution& solution) {
    std::vector<double> errors;
    for (const Mode& mode : solution.modes) errors.push_back(mode.cutoff.error / mode.cutoff.value);
    const Te10Impedances& z = solution.te10;
    for (const Estimate* e : {&z.powerVoltage, &z.voltageCurrentRidgeWall, &z.powerCurrentRidgeWall})
        errors.push_back(e->error / e->value);
    if (z.voltageCurrentFlatWall) errors.push_back(z.voltageCurrentFlatWall->error / z.voltageCurrentFlatWall->value);
    if (z.powerCurrentFlatWall) errors.push_back(z.powerCurrentFlatWall->error / z.powerCurrentFlatWall->value);
    return errors;
}

// A single ridge solved for its TE10 mode alone: small meshes, quick to refine.
const Geometry singleRidge = inches(1.0, 0.8, 0.2, 0.3, RidgeType::singleRidge);

TEST(FullWaveErrorEstimate, RefinementContinuesUntilEveryFigureIsWithinTheTolerance) {
    // Three meshes leave this guide's estimates near 1e-6: 1e-6 needs more.
    int meshes = 0;
    for (double tolerance : {1e-4, 1e-6}) {
        Settings settings;
        settings.modes = 1;
        settings.tolerance = tolerance;
        const Solution solution = solve(singleRidge, settings);
        for (double error : relativeErrors(solution)) EXPECT_LE(error, tolerance) << "tolerance " << tolerance;
        EXPECT_GE(solution.refinements, meshes) << "tolerance " << tolerance;
        meshes = solution.refinements;
    }
    EXPECT_GT(meshes, 3);
}

TEST(FullWaveErrorEstimate, CapOnUnknownsEndsRefinementWithHonestEstimates) {
    // With the cap at the unknowns of a solve to 1e-4, a solve to 1e-7 stops
    // on the same meshes and returns the same figures, whose estimates now
    // exceed the tolerance: the caller sees how far it got.
    Settings settings;
    settings.modes = 1;
    const Solution loose = solve(singleRidge, settings);
    settings.tolerance = smallestTolerance;
    settings.maxUnknowns = loose.unknowns;
    const Solution capped = solve(singleRidge, settings);
    EXPECT_EQ(capped.refinements, loose.refinements);
    EXPECT_EQ(capped.modes[0].cutoff.value, loose.modes[0].cutoff.value);
    EXPECT_EQ(capped.te10.powerVoltage.value, loose.te10.powerVoltage.value);
    double worst = 0.0;
    for (double error : relativeErrors(capped)) worst = std::max(worst, error);
    EXPECT_GT(worst, settings.tolerance);
}

TEST(FullWaveErrorEstimate, PowerFigureEstimatesBoundTheirErrors) {
    // The power figures do not drive refinement: at the default tolerance
    // they are estimated on the meshes the cutoffs and impedances need (three
    // for WRD-750 as a single ridge). A solve to 1e-7 refines until a cap of
    // 100,000 unknowns stops it, two meshes further; its figures, whose own
    // estimates are far smaller, stand for the converged values. The true
    // value lies within the reference's estimate of it, so the loose estimate
    // must cover the distance to the reference plus that estimate.
    const Geometry wrd750 = inches(0.691, 0.321, 0.136, 0.173, RidgeType::singleRidge);
    Settings settings;
    settings.modes = 1;
    const Solution loose = solve(wrd750, settings);
    settings.tolerance = smallestTolerance;
    settings.maxUnknowns = 100'000;
    const Solution tight = solve(wrd750, settings);
    ASSERT_GE(tight.refinements, loose.refinements + 2);
    const auto figures = [](const Solution& s) {
        return std::vector<Estimate>{s.te10Power.peakPowerPerField, s.te10Power.ridgeShare};
    };
    const std::vector<Estimate> estimates = figures(loose);
    const std::vector<Estimate> references = figures(tight);
    for (std::size_t k = 0; k < estimates.size(); ++k) {
        const Estimate& estimated = estimates[k];
        const Estimate& converged = references[k];
        SCOPED_TRACE(k == 0 ? "peak power" : "ridge share");
        EXPECT_LT(converged.error, 0.1 * estimated.error);
        EXPECT_LE(std::abs(estimated.value - converged.value) + converged.error, estimated.error);
    }
}

}  // namespace
}  // namespace ridgecal::fullwave
