// Following modes from mesh to mesh. Two modes of one class whose cutoffs lie
// close together can change places between meshes (the double ridge
// 1.0 x 0.5 has such a pair at 18.3318 and 18.3346 GHz); taken by their
// place, each extrapolation would mix the two. The made-up sequence below has
// that crossing; the overlaps of real fields on nested meshes show that the
// same mode is recognised.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fullwave/class_solve.h"
#include "fullwave/domain.h"
#include "fullwave/estimates.h"
#include "fullwave/mesh.h"
#include "fullwave/mesh_sequence.h"
#include "fullwave/mode_matching.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

TEST(FullWaveModeMatching, LargestOverlapIsTakenFirstAndEachColumnOnce) {
    struct Case {
        const char* what;
        Eigen::MatrixXd overlaps;
        std::vector<int> match;
    };
    const auto matrix = [](std::initializer_list<std::initializer_list<double>> rows) {
        Eigen::MatrixXd m(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(rows.begin()->size()));
        Eigen::Index r = 0;
        for (const auto& row : rows) {
            Eigen::Index c = 0;
            for (double v : row) m(r, c++) = v;
            ++r;
        }
        return m;
    };
    const std::vector<Case> cases = {
        {"same order", matrix({{0.99, 0.02, 0.0}, {0.03, 0.98, 0.1}, {0.0, 0.1, 0.97}}), {0, 1, 2}},
        {"a pair swapped", matrix({{0.99, 0.02, 0.0}, {0.03, 0.1, 0.96}, {0.0, 0.97, 0.1}}), {0, 2, 1}},
        // Row 0 leans to column 1 too, but row 1's claim on it is stronger:
        // row 0 takes what is left rather than stealing it.
        {"a mixed pair", matrix({{0.55, 0.6}, {0.2, 0.95}}), {0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(matchModes(c.overlaps), c.match) << c.what;
}

TEST(FullWaveModeMatching, CrossingPairIsExtrapolatedModeByMode) {
    // Two modes converging like h^4 from above to 18.3318 and 18.3346 GHz:
    // A starts higher and ends lower. Each mesh lists them ascending, so
    // their places swap between the third and the fourth mesh.
    const double limitA = 18.3318e9;
    const double limitB = 18.3346e9;
    const auto a = [&](int mesh) { return limitA + 0.0683e9 * std::pow(16.0, 1 - mesh); };
    const auto b = [&](int mesh) { return limitB + 0.0160e9 * std::pow(16.0, 1 - mesh); };
    ASSERT_LT(b(2), a(2));
    ASSERT_LT(a(3), b(3));
    Eigen::MatrixXd kept(2, 2);
    kept << 0.99, 0.04, 0.04, 0.99;
    Eigen::MatrixXd swapped(2, 2);
    swapped << 0.04, 0.99, 0.99, 0.04;
    const std::vector<Eigen::MatrixXd> overlaps = {kept, kept, swapped};  // into meshes 2, 3 and 4

    std::vector<int> columnOfTrack = {0, 1};
    std::vector<MeshFigures> followed(4);
    std::vector<MeshFigures> byPlace(4);
    for (int mesh = 0; mesh < 4; ++mesh) {
        const std::size_t m = static_cast<std::size_t>(mesh);
        followed[m].level = byPlace[m].level = std::pow(2.0, mesh);  // h^4 = 16^-mesh, as a() and b()
        if (mesh > 0) columnOfTrack = followModes(columnOfTrack, overlaps[m - 1]);
        const std::vector<double> ascending = {std::min(a(mesh), b(mesh)), std::max(a(mesh), b(mesh))};
        followed[m].cutoffs = {{ascending[static_cast<std::size_t>(columnOfTrack[0])],
                                ascending[static_cast<std::size_t>(columnOfTrack[1])]}};
        byPlace[m].cutoffs = {ascending};
    }
    EXPECT_EQ(columnOfTrack, (std::vector<int>{1, 0}));

    // The sequences are exactly h^4, so the extrapolation recovers each limit
    // to rounding (1e-9 relative leaves room for the logarithm of the order).
    const std::vector<RankedMode> ranked = rankModes(followed);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_NEAR(ranked[0].cutoff.value / limitA, 1.0, 1e-9);
    EXPECT_NEAR(ranked[1].cutoff.value / limitB, 1.0, 1e-9);
    // Taken by their place, the lower sequence is B, B, B, A: its extrapolation
    // misses A by more than a fifth of the 0.015 % that separates the pair.
    const std::vector<RankedMode> mixed = rankModes(byPlace);
    EXPECT_GT(std::abs(mixed[0].cutoff.value - limitA) / limitA, 3e-5);
}

TEST(FullWaveModeMatching, RealFieldsOnSuccessiveMeshesOverlapWithThemselves) {
    // WRD-750's TE10 class on two successive meshes of the sequence (not
    // nested: the coarse field is interpolated): the overlap of a mode with
    // itself is |cos| of the small angle between its two discrete fields,
    // above 0.99; with any other mode of the class it is near 0 (fields
    // M-orthonormal on each mesh).
    const Geometry wrd750 = inches(0.75, 0.35, 0.15, 0.1875, RidgeType::doubleRidge);
    const Geometry inWidths{.width = 1.0,
                            .height = wrd750.height / wrd750.width,
                            .ridgeGap = wrd750.ridgeGap / wrd750.width,
                            .ridgeWidth = wrd750.ridgeWidth / wrd750.width,
                            .ridges = wrd750.ridges};
    const Domain domain = fundamentalDomain(inWidths);
    const MeshPlan plan = planMesh(domain);
    const SymmetryClass te10Class = symmetryClasses(domain).front();
    const Deadline noGuard(1e9);
    constexpr int modes = 4;
    const int level = coarsestLevel(plan, domain, {te10Class}, modes);
    const ClassSolution coarse = solveClass(domain, te10Class, buildMesh(plan, level), modes, 10.0, noGuard);
    const ClassSolution fine =
        solveClass(domain, te10Class, buildMesh(plan, nextLevel(level)), modes, 10.0, noGuard);
    const Eigen::MatrixXd overlaps = modeOverlaps(coarse, fine);
    ASSERT_EQ(overlaps.rows(), modes);
    ASSERT_EQ(overlaps.cols(), modes);
    for (int r = 0; r < modes; ++r)
        for (int c = 0; c < modes; ++c) {
            if (r == c) EXPECT_GT(overlaps(r, c), 0.99) << r;
            else EXPECT_LT(overlaps(r, c), 0.05) << r << ", " << c;
        }
    EXPECT_EQ(matchModes(overlaps), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace ridgecal::fullwave
