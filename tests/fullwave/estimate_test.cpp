// The error estimate. Richardson extrapolation on sequences whose error law
// is known exactly, then the estimates of a whole solve: they bound the true
// error, and refinement goes on until they are within the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <cmath>
#include <vector>

#include "fullwave/mode_solver.h"
#include "fullwave/richardson.h"
#include "ridgecal/limits.h"
#include "tests/fullwave/estimate_calibration.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

// Sequences of order-one values: their extrapolations are exact up to rounding.
constexpr double roundingTolerance = 1e-12;

// q(h) = limit + c1 h^p + c2 h^(p+1) with h = 1/level, on the levels of a
// sequence of meshes (mesh_sequence.h: 3, 4, 5, 6 from the coarsest level 3).
struct Sequence {
    double limit, c1, p, c2;
    double at(double level) const { return limit + c1 * std::pow(level, -p) + c2 * std::pow(level, -p - 1); }
    std::vector<MeshValue> meshes() const {
        std::vector<MeshValue> values;
        for (double level : {3.0, 4.0, 5.0, 6.0}) values.push_back({level, at(level)});
        return values;
    }
};

TEST(FullWaveRichardson, PurePowerLawIsExtrapolatedToItsLimit) {
    // One term: the observed order is p, on meshes not equally spaced, and
    // the limit is exact to rounding. Of the element's order (4) every
    // extrapolation agrees and the estimate vanishes; of another order the
    // fixed-order extrapolations miss, and the estimate says so.
    for (double p : {2.0, 4.0, 4.0 / 3.0}) {
        const Sequence q{10.0, 3.0, p, 0.0};
        const std::vector<MeshValue> meshes = q.meshes();
        EXPECT_NEAR(observedOrder(meshes[1], meshes[2], meshes[3]), p, 1e-9) << "p = " << p;
        const Estimate e = extrapolate(meshes);
        EXPECT_NEAR(e.value, q.limit, roundingTolerance) << "p = " << p;
        if (p == elementOrder) EXPECT_LT(e.error, roundingTolerance);
        else EXPECT_GT(e.error, 1e-3) << "p = " << p;
    }
}

TEST(FullWaveRichardson, HigherOrderTermIsBoundedWithinAFewTimesItsSize) {
    // A second term of order p + 1 leaves an error in the extrapolated value;
    // the estimate bounds it, within a small factor (6 to 14 for these), and
    // is below the error of the finest value itself (unless the two terms
    // nearly cancel on the finest mesh, which c2 = -2 would do).
    for (double c2 : {-1.0, -0.5, 0.5, 2.0}) {
        const Sequence q{1.0, 1.0, 4.0, c2};
        const Estimate e = extrapolate(q.meshes());
        const double actual = std::abs(e.value - q.limit);
        EXPECT_LE(actual, e.error) << "c2 = " << c2;
        EXPECT_LE(e.error, 15.0 * actual) << "c2 = " << c2;
        EXPECT_LT(e.error, std::abs(q.at(6.0) - q.limit)) << "c2 = " << c2;
    }
}

TEST(FullWaveRichardson, ChangesOfAlternatingSignKeepTheFinestValue) {
    // Not in the asymptotic range: no order is observed and the finest value
    // is kept, with the spread of the order-4 extrapolations as its error.
    const std::vector<MeshValue> meshes = {{3.0, 1.0}, {4.0, 1.3}, {5.0, 1.2}, {6.0, 1.25}};
    EXPECT_EQ(observedOrder(meshes[1], meshes[2], meshes[3]), 0.0);
    const Estimate e = extrapolate(meshes);
    EXPECT_EQ(e.value, 1.25);
    EXPECT_GT(e.error, 0.05);
    // Converged to the last bit: nothing left to estimate.
    const std::vector<MeshValue> settled = {{3.0, 2.0}, {4.0, 2.0}, {5.0, 2.0}, {6.0, 2.0}};
    EXPECT_EQ(extrapolate(settled).value, 2.0);
    EXPECT_EQ(extrapolate(settled).error, 0.0);
}

