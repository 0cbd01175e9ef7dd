// The lookup over handmade atlases whose figures are known everywhere,
// packed as the shipped atlas is: a cubic reproduced to the packed form's
// rounding (at the grid's edges too), the grid's ends inside and a step
// beyond them outside, failed nodes, a candidate rebuilt from its pair, a
// missing mode, and the real second mode from the candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <cstring>
#include <random>

#include "api/atlas_section.h"
#include "atlas/lookup.h"
#include "atlas/packed.h"
#include "atlas/reader.h"
#include "ridgecal/ridgecal.h"
#include "tests/atlas/fixture.h"

namespace ridgecal::atlastest {
namespace {

using atlas::Figures;
using atlas::Ratios;
using atlas::Standing;

// The packed form holds each figure (or its logarithm) in single precision:
// 6e-8 of a value near 1 to 20, about 1e-6 of the figure at most after the
// exponential, summed over 64 nodes with weights below 2.
constexpr double packedTolerance = 2e-6;
// The cubic fixture's linear figures (shares) are sums of terms up to 5 in
// size, scaled by 1/10: their rounding is of that size even where the sum
// comes near 0.
constexpr double fixtureTermSize = 0.5;
// Rounding of doubles only (a stencil's weights).
constexpr double roundingTolerance = 1e-12;

constexpr std::array<RidgeType, atlas::ridgeTypeCount> ridgeTypes{RidgeType::doubleRidge, RidgeType::singleRidge};

// An atlas made from the fixture's text, packed and viewed as the shipped one.
std::unique_ptr<atlas::PackedAtlas> packedFrom(const std::string& text) {
    return std::make_unique<atlas::PackedAtlas>(atlas::readAtlas(text));
}

const atlas::AtlasView& cubicAtlas() {
    static const std::unique_ptr<atlas::PackedAtlas> a = packedFrom(cubicFixture());
    return a->view();
}

// The lower mode of each pair is rebuilt from the pair, which is no cubic
// here (ACandidateIsRebuiltFromItsPairThroughANearCrossing).
bool rebuiltFromAPair(Quantity q) {
    for (const atlas::Candidate& c : atlas::candidates)
        if (c.cutoff == q) return true;
    return false;
}

void expectCubic(const Ratios& at) {
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r) {
        const Figures f = atlas::lookup(cubicAtlas(), ridgeTypes[r], at);
        ASSERT_EQ(f.standing, Standing::inside);
        for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            if (rebuiltFromAPair(quantity)) continue;
            SCOPED_TRACE(std::string(atlas::stored(quantity).name) + " " + std::string(atlas::ridgeTypeNames[r]));
            if (!atlas::heldBy(atlas::stored(quantity).presence, r)) {  // NaN at every node
                EXPECT_FALSE(f[quantity].has_value());
                continue;
            }
            const double expected = cubicFigure(quantity, r, at.heightWidth, at.ridgeWidthWidth, at.gapHeight);
            ASSERT_TRUE(f[quantity].has_value());
            const double size = atlas::stored(quantity).logarithmic ? std::abs(expected)
                                                                   : std::max(std::abs(expected), fixtureTermSize);
            EXPECT_NEAR(*f[quantity], expected, packedTolerance * size);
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

// An end's value typed and rounded to single precision on its way (0.01 →
// 0.0099999998) lies inside; a ratio beyond the end by more than the slack
// (1e-6 relative) is outside, never extrapolated.
TEST(AtlasInterpolation, GridEndsAreInsideAndBeyondTheirSlackIsOutside) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto below = [](double v) { return v * (1.0 - 2.0 * atlas::endSlack); };
    const auto above = [](double v) { return v * (1.0 + 2.0 * atlas::endSlack); };
    const auto asFloat = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    struct Case {
        Ratios at;
        Standing standing;
    };
    for (const Case& c : {
             Case{{0.2, 0.1, 0.01}, Standing::inside},
             Case{{1.0, 0.7, 1.0}, Standing::inside},  // d/b = 1: the guide without ridges
             Case{{asFloat(0.2), asFloat(0.1), asFloat(0.01)}, Standing::inside},
             Case{{std::nextafter(0.2, 0.0), 0.4, 0.1}, Standing::inside},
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
        const Figures f = atlas::lookup(cubicAtlas(), RidgeType::doubleRidge, c.at);
        EXPECT_EQ(f.standing, c.standing);
        for (std::size_t q = 0; q < atlas::quantityCount; ++q) {  // every figure a double ridge has
            if (atlas::heldBy(atlas::quantities[q].presence, atlas::doubleRidges)) {
                EXPECT_EQ(f.values[q].has_value(), c.standing == Standing::inside);
            }
        }
    }
}

// The gap axis's last node (d/b = 1, k = 5) failed for double ridges at b/a =
// 0.6, s/a = 0.3 (i = 2, j = 1, in every stencil along those two axes): a
// point whose gap stencil reaches it is not solved, one whose gap stencil
// stops short of it (k 0..3) is interpolated, and single ridges are untouched.
TEST(AtlasInterpolation, AFailedNodeInTheStencilLeavesThePointNotSolved) {
    const auto a = packedFrom(fixtureText(
        [](Quantity q, const Node& n) { return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight); },
        [](const Node& n) { return n.ridge == atlas::doubleRidges && n.i == 2 && n.j == 1 && n.k == 5; }));
    EXPECT_EQ(a->view().tables[atlas::doubleRidges].failedNodes, 1);
    const double nearTop = std::pow(10.0, -2.0 + 2.0 * 4.5 / 5.0);   // t = 4.5 on the gap axis: k 2..5
    const double lowGap = std::pow(10.0, -2.0 + 2.0 * 1.5 / 5.0);    // t = 1.5: k 0..3
    struct Case {
        RidgeType ridge;
        Ratios at;
        Standing standing;
    };
    for (const Case& c : {Case{RidgeType::doubleRidge, {0.6, 0.3, nearTop}, Standing::notSolved},
                          Case{RidgeType::doubleRidge, {0.45, 0.55, 1.0}, Standing::notSolved},
                          Case{RidgeType::doubleRidge, {0.6, 0.3, lowGap}, Standing::inside},
                          Case{RidgeType::singleRidge, {0.6, 0.3, nearTop}, Standing::inside}}) {
        SCOPED_TRACE(::testing::Message() << c.at.heightWidth << " " << c.at.ridgeWidthWidth << " " << c.at.gapHeight);
        const Figures f = atlas::lookup(a->view(), c.ridge, c.at);
        EXPECT_EQ(f.standing, c.standing);
        EXPECT_EQ(f[Quantity::te10Cutoff].has_value(), c.standing == Standing::inside);
    }
}

// The real second mode is the lowest of the classes' candidates
// interpolated, typed by its class and its interpolated height share: exact
// for two smooth candidates that cross between nodes, where interpolating
// their minimum node by node is not. Here TE20's class (its lowest mode wide:
// TE20-type) rises through TE01's (tall: TE01-type) near b/a 0.6; TE11's
// class lies above both, and a single ridge has no TE01 class, so there TE10's
// class's second mode (not wide: TE11-type) takes TE01's place.
TEST(AtlasSecondMode, IsTheLowestCandidateInterpolatedTypedByItsClassAndShare) {
    const auto figure = [](Quantity q, const Node& n) {
        const double x = n.heightWidth;
        const bool single = n.ridge == atlas::singleRidges;
        switch (q) {
            case Quantity::te10ClassThird:
            case Quantity::te20ClassSecond:
            case Quantity::te01ClassSecond:
            case Quantity::te11ClassSecond: return std::nan("");
            case Quantity::te20ClassFirst: return std::exp(19.0 + x * x * x);  // Hz·m, rises through the other
            case Quantity::te20ClassFirstShare: return 0.1;
            case Quantity::te01ClassFirst: return single ? std::nan("") : std::exp(20.2 - 0.1 * x);
            case Quantity::te01ClassFirstShare: return single ? std::nan("") : 0.9;
            case Quantity::te11ClassFirst: return single ? std::nan("") : std::exp(21.0);
            case Quantity::te11ClassFirstShare: return single ? std::nan("") : 0.5;
            case Quantity::te10ClassSecond: return single ? std::exp(20.2 - 0.1 * x) : std::exp(21.5);
            case Quantity::te10ClassSecondShare: return single ? 0.5 : 0.1;
            default: break;
        }
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    };
    const auto a = packedFrom(fixtureText(figure));
    const double width = 0.02;  // m
    for (const double x : {0.55, 0.62, 0.7, 0.9}) {
        const double rising = std::exp(19.0 + x * x * x) / width;
        const double falling = std::exp(20.2 - 0.1 * x) / width;
        for (const RidgeType ridges : ridgeTypes) {
            SCOPED_TRACE(::testing::Message() << (ridges == RidgeType::singleRidge ? "single" : "double") << " b/a " << x);
            Guide g;
            g.width = width;
            g.height = x * width;
            g.ridgeWidth = 0.3 * width;
            g.ridgeGap = 0.1 * g.height;
            g.ridges = ridges;
            const AtlasSection s = detail::atlasSectionOf(a->view(), g, defaultBreakdownField);
            ASSERT_EQ(s.status, AtlasStatus::inside);
            ASSERT_TRUE(s.secondCutoff && s.secondMode);
            EXPECT_NEAR(*s.secondCutoff, std::min(rising, falling), packedTolerance * std::min(rising, falling));
            const ModeType other = ridges == RidgeType::singleRidge ? ModeType::te11 : ModeType::te01;
            EXPECT_EQ(*s.secondMode, rising < falling ? ModeType::te20 : other);
            EXPECT_FALSE(s.secondTiedWith);
        }
    }
}

// Two candidates that agree within tiedCutoffShare are a tie, named by the
// order of the types whichever is the lower.
TEST(AtlasSecondMode, CandidatesWithinATieAreNamedByTheOrderOfTheTypes) {
    const auto figure = [](Quantity q, const Node& n) {
        switch (q) {
            case Quantity::te10ClassThird:
            case Quantity::te20ClassSecond:
            case Quantity::te01ClassSecond:
            case Quantity::te11ClassSecond: return std::nan("");
            case Quantity::te01ClassFirst: return 5e8 * (1.0 + 4e-4);  // 0.04 % above TE11's class
            case Quantity::te01ClassFirstShare: return 0.9;
            case Quantity::te11ClassFirst: return 5e8;
            case Quantity::te11ClassFirstShare: return 0.5;
            case Quantity::te20ClassFirst:
            case Quantity::te10ClassSecond: return 9e8;
            case Quantity::te20ClassFirstShare:
            case Quantity::te10ClassSecondShare: return 0.1;
            default: break;
        }
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    };
    const auto a = packedFrom(fixtureText(figure));
    Guide g;
    g.width = 1.0;
    g.height = 0.5;
    g.ridgeWidth = 0.3;
    g.ridgeGap = 0.05;
    const AtlasSection s = detail::atlasSectionOf(a->view(), g, defaultBreakdownField);
    ASSERT_TRUE(s.secondMode && s.secondCutoff);
    EXPECT_EQ(*s.secondMode, ModeType::te01);
    EXPECT_EQ(s.secondTiedWith, ModeType::te11);
    EXPECT_NEAR(*s.secondCutoff, 5e8, packedTolerance * 5e8);  // the lower of the tie
}

// Two modes of one symmetry class that nearly cross between nodes:
// eigenvalues l = S (1 ∓ sqrt(R)) / 2 whose sum S is exponential-cubic and
// whose spread R = (l2 − l1)² / S² a quadratic in b/a that almost reaches 0
// near 0.62. The lower bends sharply there; the lookup rebuilds it from S
// and R, which it interpolates exactly, where the lower's own column would
// miss the bend. TE20's class's candidate holds it; the other candidates lie
// twice as high.
TEST(AtlasInterpolation, ACandidateIsRebuiltFromItsPairThroughANearCrossing) {
    const auto sum = [](double x) { return std::exp(4.0 + x * x); };
    const auto spread = [](double x) { return 0.09 * (x - 0.62) * (x - 0.62) + 1e-6; };
    const auto cutoff = [&](double x, double sign) { return std::sqrt(0.5 * sum(x) * (1.0 + sign * std::sqrt(spread(x)))); };
    const auto figure = [&](Quantity q, const Node& n) {
        const double x = n.heightWidth;
        for (std::size_t p = 0; p < atlas::candidateCount; ++p) {
            const double scale = p == 0 ? 1.0 : 2.0;
            if (q == atlas::candidates[p].cutoff) return scale * cutoff(x, -1.0);
            if (q == atlas::candidates[p].partner) return scale * cutoff(x, 1.0);
        }
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    };
    const auto a = packedFrom(fixtureText(figure));
    // The lower's own column interpolated is 0.33 % off at b/a 0.5 and 0.62; rebuilt, it is exact to rounding.
    const Quantity lower = atlas::candidates[0].cutoff;
    for (const RidgeType ridges : ridgeTypes)
        for (const double x : {0.5, 0.6, 0.62, 0.65, 0.83}) {
            SCOPED_TRACE(::testing::Message() << " b/a " << x);
            const Figures f = atlas::lookup(a->view(), ridges, Ratios{x, 0.3, 0.1});
            const double expected = cutoff(x, -1.0);
            ASSERT_TRUE(f[lower].has_value());
            EXPECT_NEAR(*f[lower], expected, packedTolerance * expected);
        }
}

// No mode of TE01's class among the modes solved at one node (its cutoff
// lies above them, its partner and height share with it): that candidate is
// empty wherever the stencil uses that node, and every other figure is still there.
TEST(AtlasInterpolation, ACandidateMissingAtAStencilNodeLeavesItsCutoffEmpty) {
    const auto a = packedFrom(fixtureText([](Quantity q, const Node& n) {
        const bool te01Class = q == Quantity::te01ClassFirst || q == Quantity::te01ClassSecond ||
                               q == Quantity::te01ClassFirstShare;
        if (te01Class && n.i == 0 && n.j == 0 && n.k == 0) return std::nan("");
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    }));
    const Figures near = atlas::lookup(a->view(), RidgeType::doubleRidge, {0.5, 0.3, 0.05});  // i 0..3, j 0..3, k 0..3
    const Figures far = atlas::lookup(a->view(), RidgeType::doubleRidge, {0.9, 0.3, 0.05});   // i 1..4
    ASSERT_EQ(near.standing, Standing::inside);
    EXPECT_FALSE(near[Quantity::te01ClassFirst].has_value());
    EXPECT_TRUE(near[Quantity::te20ClassFirst].has_value());
    EXPECT_TRUE(near[Quantity::zPv].has_value());
    EXPECT_TRUE(far[Quantity::te01ClassFirst].has_value());
}

// The packed bytes are what the lookup reads: a truncated or foreign blob is
// refused, never read past its end.
TEST(AtlasPacked, RefusesBytesThatAreNotAPackedAtlas) {
    const std::string bytes = atlas::pack(atlas::readAtlas(cubicFixture()));
    std::vector<std::uint64_t> storage(bytes.size() / 8 + 1);
    std::memcpy(storage.data(), bytes.data(), bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(storage.data());
    EXPECT_NO_THROW(atlas::unpack({p, bytes.size()}));
    EXPECT_THROW(atlas::unpack({p, bytes.size() - 1}), atlas::FormatError);
    EXPECT_THROW(atlas::unpack({p, bytes.size() / 2}), atlas::FormatError);
    EXPECT_THROW(atlas::unpack({p + 8, bytes.size() - 8}), atlas::FormatError);
    EXPECT_THROW(atlas::unpack({p, 4}), atlas::FormatError);
}

}  // namespace
}  // namespace ridgecal::atlastest
