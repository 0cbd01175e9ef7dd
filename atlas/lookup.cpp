// Tensor-product cubic Lagrange interpolation over the atlas grid: the
// guide's place in the grid, the weighted sums over its stencil's nodes, and
// the candidates rebuilt from their pairs.
#include "atlas/lookup.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::atlas {
namespace {

constexpr int stencilNodes = 4;  // cubic

using Stencils = std::array<Stencil, axisCount>;

// The stencil of every axis, or empty for a ratio beyond the grid (or NaN).
std::optional<Stencils> placeIn(const AtlasView& atlas, const Ratios& ratios) {
    const std::array<double, axisCount> ratio{ratios.heightWidth, ratios.ridgeWidthWidth, ratios.gapHeight};
    Stencils st;
    for (std::size_t a = 0; a < axisCount; ++a) {
        const AxisView& axis = atlas.axes[a];
        const double r = ratio[a];
        if (!(r >= axis.first * (1.0 - endSlack) && r <= axis.last * (1.0 + endSlack))) return std::nullopt;
        const double inside = std::clamp(r, axis.first, axis.last);
        st[a] = stencil(axis.coordinates, axis.logarithmic ? std::log(inside) : inside);
    }
    return st;
}

// The weighted sums of a stencil: every figure and every pair figure in the
// interpolated coordinate, and each pair's smallest spread at a node.
struct Sums {
    std::array<double, quantityCount> figures{};
    std::array<std::array<double, 2>, candidateCount> pairs{};
    std::array<double, candidateCount> closest{};
};

// The sums over the stencil's nodes, or empty where one of them failed.
std::optional<Sums> sumOver(const AtlasView& atlas, const TableView& table, const Stencils& st) {
    const std::size_t nj = static_cast<std::size_t>(atlas.axes[1].count);
    const std::size_t nk = static_cast<std::size_t>(atlas.axes[2].count);
    Sums sums;
    sums.closest.fill(1.0);
    std::array<float, quantityCount> figures{};
    std::array<float, pairColumns> pairs{};
    for (int a = 0; a < st[0].size; ++a)
        for (int b = 0; b < st[1].size; ++b) {
            const double wab = st[0].weights[static_cast<std::size_t>(a)] * st[1].weights[static_cast<std::size_t>(b)];
            const std::size_t row =
                (static_cast<std::size_t>(st[0].first + a) * nj + static_cast<std::size_t>(st[1].first + b)) * nk +
                static_cast<std::size_t>(st[2].first);
            for (int c = 0; c < st[2].size; ++c) {
                const std::size_t node = row + static_cast<std::size_t>(c);
                if (!table.isSolved(node)) return std::nullopt;
                const double w = wab * st[2].weights[static_cast<std::size_t>(c)];
                table.figuresOf(node, figures);
                table.pairsOf(node, pairs);
                for (std::size_t q = 0; q < quantityCount; ++q) sums.figures[q] += w * figures[q];
                for (std::size_t p = 0; p < candidateCount; ++p) {
                    const double spread = pairs[2 * p + 1];
                    sums.pairs[p][0] += w * pairs[2 * p];
                    sums.pairs[p][1] += w * spread;
                    sums.closest[p] = std::min(sums.closest[p], spread);  // NaN compares false: kept
                }
            }
        }
    return sums;
}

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

Figures lookup(const AtlasView& atlas, RidgeType ridges, const Ratios& ratios) {
    Figures figures;
    const std::optional<Stencils> st = placeIn(atlas, ratios);
    if (!st) return figures;
    const std::optional<Sums> sums = sumOver(atlas, atlas.tables[tableOf(ridges)], *st);
    if (!sums) {
        figures.standing = Standing::notSolved;
        return figures;
    }
    figures.standing = Standing::inside;
    for (std::size_t q = 0; q < quantityCount; ++q) {
        // a NaN at any node the stencil uses leaves the sum NaN: no figure
        if (std::isnan(sums->figures[q])) continue;
        figures.values[q] = quantities[q].logarithmic ? std::exp(sums->figures[q]) : sums->figures[q];
    }
    // Each candidate from its pair where the pair comes close and both its
    // modes are at every node of the stencil (pair.h).
    for (std::size_t p = 0; p < candidateCount; ++p) {
        const std::array<double, 2>& pair = sums->pairs[p];
        if (sums->closest[p] < closePairSpread && std::isfinite(pair[0]) && std::isfinite(pair[1]))
            figures.values[static_cast<std::size_t>(candidates[p].cutoff)] = lowerCutoff({pair[0], pair[1]});
    }
    return figures;
}

}  // namespace ridgecal::atlas
