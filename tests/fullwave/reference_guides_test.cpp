// Six ridge guides against independent solver reference values: the lowest
// cutoffs with their type labels and the TE10 impedances at infinite
// frequency. The reference is converged to about 1e-6 (cutoffs) and 1e-5
// (impedances) and tabulated to six figures; this solver's own estimates are
// near 1e-6. The tolerances are those a validated solver must meet: 0.02 % on
// every cutoff, 0.1 % on every impedance.
//
// The reference lists skip a few modes: in the classes whose higher modes
// it did not seek (this solver finds 24.0228 and 30.1149 GHz in the TE10
// family of the first single ridge, 14.9995 and 17.0707 GHz in that of the
// second). The double ridge 1.0 x 0.5 lists its near-degenerate pair at
// 18.3318 and 18.3346 GHz (Hz odd about y = b/2, one class), which the solver
// must follow by field from mesh to mesh, not by place. Each computed Q2 eigenvalue bounds the true one from
// above (min-max principle), so the true spectrum does hold a mode at or
// below each of these. Each reference list is therefore matched as an
// ordered subsequence of the computed modes, skipping exactly those.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fullwave/mode_solver.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

constexpr double cutoffTolerance = 2e-4;     // 0.02 %
constexpr double impedanceTolerance = 1e-3;  // 0.1 %

struct ReferenceMode {
    double gigahertz;  // tabulated, c = 11.802855 inch GHz
    ModeType type;
};

struct ReferenceGuide {
    Geometry geometry;
    std::vector<ReferenceMode> modes;  // ascending
    double powerVoltage;               // ohms
    double voltageCurrentRidgeWall;
    double powerCurrentRidgeWall;
    std::optional<double> voltageCurrentFlatWall;
    std::optional<double> powerCurrentFlatWall;
    int skipped;  // computed modes absent from the reference list, below its last mode
};

constexpr ModeType te10 = ModeType::te10;
constexpr ModeType te20 = ModeType::te20;
constexpr ModeType te01 = ModeType::te01;
constexpr ModeType te11 = ModeType::te11;
constexpr ModeType te30 = ModeType::te30;
constexpr ModeType higher = ModeType::higher;

const std::vector<ReferenceGuide>& referenceGuides() {
    static const std::vector<ReferenceGuide> guides = {
        {inches(0.691, 0.321, 0.136, 0.173, RidgeType::singleRidge),
         {{5.73152, te10}, {15.88208, te20}, {19.20966, te11}, {20.26654, higher}, {26.57848, higher}, {35.57931, higher}},
         150.984, 128.444, 109.269, 144.061, 137.455, 2},
        {inches(0.471, 0.219, 0.093, 0.118, RidgeType::doubleRidge),
         {{9.08435, te10}, {27.05491, te20}, {27.71887, te01}, {27.76790, te11}, {35.30891, te30}, {42.98943, higher}},
         179.151, 156.306, 136.374, std::nullopt, std::nullopt, 0},
        {inches(1.655, 0.715, 0.15, 0.44, RidgeType::doubleRidge),
         {{1.93750, te10}, {8.25564, te20}, {8.31839, te01}, {8.31841, te11}, {9.95485, te30}, {11.75448, higher}},
         90.170, 83.493, 77.310, std::nullopt, std::nullopt, 0},
        {inches(1.48, 0.688, 0.292, 0.37, RidgeType::doubleRidge),
         {{2.89099, te10}, {8.61188, te20}, {8.82279, te01}, {8.83843, te11}, {11.23207, te30}, {13.68340, higher}},
         179.178, 156.323, 136.383, std::nullopt, std::nullopt, 0},
        {inches(1.0, 0.5, 0.1, 0.15, RidgeType::doubleRidge),
         {{3.38834, te10}, {11.88631, te01}, {11.88811, te11}, {13.25398, te20}, {14.72685, te30},
          {18.33182, higher}, {18.33456, higher}, {21.24077, higher}},
         130.817, 118.710, 107.723, std::nullopt, std::nullopt, 0},
        {inches(1.0, 0.8, 0.2, 0.3, RidgeType::singleRidge),
         {{2.73071, te10}, {6.72696, te01}, {8.35963, te11}, {12.23339, te20}, {15.24253, higher}, {17.46854, higher}},
         111.288, 91.613, 75.416, 140.205, 176.636, 2},
    };
    return guides;
}

double relative(double computed, double reference) {
    return std::abs(computed - reference) / reference;
}

void expectImpedance(const Estimate& computed, double reference, const char* what) {
    EXPECT_LT(relative(computed.value, reference), impedanceTolerance)
        << what << ": " << computed.value << " ohm, reference " << reference;
}

class FullWaveReferenceGuides : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FullWaveReferenceGuides, CutoffsLabelsAndImpedancesAgreeWithTheReference) {
    const ReferenceGuide& guide = referenceGuides()[GetParam()];
    SCOPED_TRACE(describe(guide.geometry));
    Settings settings;
    settings.modes = static_cast<int>(guide.modes.size()) + guide.skipped;
    const Solution solution = solve(guide.geometry, settings);
    ASSERT_EQ(solution.modes.size(), static_cast<std::size_t>(settings.modes));

    // The three lowest modes are the reference's own, with its labels.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_LT(relative(solution.modes[k].cutoff.value, tabulatedCutoff(guide.modes[k].gigahertz)),
                  cutoffTolerance)
            << "mode " << k;
        EXPECT_EQ(solution.modes[k].type, guide.modes[k].type) << "mode " << k;
    }

    // Every reference mode in order among the computed ones, labels included.
    std::size_t next = 0;
    int skipped = 0;
    for (const ReferenceMode& reference : guide.modes) {
        const double expected = tabulatedCutoff(reference.gigahertz);
        while (next < solution.modes.size() &&
               relative(solution.modes[next].cutoff.value, expected) >= cutoffTolerance) {
            ++skipped;
            ++next;
        }
        ASSERT_LT(next, solution.modes.size()) << "no computed mode at " << reference.gigahertz << " GHz";
        EXPECT_EQ(solution.modes[next].type, reference.type) << reference.gigahertz << " GHz";
        ++next;
    }
    EXPECT_EQ(skipped, guide.skipped);

    const Te10Impedances& z = solution.te10;
    expectImpedance(z.powerVoltage, guide.powerVoltage, "Z(P,V)");
    expectImpedance(z.voltageCurrentRidgeWall, guide.voltageCurrentRidgeWall, "Z(V,I) ridge wall");
    expectImpedance(z.powerCurrentRidgeWall, guide.powerCurrentRidgeWall, "Z(P,I) ridge wall");
    ASSERT_EQ(z.voltageCurrentFlatWall.has_value(), guide.voltageCurrentFlatWall.has_value());
    ASSERT_EQ(z.powerCurrentFlatWall.has_value(), guide.powerCurrentFlatWall.has_value());
    if (guide.voltageCurrentFlatWall) {
        expectImpedance(*z.voltageCurrentFlatWall, *guide.voltageCurrentFlatWall, "Z(V,I) flat wall");
        expectImpedance(*z.powerCurrentFlatWall, *guide.powerCurrentFlatWall, "Z(P,I) flat wall");
    }
}

INSTANTIATE_TEST_SUITE_P(SixGuides, FullWaveReferenceGuides, ::testing::Range<std::size_t>(0, 6));

}  // namespace
}  // namespace ridgecal::fullwave
