#include "fullwave/field_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace ridgecal::fullwave {

namespace {

// Quadratic Lagrange functions on [0, 1] with nodes 0, 1/2, 1, and their derivatives.
std::array<double, 3> shape(double t) {
    return {(1.0 - t) * (1.0 - 2.0 * t), 4.0 * t * (1.0 - t), t * (2.0 * t - 1.0)};
}
std::array<double, 3> shapeSlope(double t) {
    return {4.0 * t - 3.0, 4.0 - 8.0 * t, 4.0 * t - 1.0};
}

// Elements whose closed span holds the coordinate: one, or two on a vertex.
std::array<int, 2> elementsAt(const std::vector<double>& nodes, double position) {
    const int elements = static_cast<int>(nodes.size() / 2);
    int below = 0;
    int above = elements;  // first element starting beyond position: bisection over vertices 2i
    while (above - below > 1) {
        const int middle = (below + above) / 2;
        if (nodes[2 * static_cast<std::size_t>(middle)] <= position) below = middle;
        else above = middle;
    }
    const bool onVertex = below > 0 && nodes[2 * static_cast<std::size_t>(below)] == position;
    return {below, onVertex ? below - 1 : below};
}

struct Sample {
    double hz = 0.0;
    double e = 0.0;
};

Sample evaluate(const ClassSolution& solution, int column, double x, double y) {
    const Q2Space& space = solution.space;
    const std::array<int, 2> ix = elementsAt(space.nodeX, x);
    const std::array<int, 2> iy = elementsAt(space.nodeY, y);
    for (int i : ix)
        for (int j : iy) {
            if (!space.elementInAir[space.element(i, j)]) continue;
            const double x0 = space.vertexX(i);
            const double hx = space.vertexX(i + 1) - x0;
            const double y0 = space.vertexY(j);
            const double hy = space.vertexY(j + 1) - y0;
            const double tx = std::clamp((x - x0) / hx, 0.0, 1.0);
            const double ty = std::clamp((y - y0) / hy, 0.0, 1.0);
            const std::array<double, 3> nx = shape(tx);
            const std::array<double, 3> ny = shape(ty);
            const std::array<double, 3> dx = shapeSlope(tx);
            const std::array<double, 3> dy = shapeSlope(ty);
            double hz = 0.0;
            double dHzdx = 0.0;
            double dHzdy = 0.0;
            for (int b = 0; b < 3; ++b)
                for (int a = 0; a < 3; ++a) {
                    const int unknown = space.unknownOfNode[space.node(2 * i + a, 2 * j + b)];
                    const double u = unknown < 0 ? 0.0 : solution.fields(unknown, column);
                    hz += u * nx[a] * ny[b];
                    dHzdx += u * dx[a] / hx * ny[b];
                    dHzdy += u * nx[a] * dy[b] / hy;
                }
            return {hz, std::hypot(dHzdx, dHzdy)};  // |Et| = |z x grad Hz| = |grad Hz|
        }
    return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
}

std::vector<double> positions(double length, int count) {
    std::vector<double> p(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) p[static_cast<std::size_t>(k)] = length * k / (count - 1);
    return p;
}

void scaleToUnitPeak(std::vector<double>& values) {
    double peak = 0.0;
    for (double v : values)
        if (std::isfinite(v)) peak = std::max(peak, std::abs(v));
    if (peak > 0.0)
        for (double& v : values) v /= peak;
}

}  // namespace

FieldMap sampleField(const SolvedGuide& guide, const Geometry& geometry, int index, int nx, int ny) {
    const Domain& domain = guide.domain;
    const ModeSource source = guide.sources[static_cast<std::size_t>(index)];
    const ClassSolution& solution = guide.finest[static_cast<std::size_t>(source.symmetryClass)];
    const double nan = std::numeric_limits<double>::quiet_NaN();

    FieldMap map;
    map.nx = nx;
    map.ny = ny;
    map.x = positions(geometry.width, nx);
    map.y = positions(geometry.height, ny);
    map.mode = guide.solution.modes[static_cast<std::size_t>(index)];
    map.hz.assign(static_cast<std::size_t>(nx) * ny, nan);
    map.e.assign(map.hz.size(), nan);
    for (int j = 0; j < ny; ++j) {
        // Fold y into the solved region (in widths): the double ridge mirrors about y = b/2.
        const double y = map.y[static_cast<std::size_t>(j)] / guide.unit;
        const bool mirroredY = domain.quarter && y > domain.yTop;
        const double yr = mirroredY ? 2.0 * domain.yTop - y : y;
        const double signY = mirroredY && solution.symmetry.yParity < 0 ? -1.0 : 1.0;
        for (int i = 0; i < nx; ++i) {
            const double x = map.x[static_cast<std::size_t>(i)] / guide.unit;
            const bool mirroredX = x > domain.xSym;
            const double xr = mirroredX ? 2.0 * domain.xSym - x : x;
            const double signX = mirroredX && solution.symmetry.hzOddX ? -1.0 : 1.0;
            if (domain.inMetal(xr, yr)) continue;
            const Sample sample = evaluate(solution, source.column, xr, yr);
            const std::size_t k = static_cast<std::size_t>(j) * nx + i;
            map.hz[k] = signX * signY * sample.hz;
            map.e[k] = sample.e;
        }
    }
    scaleToUnitPeak(map.hz);
    scaleToUnitPeak(map.e);
    return map;
}

}  // namespace ridgecal::fullwave
