// The lookup over handmade atlases whose figures are known everywhere: a
// cubic reproduced to rounding (at the grid's edges too), the grid's ends
// inside and the smallest step beyond them outside, failed nodes and missing
// mode types.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <span>

#include "atlas/lookup.h"
#include "atlas/reader.h"
#include "tests/atlas/fixture.h"

namespace ridgecal::atlastest {
namespace {

using atlas::Figures;
using atlas::Ratios;
using atlas::Standing;

// Rounding only: the interpolation sums 64 products of values near 10 (or
// their logarithms) with weights below 2 in magnitude.
constexpr double roundingTolerance = 1e-12;

const atlas::Atlas& cubicAtlas() {
    static const atlas::Atlas a = atlas::prepared(atlas::readAtlas(cubicFixture()));
    return a;
}

// The lower mode of each pair is rebuilt from the pair, which is no cubic
// here (AModeIsRebuiltFromItsPairThroughANearCrossing).
bool rebuiltFromAPair(std::size_t ridgeType, Quantity q) {
    for (const atlas::ModePair& pair : atlas::modePairs(ridgeType))
        if (pair.lower == q) return true;
    return false;
}

void expectCubic(const Ratios& at) {
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r) {
        const Figures f = atlas::lookup(cubicAtlas(), r, at);
        ASSERT_EQ(f.standing, Standing::inside);
        for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            if (rebuiltFromAPair(r, quantity)) continue;
            SCOPED_TRACE(std::string(atlas::stored(quantity).name) + " " + std::string(atlas::ridgeTypeNames[r]));
            const double expected = cubicFigure(quantity, r, at.heightWidth, at.ridgeWidthWidth, at.gapHeight);
            ASSERT_TRUE(f[quantity].has_value());
            EXPECT_NEAR(*f[quantity], expected, roundingTolerance * std::abs(expected));
        }
    }
}

TEST(AtlasInterpolation, ReproducesACubicAnywhereInside) {
    std::mt19937 random(15);  // fixed: the same points every run
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 200; ++n) {
        const Ratios at{0.2 + 0.8 * unit(random), 0.1 + 0.6 * unit(random), std::pow(10.0, -2.0 * unit(random))};
        SCOPED_TRACE(::testing::Message() << at.heightWidth << " " << at.ridgeWidthWidth << " " << at.gapHeight);
        expectCubic(at);
    }
}

// Between the first two nodes and the last two of an axis a centred stencil
// would reach past the grid: shifted inward it still holds four nodes, and so
// still reproduces a cubic.
TEST(AtlasInterpolation, ReproducesACubicBetweenTheEdgeNodes) {
    for (const Ratios at : {Ratios{0.21, 0.12, 0.011}, Ratios{0.99, 0.69, 0.97}, Ratios{0.2, 0.1, 0.01},
                            Ratios{1.0, 0.7, 1.0}, Ratios{0.23, 0.68, 0.013}, Ratios{0.97, 0.11, 0.8}}) {
        SCOPED_TRACE(::testing::Message() << at.heightWidth << " " << at.ridgeWidthWidth << " " << at.gapHeight);
        expectCubic(at);
    }
}

TEST(AtlasInterpolation, StencilStaysInsideTheGrid) {
    const std::vector<double> six{0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
    const std::vector<double> uneven{0.0, 0.5, 2.0, 2.2, 7.0};
    struct Case {
        std::vector<double> nodes;
        double u;
        int first;
        int size;
    };
    for (const Case& c : {Case{six, 0.0, 0, 4}, Case{six, 0.4, 0, 4}, Case{six, 1.5, 0, 4}, Case{six, 2.5, 1, 4},
                          Case{six, 4.6, 2, 4}, Case{six, 5.0, 2, 4}, Case{uneven, 2.1, 1, 4},
                          Case{uneven, 0.2, 0, 4}, Case{uneven, 7.0, 1, 4}, Case{{0.0, 1.0, 2.0}, 1.2, 0, 3},
                          Case{{0.0, 1.0}, 0.7, 0, 2}, Case{{0.0}, 0.0, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << "u " << c.u << " of " << c.nodes.size() << " nodes");
        const atlas::Stencil s = atlas::stencil(c.nodes, c.u);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.size, c.size);
        double sum = 0.0;  // Lagrange weights reproduce a constant
        double moment = 0.0;  // and a straight line: sum of w_l u_l is u
        for (int l = 0; l < s.size; ++l) {
            const double w = s.weights[static_cast<std::size_t>(l)];
            sum += w;
            moment += w * c.nodes[static_cast<std::size_t>(s.first + l)];
        }
        EXPECT_NEAR(sum, 1.0, roundingTolerance);
        if (s.size > 1) {
            EXPECT_NEAR(moment, c.u, roundingTolerance * 10.0);
        }
    }
}

TEST(AtlasInterpolation, GridEndsAreInsideAndTheNextDoubleBeyondIsOutside) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto below = [inf](double v) { return std::nextafter(v, -inf); };
    const auto above = [inf](double v) { return std::nextafter(v, inf); };
    struct Case {
        Ratios at;
        Standing standing;
    };
    for (const Case& c : {
             Case{{0.2, 0.1, 0.01}, Standing::inside},
             Case{{1.0, 0.7, 1.0}, Standing::inside},  // d/b = 1: the guide without ridges
             Case{{below(0.2), 0.4, 0.1}, Standing::outside},
             Case{{above(1.0), 0.4, 0.1}, Standing::outside},
             Case{{0.5, below(0.1), 0.1}, Standing::outside},
             Case{{0.5, above(0.7), 0.1}, Standing::outside},
             Case{{0.5, 0.4, below(0.01)}, Standing::outside},
             Case{{0.5, 0.4, above(1.0)}, Standing::outside},
             Case{{nan, 0.4, 0.1}, Standing::outside},
             Case{{0.5, 0.4, 0.0}, Standing::outside},
         }) {
        SCOPED_TRACE(::testing::Message() << c.at.heightWidth << " " << c.at.ridgeWidthWidth << " "
                                          << c.at.gapHeight);
        const Figures f = atlas::lookup(cubicAtlas(), atlas::doubleRidges, c.at);
        EXPECT_EQ(f.standing, c.standing);
        for (const auto& value : f.values) EXPECT_EQ(value.has_value(), c.standing == Standing::inside);
    }
}

