// Tensor-product cubic Lagrange interpolation over the atlas grid.
#include "atlas/lookup.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::atlas {
namespace {

constexpr int stencilNodes = 4;  // cubic
constexpr std::size_t pairColumns = 2 * mostPairs;  // per node of Atlas::pairFigures

// Whether a node's real second mode is the lowest of its three mode types, all
// present (values as stored for the lookup: a monotone map of the cutoffs).
bool secondIsLowestType(const double* f) {
    const auto at = [f](Quantity q) { return f[static_cast<std::size_t>(q)]; };
    const double te20 = at(Quantity::te20Cutoff), te01 = at(Quantity::te01Cutoff), te11 = at(Quantity::te11Cutoff);
    if (std::isnan(te20) || std::isnan(te01) || std::isnan(te11)) return false;
    return at(Quantity::secondCutoff) == std::min({te20, te01, te11});
}

// Whether a node's real second mode is the lower of TE20's family's first and
// TE10's family's second mode, both present.
bool secondIsLowerOfFamilies(const double* f) {
    const auto at = [f](Quantity q) { return f[static_cast<std::size_t>(q)]; };
    const double odd = at(Quantity::te20FamilyCutoff), even = at(Quantity::te10FamilySecondCutoff);
    if (std::isnan(odd) || std::isnan(even)) return false;
    return at(Quantity::secondCutoff) == std::min(odd, even);
}

// Per node, each pair's figures (Atlas::pairFigures); NaN beyond the pairs given.
std::vector<double> nodePairFigures(const RidgeTable& table, std::span<const ModePair> pairs, std::size_t nodes) {
    std::vector<double> out(nodes * pairColumns, std::nan(""));
    for (std::size_t node = 0; node < nodes; ++node)
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            const double lower = table.values[static_cast<std::size_t>(pairs[p].lower)][node];
            const double upper = table.values[static_cast<std::size_t>(pairs[p].upper)][node];
            const PairFigures figures = pairFigures(lower, upper);  // NaN from a missing mode
            out[node * pairColumns + 2 * p] = figures.logSum;
            out[node * pairColumns + 2 * p + 1] = figures.spread;
        }
    return out;
}

// The coordinate interpolated in: the ratio's logarithm on a logarithmic axis.
double coordinate(const Axis& axis, double ratio) { return axis.logarithmic ? std::log(ratio) : ratio; }

}  // namespace

Stencil stencil(const std::vector<double>& nodes, double u) {
    const int count = static_cast<int>(nodes.size());
    Stencil s;
    s.size = std::min(stencilNodes, count);
    // the interval [nodes[m], nodes[m + 1]] that holds u, and the nodes around it
    const int m = static_cast<int>(std::upper_bound(nodes.begin(), nodes.end(), u) - nodes.begin()) - 1;
    s.first = std::clamp(m - 1, 0, count - s.size);
    for (int l = 0; l < s.size; ++l) {
        // Lagrange basis polynomial of node first + l at u
        const double ul = nodes[static_cast<std::size_t>(s.first) + static_cast<std::size_t>(l)];
        double w = 1.0;
        for (int n = 0; n < s.size; ++n) {
            const double un = nodes[static_cast<std::size_t>(s.first) + static_cast<std::size_t>(n)];
            if (n != l) w *= (u - un) / (ul - un);
        }
        s.weights[static_cast<std::size_t>(l)] = w;
    }
    return s;
}

Atlas prepared(Data data) {
    Atlas atlas{std::move(data), {}, {}, {}, {}};
    for (std::size_t a = 0; a < axisCount; ++a)
        for (double ratio : atlas.data.axes[a].nodes) atlas.coordinates[a].push_back(coordinate(atlas.data.axes[a], ratio));
    const std::size_t nodes = atlas.data.nodes();
    for (std::size_t r = 0; r < ridgeTypeCount; ++r) {
        std::vector<double>& out = atlas.nodeFigures[r];
        out.resize(nodes * quantityCount);
        for (std::size_t node = 0; node < nodes; ++node)
            for (std::size_t q = 0; q < quantityCount; ++q) {
                const double v = atlas.data.ridges[r].values[q][node];
                out[node * quantityCount + q] = quantities[q].logarithmic ? std::log(v) : v;
            }
        std::vector<char>& fromCandidates = atlas.secondFromCandidates[r];
        fromCandidates.resize(nodes);
        for (std::size_t node = 0; node < nodes; ++node) {
            const double* f = out.data() + node * quantityCount;
            fromCandidates[node] = r == doubleRidges ? secondIsLowestType(f) : secondIsLowerOfFamilies(f);
        }
        atlas.pairFigures[r] = nodePairFigures(atlas.data.ridges[r], modePairs(r), nodes);
    }
    return atlas;
}

