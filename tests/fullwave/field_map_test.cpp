// Field maps over the whole cross-section, unfolded from the solved region.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fullwave/mode_solver.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;
using std::numbers::pi;

TEST(FullWaveFieldMap, EmptyGuideTe10IsTheCosineAcrossTheWidth) {
    // Hz = cos(pi x/a), |Et| = |sin(pi x/a)|, both peaking at 1 on the grid.
    // The Q2 interpolant on the finest mesh is within about 2e-5 of them
    // (h^3 with the ten elements across the half width that the cutoffs'
    // tolerance of 1e-4 needs, their values being extrapolated); 4e-5 bounds it.
    constexpr double interpolationTolerance = 4e-5;
    const Geometry empty = inches(0.9, 0.4, 0.4, 0.45, RidgeType::doubleRidge);
    Settings settings;
    settings.modes = 1;
    const FieldMap map = modeField(empty, 0, 41, 11, settings);
    ASSERT_EQ(map.x.size(), 41u);
    ASSERT_EQ(map.y.size(), 11u);
    ASSERT_EQ(map.hz.size(), 41u * 11u);
    EXPECT_EQ(map.mode.type, ModeType::te10);
    EXPECT_DOUBLE_EQ(map.x.back(), empty.width);
    EXPECT_DOUBLE_EQ(map.y.back(), empty.height);
    const double sign = map.hz[0] > 0 ? 1.0 : -1.0;
    for (int j = 0; j < map.ny; ++j)
        for (int i = 0; i < map.nx; ++i) {
            const double x = map.x[i];
            const std::size_t k = static_cast<std::size_t>(j) * map.nx + i;
            EXPECT_NEAR(sign * map.hz[k], std::cos(pi * x / empty.width), interpolationTolerance) << i << "," << j;
            EXPECT_NEAR(map.e[k], std::abs(std::sin(pi * x / empty.width)), interpolationTolerance) << i << "," << j;
        }
}

TEST(FullWaveFieldMap, DoubleRidgeUnfoldsWithEachModesParityAndBlanksTheRidges) {
    const Geometry g = inches(1.0, 0.5, 0.1, 0.15, RidgeType::doubleRidge);  // TE10, then TE01-type below TE20
    Settings settings;
    settings.modes = 2;
    // Odd: the grid holds both centre lines; and no grid line falls on a ridge
    // face, where inside and outside would be decided by rounding.
    constexpr int n = 23;
    // Mirror points are sampled at positions that differ by rounding.
    constexpr double mirrorTolerance = 1e-9;
    for (int index : {0, 1}) {
        const FieldMap map = modeField(g, index, n, n, settings);
        const double parityX = map.mode.te10Family ? -1.0 : 1.0;
        const double parityY = map.mode.horizontalParity;
        ASSERT_NE(parityY, 0.0);
        double peakE = 0.0;
        double peakX = 0.0;
        double peakY = 0.0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const std::size_t k = static_cast<std::size_t>(j) * n + i;
                const double x = map.x[i];
                const double y = map.y[j];
                const bool inRidge = std::abs(x - g.width / 2) < g.ridgeWidth / 2 &&
                                     std::abs(y - g.height / 2) > g.ridgeGap / 2;
                ASSERT_EQ(std::isnan(map.hz[k]), inRidge) << "mode " << index << " at " << i << "," << j;
                ASSERT_EQ(std::isnan(map.e[k]), inRidge);
                if (inRidge) continue;
                const std::size_t mirrorX = static_cast<std::size_t>(j) * n + (n - 1 - i);
                const std::size_t mirrorY = static_cast<std::size_t>(n - 1 - j) * n + i;
                EXPECT_NEAR(map.hz[mirrorX], parityX * map.hz[k], mirrorTolerance);
                EXPECT_NEAR(map.hz[mirrorY], parityY * map.hz[k], mirrorTolerance);
                EXPECT_NEAR(map.e[mirrorX], map.e[k], mirrorTolerance);
                EXPECT_NEAR(map.e[mirrorY], map.e[k], mirrorTolerance);
                if (map.e[k] > peakE) {
                    peakE = map.e[k];
                    peakX = x;
                    peakY = y;
                }
            }
        EXPECT_DOUBLE_EQ(peakE, 1.0);
        if (index == 0) {
            // TE10: the electric field is strongest in the gap between the ridges.
            EXPECT_LE(std::abs(peakY - g.height / 2), g.ridgeGap / 2);
            EXPECT_LE(std::abs(peakX - g.width / 2), g.ridgeWidth / 2 + g.width / (n - 1));
            EXPECT_EQ(map.mode.type, ModeType::te10);
        } else {
            EXPECT_EQ(map.mode.type, ModeType::te01);
        }
    }
}

}  // namespace
}  // namespace ridgecal::fullwave