TEST(FullWaveRichardson, ObservedOrderIsBounded) {
    // Changes that do not shrink (order 0) would extrapolate without bound:
    // the order is held at minObservedOrder. Changes that vanish at once are
    // held at maxObservedOrder.
    const std::vector<MeshValue> growing = {{4.0, 1.0}, {5.0, 2.0}, {6.0, 3.0}};
    EXPECT_EQ(observedOrder(growing[0], growing[1], growing[2]), minObservedOrder);
    const std::vector<MeshValue> sudden = {{4.0, 1.0}, {5.0, 2.0}, {6.0, 2.0 + 1e-9}};
    EXPECT_EQ(observedOrder(sudden[0], sudden[1], sudden[2]), maxObservedOrder);
    EXPECT_THROW(extrapolate(growing), std::invalid_argument);  // three meshes: no estimate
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

// Every reported figure's value and estimate, in one order.
std::vector<Estimate> figures(const Solution& solution) {
    std::vector<Estimate> all;
    for (const Mode& mode : solution.modes) all.push_back(mode.cutoff);
    const Te10Impedances& z = solution.te10;
    for (const Estimate* e : {&z.powerVoltage, &z.voltageCurrentRidgeWall, &z.powerCurrentRidgeWall}) all.push_back(*e);
    if (z.voltageCurrentFlatWall) all.push_back(*z.voltageCurrentFlatWall);
    if (z.powerCurrentFlatWall) all.push_back(*z.powerCurrentFlatWall);
    return all;
}

TEST(FullWaveErrorEstimate, EstimatesBoundTheActualErrorWithinASmallFactor) {
    // Guides of every kind solved to the default tolerance, their figures
    // compared with the same guide converged a hundred times tighter (whose
    // own estimate is honest by the same token, and is allowed for). The
    // estimate is never below the actual error, and is not a crude bound:
    // over the table, half the estimates are within maxMedianRatio of it
    // (counting the figures whose actual error stands above the converged
    // solve's own estimate; about 6 is measured).
    constexpr double maxMedianRatio = 10.0;
    constexpr double convergedShare = 0.01;  // of the default tolerance
    const std::vector<Geometry> guides = {
        inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge),  // WRD-750
        inches(0.691, 0.321, 0.136, 0.173, RidgeType::singleRidge),
        inches(1.0, 0.5, 0.005, 0.25, RidgeType::doubleRidge),  // small gap, wide ridge
        inches(1.0, 0.9, 0.01, 0.8, RidgeType::singleRidge),    // small gap, very wide ridge
        inches(1.0, 0.2, 0.1, 0.05, RidgeType::doubleRidge),    // large gap, narrow ridge
        inches(1.0, 0.8, 0.2, 0.3, RidgeType::singleRidge),
        inches(0.9, 0.4, 0.4, 0.45, RidgeType::doubleRidge),  // empty: its own closed forms are tested elsewhere
    };
    std::vector<double> ratios;
    for (const Geometry& g : guides) {
        SCOPED_TRACE(describe(g));
        Settings settings;
        const std::vector<Estimate> solved = figures(solve(g, settings));
        settings.tolerance = convergedShare * settings.tolerance;
        const std::vector<Estimate> converged = figures(solve(g, settings));
        expectEstimatesCover(solved, converged, ratios);
    }
    ASSERT_GT(ratios.size(), 20u);
    EXPECT_LT(median(ratios), maxMedianRatio);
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
    // The cap is per class; Solution::unknowns adds both classes, of nearly
    // equal size: 0.6 of it lies between the largest class of the last mesh
    // and that of the next (1.6 times more unknowns).
    settings.maxUnknowns = static_cast<std::size_t>(0.6 * static_cast<double>(loose.unknowns));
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
    // they are estimated on the meshes the cutoffs and impedances need. A
    // solve to 1e-7 refines until a cap of 100,000 unknowns stops it, two
    // meshes further at least; its figures, whose own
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
        // The reference stands for the converged value only if its own error
        // is well below the loose one: four times, at least (eight seen).
        EXPECT_LT(converged.error, 0.25 * estimated.error);
        EXPECT_LE(std::abs(estimated.value - converged.value) + converged.error, estimated.error);
    }
}

}  // namespace
}  // namespace ridgecal::fullwave