Figures lookup(const Atlas& atlas, std::size_t ridgeType, const Ratios& ratios) {
    const Data& data = atlas.data;
    std::array<Stencil, axisCount> st;
    const std::array<double, axisCount> ratio{ratios.heightWidth, ratios.ridgeWidthWidth, ratios.gapHeight};
    for (std::size_t a = 0; a < axisCount; ++a) {
        const Axis& axis = data.axes[a];
        if (!(ratio[a] >= axis.first && ratio[a] <= axis.last)) return Figures{};  // beyond the grid, or NaN
        st[a] = stencil(atlas.coordinates[a], coordinate(axis, ratio[a]));
    }
    const Stencil& si = st[0];
    const Stencil& sj = st[1];
    const Stencil& sk = st[2];
    const std::size_t nj = static_cast<std::size_t>(data.axes[1].count);
    const std::size_t nk = static_cast<std::size_t>(data.axes[2].count);
    const RidgeTable& table = data.ridges[ridgeType];
    const double* nodeFigures = atlas.nodeFigures[ridgeType].data();

    Figures figures;
    std::array<double, quantityCount> sum{};
    std::array<double, pairColumns> pairSum{};
    std::array<double, mostPairs> closest{};  // each pair's smallest spread at a stencil node
    closest.fill(1.0);
    const std::span<const ModePair> pairs = modePairs(ridgeType);
    const double* pairValues = atlas.pairFigures[ridgeType].data();
    // In a double ridge each type is the lowest mode of its own symmetry
    // class (by the parities about both centre planes), rebuilt with the next
    // mode of that class where the two bend away from each other (pair.h),
    // while the second mode, the lowest of the types, bends where two classes
    // cross; where the stencil's every node has the second mode among the
    // types, the lowest of the types interpolated is the better figure. Measured (tools/atlas-accuracy, 600 points): the
    // largest error 1.9 % by the second mode's own column near a crossing.
    // A single ridge has two families, by the parity of E about the vertical
    // centre plane: TE10's (then TE30- and TE11-type modes) and TE20's (TE20-
    // and TE01-type). The second mode is the lower of TE20's family's first
    // and TE10's family's second; each of those is rebuilt from itself and the
    // next mode of its family, which bend away from each other where they
    // come close (pair.h).
    const std::vector<char>& fromCandidates = atlas.secondFromCandidates[ridgeType];
    bool secondFromCandidates = true;
    for (int a = 0; a < si.size; ++a)
        for (int b = 0; b < sj.size; ++b) {
            const double wab = si.weights[static_cast<std::size_t>(a)] * sj.weights[static_cast<std::size_t>(b)];
            const std::size_t row = (static_cast<std::size_t>(si.first + a) * nj + static_cast<std::size_t>(sj.first + b)) * nk +
                                    static_cast<std::size_t>(sk.first);
            for (int c = 0; c < sk.size; ++c) {
                const std::size_t node = row + static_cast<std::size_t>(c);
                if (table.status[node] == NodeStatus::failed) {
                    figures.standing = Standing::notSolved;
                    return figures;
                }
                const double w = wab * sk.weights[static_cast<std::size_t>(c)];
                const double* f = nodeFigures + node * quantityCount;
                for (std::size_t q = 0; q < quantityCount; ++q) sum[q] += w * f[q];
                const double* pairAtNode = pairValues + node * pairColumns;
                for (std::size_t p = 0; p < 2 * pairs.size(); ++p) pairSum[p] += w * pairAtNode[p];
                for (std::size_t p = 0; p < pairs.size(); ++p) closest[p] = std::min(closest[p], pairAtNode[2 * p + 1]);
                secondFromCandidates = secondFromCandidates && fromCandidates[node] != 0;
            }
        }
    figures.standing = Standing::inside;
    for (std::size_t q = 0; q < quantityCount; ++q) {
        // a NaN at any node the stencil uses leaves the sum NaN: no figure
        if (std::isnan(sum[q])) continue;
        figures.values[q] = quantities[q].logarithmic ? std::exp(sum[q]) : sum[q];
    }
    // Each candidate from its pair where the pair comes close, and both its
    // modes are at every node of the stencil (pair.h).
    for (std::size_t p = 0; p < pairs.size(); ++p)
        if (closest[p] < closePairSpread && std::isfinite(pairSum[2 * p]) && std::isfinite(pairSum[2 * p + 1]))
            figures.values[static_cast<std::size_t>(pairs[p].lower)] = lowerCutoff({pairSum[2 * p], pairSum[2 * p + 1]});
    std::optional<double>& second = figures.values[static_cast<std::size_t>(Quantity::secondCutoff)];
    if (secondFromCandidates && ridgeType == doubleRidges)
        second = std::min({*figures[Quantity::te20Cutoff], *figures[Quantity::te01Cutoff], *figures[Quantity::te11Cutoff]});
    if (secondFromCandidates && ridgeType == singleRidges)
        second = std::min(*figures[Quantity::te20FamilyCutoff], *figures[Quantity::te10FamilySecondCutoff]);
    return figures;
}

}  // namespace ridgecal::atlas
