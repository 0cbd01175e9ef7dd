// The atlas built into the library: it reads, the public lookup returns each
// node's stored figures scaled by the width, and a few nodes solved again
// agree with what is stored, so that a change to the solver that leaves the
// shipped atlas stale fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

TEST(ShippedAtlas, DescribesItsGridAndReturnsEachNodeScaledByTheWidth) {
    const atlas::Data& d = atlas::shipped().data;
    const AtlasInfo& info = atlasInfo();
    ASSERT_EQ(info.axes.size(), 3U);
    EXPECT_EQ(info.axes[2].name, "gap/height");
    EXPECT_EQ(static_cast<std::size_t>(info.nodes), d.nodes());
    EXPECT_GT(info.solverTolerance, 0.0);

    // at a node the stencil's weights are 1 and 0: the node's own figures,
    // to the rounding of the ratios (the gap ratio goes through d = ratio · b)
    constexpr double nodeTolerance = 1e-9;
    const double width = 1.0 / 64.0;  // m
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r)
        for (std::size_t node = 0; node < d.nodes(); ++node) {
            const NodeAt at{r, node};
            if (d.ridges[r].status[node] == atlas::NodeStatus::failed) continue;
            SCOPED_TRACE(std::string(atlas::ridgeTypeNames[r]) + " node " + std::to_string(node));
            const AtlasSection s = atlasLookup(nodeGuide(d, at, width));
            ASSERT_EQ(s.status, AtlasStatus::inside);
            EXPECT_EQ(name(s.status), "inside atlas");
            const double te10 = stored(d, at, Quantity::te10Cutoff) / width;
            EXPECT_NEAR(*s.te10Cutoff, te10, nodeTolerance * te10);
            const double zPv = stored(d, at, Quantity::zPv);
            ASSERT_TRUE(s.impedance.has_value());
            EXPECT_NEAR(s.impedance->powerVoltage, zPv, nodeTolerance * zPv);
            ASSERT_TRUE(s.secondCutoff.has_value());
            EXPECT_GT(*s.secondCutoff, 0.0);
        }
}

// A direct solve's figures in the atlas's units for a guide 1 m wide (Hz·m
// is Hz there, and the peak power is P / E²), with their estimated errors;
// NaN where the solve has none.
struct Direct {
    std::array<double, atlas::quantityCount> value;
    std::array<double, atlas::quantityCount> error;
};

