// The double ridge is two single ridges of half its height mirrored about
// y = b/2: its modes with Hz even about that plane are the single ridge's
// modes, and its TE10 fields are the single ridge's on each half. Solved on a
// quarter against a half, the same discrete problem with different symmetry
// bookkeeping: cutoffs agree to rounding, and each impedance of the double
// ridge is twice the single's (V and P double, I stays: a wall current is Hz
// at the side-wall corner).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fullwave/mode_solver.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

// Same meshes and matrices, assembled and solved in the same order; only the
// copy factors differ, so the figures agree to rounding.
constexpr double sameProblemTolerance = 1e-9;

TEST(FullWaveSymmetry, DoubleRidgeIsTwoMirroredSingleRidgesOfHalfItsHeight) {
    const Geometry doubleRidge = inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge);
    const Geometry singleRidge = inches(0.691, 0.321 / 2, 0.136 / 2, 0.173, RidgeType::singleRidge);
    const Solution whole = solve(doubleRidge);
    const Solution half = solve(singleRidge);

    std::vector<const Mode*> evenAboutMidHeight;
    for (const Mode& mode : whole.modes)
        if (mode.horizontalParity > 0) evenAboutMidHeight.push_back(&mode);
    ASSERT_GE(evenAboutMidHeight.size(), 2u);  // TE10 and TE20 at least
    for (std::size_t k = 0; k < evenAboutMidHeight.size(); ++k) {
        EXPECT_NEAR(evenAboutMidHeight[k]->cutoff.value, half.modes[k].cutoff.value,
                    sameProblemTolerance * half.modes[k].cutoff.value)
            << "mode " << k;
        EXPECT_EQ(evenAboutMidHeight[k]->te10Family, half.modes[k].te10Family) << "mode " << k;
        EXPECT_NEAR(evenAboutMidHeight[k]->heightShare, half.modes[k].heightShare, sameProblemTolerance);
    }
    // Every mode odd about mid-height lies outside the single ridge's spectrum.
    for (const Mode& mode : whole.modes) EXPECT_NE(mode.horizontalParity, 0);

    const auto twice = [](const Estimate& doubled, const Estimate& single) {
        EXPECT_NEAR(doubled.value, 2.0 * single.value, sameProblemTolerance * doubled.value);
    };
    twice(whole.te10.powerVoltage, half.te10.powerVoltage);
    twice(whole.te10.voltageCurrentRidgeWall, half.te10.voltageCurrentRidgeWall);
    twice(whole.te10.powerCurrentRidgeWall, half.te10.powerCurrentRidgeWall);
    EXPECT_FALSE(whole.te10.voltageCurrentFlatWall.has_value());
}

}  // namespace
}  // namespace ridgecal::fullwave