// The gap axis's last node (d/b = 1, k = 5) failed for double ridges at b/a =
// 0.6, s/a = 0.3 (i = 2, j = 1, in every stencil along those two axes): a
// point whose gap stencil reaches it is not solved, one whose gap stencil
// stops short of it (k 0..3) is interpolated, and single ridges are untouched.
TEST(AtlasInterpolation, AFailedNodeInTheStencilLeavesThePointNotSolved) {
    const atlas::Atlas a = atlas::prepared(atlas::readAtlas(fixtureText(
        [](Quantity q, const Node& n) { return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight); },
        [](const Node& n) { return n.ridge == atlas::doubleRidges && n.i == 2 && n.j == 1 && n.k == 5; })));
    EXPECT_EQ(a.data.ridges[atlas::doubleRidges].failedNodes, 1);
    const double nearTop = std::pow(10.0, -2.0 + 2.0 * 4.5 / 5.0);   // t = 4.5 on the gap axis: k 2..5
    const double lowGap = std::pow(10.0, -2.0 + 2.0 * 1.5 / 5.0);    // t = 1.5: k 0..3
    struct Case {
        std::size_t ridge;
        Ratios at;
        Standing standing;
    };
    for (const Case& c : {Case{atlas::doubleRidges, {0.6, 0.3, nearTop}, Standing::notSolved},
                          Case{atlas::doubleRidges, {0.45, 0.55, 1.0}, Standing::notSolved},
                          Case{atlas::doubleRidges, {0.6, 0.3, lowGap}, Standing::inside},
                          Case{atlas::singleRidges, {0.6, 0.3, nearTop}, Standing::inside}}) {
        SCOPED_TRACE(::testing::Message() << c.at.heightWidth << " " << c.at.ridgeWidthWidth << " " << c.at.gapHeight);
        const Figures f = atlas::lookup(a, c.ridge, c.at);
        EXPECT_EQ(f.standing, c.standing);
        EXPECT_EQ(f[Quantity::te10Cutoff].has_value(), c.standing == Standing::inside);
    }
}

// No TE01-type mode among the modes solved at one node (its cutoff lies
// above them): the TE01-type cutoff is empty wherever the stencil uses that
// node, and every other figure is still there.
// Where the second mode is at every stencil node the lowest of a double
// ridge's types (or the lower of a single ridge's two families), the lookup
// takes the lowest of those interpolated: exact for two cubics that cross
// between the nodes, where interpolating their minimum node by node is not.
// The pairs' partners are missing, so each candidate is its own column
// interpolated.
TEST(AtlasInterpolation, SecondModeIsTheLowestOfItsCandidatesInterpolated) {
    const auto crossing = [](Quantity q, const Node& n) {
        const double x = n.heightWidth;
        switch (q) {
            case Quantity::te20FamilySecondCutoff:
            case Quantity::te10FamilyThirdCutoff:
            case Quantity::te20ClassSecondCutoff:
            case Quantity::te01ClassSecondCutoff:
            case Quantity::te11ClassSecondCutoff: return std::nan("");
            case Quantity::te20Cutoff:
            case Quantity::te20FamilyCutoff: return std::exp(1.0 + x * x * x);  // rises through 2.2 near b/a 0.6
            case Quantity::te01Cutoff:
            case Quantity::te10FamilySecondCutoff: return std::exp(2.2 - 0.1 * x);
            case Quantity::te11Cutoff: return std::exp(3.0);
            default: break;
        }
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    };
    const auto withSecond = [crossing](Quantity q, const Node& n) {
        if (q != Quantity::secondCutoff) return crossing(q, n);
        return n.ridge == atlas::doubleRidges
                   ? std::min({crossing(Quantity::te20Cutoff, n), crossing(Quantity::te01Cutoff, n),
                               crossing(Quantity::te11Cutoff, n)})
                   : std::min(crossing(Quantity::te20FamilyCutoff, n), crossing(Quantity::te10FamilySecondCutoff, n));
    };
    const atlas::Atlas a = atlas::prepared(atlas::readAtlas(fixtureText(withSecond)));
    for (const double x : {0.55, 0.62, 0.7, 0.9}) {
        const double expected = std::min(std::exp(1.0 + x * x * x), std::exp(2.2 - 0.1 * x));
        for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r) {
            SCOPED_TRACE(::testing::Message() << atlas::ridgeTypeNames[r] << " b/a " << x);
            const Figures f = atlas::lookup(a, r, Ratios{x, 0.3, 0.1});
            ASSERT_TRUE(f[Quantity::secondCutoff].has_value());
            EXPECT_NEAR(*f[Quantity::secondCutoff], expected, roundingTolerance * expected);
        }
    }
}

