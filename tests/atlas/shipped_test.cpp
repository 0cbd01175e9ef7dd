// The atlas built into the library: it reads, the public lookup returns each
// node's stored figures scaled by the width, and a few nodes solved again
// agree with what is stored, so that a change to the solver that leaves the
// shipped atlas stale fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "atlas/reader.h"
#include "atlas/shipped.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal {
namespace {

using atlas::Quantity;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct NodeAt {
    std::size_t ridge = 0;
    std::size_t node = 0;
};

// The guide of a node, `width` wide. A width that is a power of 2 keeps b/a
// and s/a exact: the node's ratios, not their neighbours beyond the grid's end.
Guide nodeGuide(const atlas::Data& d, NodeAt at, double width) {
    const auto nj = static_cast<std::size_t>(d.axes[1].count);
    const auto nk = static_cast<std::size_t>(d.axes[2].count);
    const double heightWidth = atlas::nodeValue(d.axes[0], static_cast<int>(at.node / (nj * nk)));
    const double ridgeWidthWidth = atlas::nodeValue(d.axes[1], static_cast<int>(at.node / nk % nj));
    const double gapHeight = atlas::nodeValue(d.axes[2], static_cast<int>(at.node % nk));
    Guide g;
    g.width = width;
    g.height = heightWidth * width;
    g.ridgeWidth = ridgeWidthWidth * width;
    // the product rounded may not divide back to the ratio: then a neighbour that does
    const double gap = gapHeight * g.height;
    g.ridgeGap = gap;
    for (const double candidate : {std::nextafter(gap, 0.0), std::nextafter(gap, 2.0 * gap)})
        if (gap / g.height != gapHeight && candidate / g.height == gapHeight) g.ridgeGap = candidate;
    g.ridges = at.ridge == atlas::singleRidges ? RidgeType::singleRidge : RidgeType::doubleRidge;
    return g;
}

double stored(const atlas::Data& d, NodeAt at, Quantity q) {
    return d.ridges[at.ridge].values[static_cast<std::size_t>(q)][at.node];
}

// The shipped atlas's text, the source the build packed into the library.
const atlas::Data& shippedText() {
    static const atlas::Data data = [] {
        std::ifstream in(RIDGECAL_SHIPPED_ATLAS, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return atlas::readAtlas(text);
    }();
    return data;
}

// The packed form holds single precision: a node's figure to 1e-6 (see
// interpolation_test.cpp), and a node's ratios to the rounding of d = ratio · b.
constexpr double nodeTolerance = 2e-6;

TEST(ShippedAtlas, PackedFromItsTextAndDescribedByIt) {
    const atlas::Data& d = shippedText();
    const atlas::AtlasView& v = atlas::shipped();
    const AtlasInfo& info = atlasInfo();
    ASSERT_EQ(info.axes.size(), 3U);
    EXPECT_EQ(info.axes[2].name, "gap/height");
    EXPECT_EQ(static_cast<std::size_t>(info.nodes), d.nodes());
    EXPECT_EQ(info.solverTolerance, d.solverTolerance);
    EXPECT_EQ(info.solverModes, d.solverModes);
    EXPECT_EQ(info.madeBy, d.madeBy);
    EXPECT_EQ(info.failedNodes, d.ridges[0].failedNodes + d.ridges[1].failedNodes);
    for (std::size_t a = 0; a < atlas::axisCount; ++a) EXPECT_EQ(v.axes[a].nodes, d.axes[a].nodes) << a;
}

TEST(ShippedAtlas, ReturnsEachNodeScaledByTheWidth) {
    // at a node the stencil's weights are 1 and 0: the node's own figures
    const atlas::Data& d = shippedText();
    const double width = 1.0 / 64.0;  // m
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r)
        for (std::size_t node = 0; node < d.nodes(); ++node) {
            const NodeAt at{r, node};
            if (d.ridges[r].status[node] == atlas::NodeStatus::failed) continue;
            SCOPED_TRACE(std::string(atlas::ridgeTypeNames[r]) + " node " + std::to_string(node));
            const AtlasSection s = atlasLookup(nodeGuide(d, at, width));
            ASSERT_EQ(s.status, AtlasStatus::inside);
            const double te10 = stored(d, at, Quantity::te10Cutoff) / width;
            EXPECT_NEAR(*s.te10Cutoff, te10, nodeTolerance * te10);
            const double zPv = stored(d, at, Quantity::zPv);
            ASSERT_TRUE(s.impedance.has_value());
            EXPECT_NEAR(s.impedance->powerVoltage, zPv, nodeTolerance * zPv);
            // the second mode: the lowest of the node's candidates
            double lowest = std::numeric_limits<double>::infinity();
            for (const atlas::Candidate& c : atlas::candidates) {
                const double v = stored(d, at, c.cutoff);
                if (!std::isnan(v)) lowest = std::min(lowest, v / width);
            }
            ASSERT_TRUE(s.secondCutoff.has_value());
            EXPECT_NEAR(*s.secondCutoff, lowest, nodeTolerance * lowest);
        }
}

// Two solved nodes per ridge type, drawn with a fixed seed: the same nodes
// every run, a different few for each atlas.
std::vector<NodeAt> drawnNodes(const atlas::Data& d) {
    constexpr int perRidgeType = 2;
    constexpr int mostDraws = 10'000;
    std::mt19937 draws(15);
    std::vector<NodeAt> nodes;
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r) {
        int found = 0;
        for (int draw = 0; draw < mostDraws && found < perRidgeType; ++draw) {
            const std::size_t node = draws() % d.nodes();
            if (d.ridges[r].status[node] == atlas::NodeStatus::failed) continue;
            nodes.push_back({r, node});
            ++found;
        }
    }
    return nodes;
}