Direct directSolve(const Guide& guide, const atlas::Data& d) {
    CheckOptions options;
    options.modes = d.solverModes;
    options.tolerance = d.solverTolerance;
    const Check c = check(guide, options);
    Direct out;
    out.value.fill(nan);
    out.error.fill(nan);
    const auto set = [&out](Quantity q, double value, double error) {
        out.value[static_cast<std::size_t>(q)] = value;
        out.error[static_cast<std::size_t>(q)] = error;
    };
    const auto setComparison = [&set](Quantity q, const std::optional<Comparison>& x) {
        if (x) set(q, x->fullwave, x->fullwaveError);
    };
    setComparison(Quantity::te10Cutoff, c.te10Cutoff);
    for (const auto& [q, type] : {std::pair{Quantity::te20Cutoff, ModeType::te20},
                                  std::pair{Quantity::te01Cutoff, ModeType::te01},
                                  std::pair{Quantity::te11Cutoff, ModeType::te11}}) {
        for (const FullwaveMode& m : c.modes)  // ascending: the first of its type is the lowest
            if (m.type == type) {
                set(q, m.cutoff, m.cutoffError);
                break;
            }
    }
    // the real second mode: the lowest mode but TE10, of any type
    const auto te10 = std::find_if(c.modes.begin(), c.modes.end(),
                                   [](const FullwaveMode& m) { return m.type == ModeType::te10; });
    for (auto m = c.modes.begin(); m != c.modes.end() && te10 != c.modes.end(); ++m)
        if (m != te10) {
            set(Quantity::secondCutoff, m->cutoff, m->cutoffError);
            break;
        }
    // the families by the parity of E about the vertical centre plane: TE20's first two, TE10's second and third
    int te10Family = 0;
    int te20Family = 0;
    for (const FullwaveMode& m : c.modes) {  // ascending cutoff
        const int ordinal = m.te10Family ? ++te10Family : ++te20Family;
        const auto family = [&](Quantity q) { set(q, m.cutoff, m.cutoffError); };
        if (!m.te10Family && ordinal == 1) family(Quantity::te20FamilyCutoff);
        if (!m.te10Family && ordinal == 2) family(Quantity::te20FamilySecondCutoff);
        if (m.te10Family && ordinal == 2) family(Quantity::te10FamilySecondCutoff);
        if (m.te10Family && ordinal == 3) family(Quantity::te10FamilyThirdCutoff);
    }
    // a double ridge's types with the next mode of their class (the parities about both planes)
    for (const auto& [type, q] : {std::pair{ModeType::te20, Quantity::te20ClassSecondCutoff},
                                  std::pair{ModeType::te01, Quantity::te01ClassSecondCutoff},
                                  std::pair{ModeType::te11, Quantity::te11ClassSecondCutoff}}) {
        const auto first = std::find_if(c.modes.begin(), c.modes.end(), [&](const FullwaveMode& m) { return m.type == type; });
        if (first == c.modes.end() || first->horizontalParity == 0) continue;
        const auto next = std::find_if(first + 1, c.modes.end(), [&](const FullwaveMode& m) {
            return m.te10Family == first->te10Family && m.horizontalParity == first->horizontalParity;
        });
        if (next != c.modes.end()) set(q, next->cutoff, next->cutoffError);
    }
    setComparison(Quantity::zPv, c.powerVoltage);
    setComparison(Quantity::zVi, c.voltageCurrent);
    setComparison(Quantity::zPi, c.powerCurrent);
    setComparison(Quantity::zViFlat, c.voltageCurrentFlatWall);
    setComparison(Quantity::zPiFlat, c.powerCurrentFlatWall);
    const double fieldSquared = c.closedForm.breakdownField * c.closedForm.breakdownField;  // (V/m)², a = 1 m
    set(Quantity::peakPower, c.peakPower.fullwave / fieldSquared, c.peakPower.fullwaveError / fieldSquared);
    setComparison(Quantity::ridgePowerShare, c.ridgePowerShare);
    return out;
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

TEST(ShippedAtlas, AgreesWithDirectSolvesOfSomeOfItsNodes) {
    const atlas::Data& d = atlas::shipped().data;
    for (const NodeAt at : drawnNodes(d)) {
        SCOPED_TRACE(std::string(atlas::ridgeTypeNames[at.ridge]) + " node " + std::to_string(at.node));
        const Direct direct = directSolve(nodeGuide(d, at, 1.0), d);
        for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            SCOPED_TRACE(std::string(atlas::stored(quantity).name));
            const double atlasValue = stored(d, at, quantity);
            const double atlasError = d.ridges[at.ridge].errors[q][at.node];
            // a mode type found by one solve and not the other: the types moved
            ASSERT_EQ(std::isnan(atlasValue), std::isnan(direct.value[q]));
            if (std::isnan(atlasValue)) continue;
            // Each solve is within its stated error of the true value: the
            // tolerance aimed at (relative) or, for a figure the tolerance does
            // not steer (the impedances), the solver's own estimate, whichever
            // is larger. Two solves so bounded lie within twice the larger of
            // them of each other; more than that and the atlas no longer holds
            // what the solver gives. (An unchanged solver repeats itself to
            // the last digit.)
            const double stated = std::max({d.solverTolerance * std::abs(atlasValue), atlasError, direct.error[q]});
            EXPECT_NEAR(direct.value[q], atlasValue, 2.0 * stated);
        }
    }
}

}  // namespace
}  // namespace ridgecal