// Two modes of one symmetry class that nearly cross between nodes:
// eigenvalues l = S (1 ∓ sqrt(R)) / 2 whose sum S is exponential-cubic and
// whose spread R = (l2 − l1)² / S² a quadratic in b/a that almost reaches 0
// near 0.62. The lower bends sharply there; the lookup rebuilds it from S
// and R, which it interpolates exactly, where the lower's own column would
// miss the bend. Each ridge type's first pair (a double ridge's TE20 type,
// a single ridge's TE20 family) holds the second mode; every other
// candidate lies twice as high.
TEST(AtlasInterpolation, AModeIsRebuiltFromItsPairThroughANearCrossing) {
    const auto sum = [](double x) { return std::exp(4.0 + x * x); };
    const auto spread = [](double x) { return 0.09 * (x - 0.62) * (x - 0.62) + 1e-6; };
    const auto cutoff = [&](double x, double sign) { return std::sqrt(0.5 * sum(x) * (1.0 + sign * std::sqrt(spread(x)))); };
    const auto figure = [&](Quantity q, const Node& n) {
        const double x = n.heightWidth;
        const std::span<const atlas::ModePair> pairs = atlas::modePairs(n.ridge);
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            const double scale = p == 0 ? 1.0 : 2.0;
            if (q == pairs[p].lower) return scale * cutoff(x, -1.0);
            if (q == pairs[p].upper) return scale * cutoff(x, 1.0);
        }
        if (q == Quantity::secondCutoff) return cutoff(x, -1.0);
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    };
    const atlas::Atlas a = atlas::prepared(atlas::readAtlas(fixtureText(figure)));
    // The lower's own column interpolated is 0.33 % off at b/a 0.5 and 0.62; rebuilt, it is exact to rounding.
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r)
        for (const double x : {0.5, 0.6, 0.62, 0.65, 0.83}) {
            SCOPED_TRACE(::testing::Message() << atlas::ridgeTypeNames[r] << " b/a " << x);
            const Figures f = atlas::lookup(a, r, Ratios{x, 0.3, 0.1});
            const Quantity lower = atlas::modePairs(r)[0].lower;
            const double expected = cutoff(x, -1.0);
            ASSERT_TRUE(f[lower].has_value() && f[Quantity::secondCutoff].has_value());
            EXPECT_NEAR(*f[lower], expected, roundingTolerance * expected);
            EXPECT_NEAR(*f[Quantity::secondCutoff], expected, roundingTolerance * expected);
        }
}

TEST(AtlasInterpolation, AModeTypeMissingAtAStencilNodeLeavesItsCutoffEmpty) {
    const atlas::Atlas a = atlas::prepared(atlas::readAtlas(fixtureText([](Quantity q, const Node& n) {
        if (q == Quantity::te01Cutoff && n.i == 0 && n.j == 0 && n.k == 0) return std::nan("");
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    })));
    const Figures near = atlas::lookup(a, atlas::doubleRidges, {0.5, 0.3, 0.05});   // i 0..3, j 0..3, k 0..3
    const Figures far = atlas::lookup(a, atlas::doubleRidges, {0.9, 0.3, 0.05});    // i 1..4
    ASSERT_EQ(near.standing, Standing::inside);
    EXPECT_FALSE(near[Quantity::te01Cutoff].has_value());
    EXPECT_TRUE(near[Quantity::te20Cutoff].has_value());
    EXPECT_TRUE(near[Quantity::zPv].has_value());
    EXPECT_TRUE(far[Quantity::te01Cutoff].has_value());
}

}  // namespace
}  // namespace ridgecal::atlastest