// The staleness test: a change to the solver (or to how a node's modes are
// sorted into its figures) that leaves the shipped atlas behind fails here.
TEST(ShippedAtlas, AgreesWithDirectSolvesOfSomeOfItsNodes) {
    const atlas::Data& d = shippedText();
    const auto nj = static_cast<std::size_t>(d.axes[1].count);
    const auto nk = static_cast<std::size_t>(d.axes[2].count);
    for (const NodeAt at : drawnNodes(d)) {
        SCOPED_TRACE(std::string(atlas::ridgeTypeNames[at.ridge]) + " node " + std::to_string(at.node));
        const std::vector<AtlasNodeFigure> direct = solveAtlasNode(
            at.ridge == atlas::singleRidges ? RidgeType::singleRidge : RidgeType::doubleRidge,
            atlas::nodeValue(d.axes[0], static_cast<int>(at.node / (nj * nk))),
            atlas::nodeValue(d.axes[1], static_cast<int>(at.node / nk % nj)),
            atlas::nodeValue(d.axes[2], static_cast<int>(at.node % nk)), d.solverModes, d.solverTolerance);
        ASSERT_EQ(direct.size(), atlas::quantityCount);
        for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            SCOPED_TRACE(std::string(atlas::stored(quantity).name));
            ASSERT_EQ(direct[q].name, atlas::stored(quantity).name);
            const double atlasValue = stored(d, at, quantity);
            const double atlasError = d.ridges[at.ridge].errors[q][at.node];
            // a mode found by one solve and not the other: the classes moved
            ASSERT_EQ(std::isnan(atlasValue), std::isnan(direct[q].value));
            if (std::isnan(atlasValue)) continue;
            // Each solve is within its stated error of the true value: the
            // tolerance aimed at (relative) or, for a figure the tolerance does
            // not steer (the impedances), the solver's own estimate, whichever
            // is larger. Two solves so bounded lie within twice the larger of
            // them of each other; more than that and the atlas no longer holds
            // what the solver gives. (An unchanged solver repeats itself to
            // the last digit.)
            const double stated = std::max({d.solverTolerance * std::abs(atlasValue), atlasError, direct[q].error});
            EXPECT_NEAR(direct[q].value, atlasValue, 2.0 * stated);
        }
    }
}

}  // namespace
}  // namespace ridgecal
