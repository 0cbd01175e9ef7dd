// Tensor-product cubic Lagrange interpolation over the atlas grid.
#include "atlas/lookup.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::atlas {
namespace {

constexpr int stencilNodes = 4;  // cubic

// The ratio's position on the axis in node spacings from node 0, or empty
// beyond the axis (its end points are on it).
std::optional<double> position(const Axis& axis, double ratio) {
    if (!(ratio >= axis.first && ratio <= axis.last)) return std::nullopt;  // NaN too
    if (axis.count < 2) return 0.0;
    const double spacings = axis.count - 1;
    // evenly spaced nodes, in the logarithm for a logarithmic axis
    const double t = axis.logarithmic
                         ? (std::log(ratio) - std::log(axis.first)) / (std::log(axis.last) - std::log(axis.first))
                         : (ratio - axis.first) / (axis.last - axis.first);
    return std::clamp(t * spacings, 0.0, spacings);
}

}  // namespace

Stencil stencil(double t, int count) {
    Stencil s;
    s.size = std::min(stencilNodes, count);
    s.first = std::clamp(static_cast<int>(std::floor(t)) - 1, 0, count - s.size);
    for (int l = 0; l < s.size; ++l) {
        // Lagrange basis polynomial of node first + l at t
        double w = 1.0;
        for (int m = 0; m < s.size; ++m)
            if (m != l) w *= (t - (s.first + m)) / static_cast<double>(l - m);
        s.weights[static_cast<std::size_t>(l)] = w;
    }
    return s;
}

Atlas prepared(Data data) {
    Atlas atlas{std::move(data), {}};
    const std::size_t nodes = atlas.data.nodes();
    for (std::size_t r = 0; r < ridgeTypeCount; ++r) {
        std::vector<double>& out = atlas.nodeFigures[r];
        out.resize(nodes * quantityCount);
        for (std::size_t node = 0; node < nodes; ++node)
            for (std::size_t q = 0; q < quantityCount; ++q) {
                const double v = atlas.data.ridges[r].values[q][node];
                out[node * quantityCount + q] = quantities[q].logarithmic ? std::log(v) : v;
            }
    }
    return atlas;
}

Figures lookup(const Atlas& atlas, std::size_t ridgeType, const Ratios& ratios) {
    const Data& data = atlas.data;
    const std::optional<double> ti = position(data.axes[0], ratios.heightWidth);
    const std::optional<double> tj = position(data.axes[1], ratios.ridgeWidthWidth);
    const std::optional<double> tk = position(data.axes[2], ratios.gapHeight);
    Figures figures;
    if (!ti || !tj || !tk) return figures;
    const Stencil si = stencil(*ti, data.axes[0].count);
    const Stencil sj = stencil(*tj, data.axes[1].count);
    const Stencil sk = stencil(*tk, data.axes[2].count);
    const std::size_t nj = static_cast<std::size_t>(data.axes[1].count);
    const std::size_t nk = static_cast<std::size_t>(data.axes[2].count);
    const RidgeTable& table = data.ridges[ridgeType];
    const double* nodeFigures = atlas.nodeFigures[ridgeType].data();

    std::array<double, quantityCount> sum{};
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
            }
        }
    figures.standing = Standing::inside;
    for (std::size_t q = 0; q < quantityCount; ++q) {
        // a NaN at any node the stencil uses leaves the sum NaN: no figure
        if (std::isnan(sum[q])) continue;
        figures.values[q] = quantities[q].logarithmic ? std::exp(sum[q]) : sum[q];
    }
    return figures;
}

}  // namespace ridgecal::atlas
