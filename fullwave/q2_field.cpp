/*
 * Evaluates one mode's Q2 field from the class solution's nodal values: each element's nine
 * values, combined with tensor products of the 1D quadratic shape functions and their slopes, give
 * Hz and its gradient at any local point. Point lookup bisects the vertex coordinates of each
 * axis, and every integral maps Gauss points of [0, 1] onto an element, or onto its part clipped
 * to a band, box or wall, and scales the weights by that part's size. Elements marked as not in
 * air are skipped throughout, and nodes without an unknown count as Hz = 0.
 */
#include "fullwave/q2_field.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace ridgecal::fullwave {

namespace {

// Quadratic Lagrange functions on [0, 1] with nodes 0, 1/2, 1, and their derivatives.
std::array<double, 3> shape(double t) {
    // At t = 0 these give {1, 0, 0}, at t = 1/2 {0, 1, 0} and at t = 1 {0, 0, 1}, so the
    // interpolant takes each nodal value at its node.
    return {(1.0 - t) * (1.0 - 2.0 * t), 4.0 * t * (1.0 - t), t * (2.0 * t - 1.0)};
}
std::array<double, 3> shapeSlope(double t) {
    // Derivatives with respect to the local coordinate t; dividing by the element's side turns
    // them into slopes in x or y.
    return {4.0 * t - 3.0, 4.0 - 8.0 * t, 4.0 * t - 1.0};
}

// Elements whose closed span holds the coordinate: one, or two on a vertex.
std::array<int, 2> elementsAt(const std::vector<double>& nodes, double position) {
    // The axis has 2m + 1 node coordinates for m elements, so the integer half of the size is m.
    const int elements = static_cast<int>(nodes.size() / 2);
    int below = 0;
    int above = elements;  // first element starting beyond position: bisection over vertices 2i
    // The bisection keeps nodes[2 * below] <= position, assuming the position is not below the
    // first vertex. Example with vertices 0, 0.5, 1 and position 0.5: the middle element 1 starts
    // at 0.5, so below becomes 1, and the result is {1, 0}.
    while (above - below > 1) {
        const int middle = (below + above) / 2;
        if (nodes[2 * static_cast<std::size_t>(middle)] <= position) below = middle;
        else above = middle;
    }
    // The first and last vertices give a single element, as do points between vertices; both
    // entries then hold the same index, which callers skip or find again.
    const bool onVertex = below > 0 && nodes[2 * static_cast<std::size_t>(below)] == position;
    return {below, onVertex ? below - 1 : below};
}

// Hz at the 3 x 3 nodes of element (i, j), [b][a] for the node (2i + a, 2j + b);
// 0 where a node carries no unknown.
using ElementValues = std::array<std::array<double, 3>, 3>;

ElementValues elementValues(const ClassSolution& solution, int column, int i, int j) {
    const Q2Space& space = solution.space;
    ElementValues u{};
    for (int b = 0; b < 3; ++b)
        for (int a = 0; a < 3; ++a) {
            // Nodes without an unknown, on an odd symmetry plane, read as 0, which imposes Hz = 0
            // there.
            const int unknown = space.unknownOfNode[space.node(2 * i + a, 2 * j + b)];
            u[b][a] = unknown < 0 ? 0.0 : solution.fields(unknown, column);
        }
    return u;
}

// The field of an element of sides hx, hy at a point, from its nodal values
// and the 1D shape functions (n) and their slopes (d) there.
FieldPoint fieldOf(const ElementValues& u, const std::array<double, 3>& nx, const std::array<double, 3>& dx,
                   const std::array<double, 3>& ny, const std::array<double, 3>& dy, double hx, double hy) {
    // By the chain rule each local slope is divided by the element side: d/dx = (d/dtx) / hx.
    FieldPoint p;
    for (std::size_t b = 0; b < 3; ++b)
        for (std::size_t a = 0; a < 3; ++a) {
            p.hz += u[b][a] * nx[a] * ny[b];
            p.dHzdx += u[b][a] * dx[a] / hx * ny[b];
            p.dHzdy += u[b][a] * nx[a] * dy[b] / hy;
        }
    return p;
}

// The field inside element (i, j) at local coordinates (tx, ty) in [0, 1].
FieldPoint inElement(const ClassSolution& solution, int column, int i, int j, double tx, double ty) {
    const Q2Space& space = solution.space;
    const double hx = space.vertexX(i + 1) - space.vertexX(i);
    const double hy = space.vertexY(j + 1) - space.vertexY(j);
    return fieldOf(elementValues(solution, column, i, j), shape(tx), shapeSlope(tx), shape(ty), shapeSlope(ty), hx, hy);
}

// Gauss-Legendre rule of three points on [0, 1]: exact to degree 5.
constexpr double gaussOffset = 0.38729833462074169;  // sqrt(3/5) / 2
// The weights sum to 1, so callers multiply by the area or length they integrate over.
constexpr std::array<double, 3> gaussWeights = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
constexpr std::array<double, 3> gaussPoints = {0.5 - gaussOffset, 0.5, 0.5 + gaussOffset};

// Gauss-Legendre rule of six points on [0, 1]: exact to degree 11.
constexpr std::array<double, 3> gauss6Offsets = {0.93246951420315203, 0.66120938646626451, 0.23861918608319691};
constexpr std::array<double, 3> gauss6HalfWeights = {0.17132449237917035, 0.36076157304813861, 0.46791393457269105};
// The symmetric points of [-1, 1] map to [0, 1] by t = (1 +- xi) / 2, which halves the weights.
constexpr std::array<double, 6> gauss6Points = {0.5 - 0.5 * gauss6Offsets[0], 0.5 - 0.5 * gauss6Offsets[1],
                                                0.5 - 0.5 * gauss6Offsets[2], 0.5 + 0.5 * gauss6Offsets[2],
                                                0.5 + 0.5 * gauss6Offsets[1], 0.5 + 0.5 * gauss6Offsets[0]};
constexpr std::array<double, 6> gauss6Weights = {0.5 * gauss6HalfWeights[0], 0.5 * gauss6HalfWeights[1],
                                                 0.5 * gauss6HalfWeights[2], 0.5 * gauss6HalfWeights[2],
                                                 0.5 * gauss6HalfWeights[1], 0.5 * gauss6HalfWeights[0]};

// The part [t0, t1] of element `e` (vertices at 2e and 2e + 2 of `nodes`) within [from, to], in its local coordinate.
std::array<double, 2> localPart(const std::vector<double>& nodes, int e, double from, double to) {
    const double v0 = nodes[2 * static_cast<std::size_t>(e)];
    const double h = nodes[2 * static_cast<std::size_t>(e) + 2] - v0;
    // Clamping makes an element outside [from, to] give t0 == t1, at 0 or 1, which callers skip.
    // Example: an element from 0.25 to 0.5 and a band from 0.3 gives t0 = 0.2, t1 = 1.
    return {std::clamp((from - v0) / h, 0.0, 1.0), std::clamp((to - v0) / h, 0.0, 1.0)};
}

}  // namespace

std::optional<FieldPoint> fieldAt(const ClassSolution& solution, int column, double x, double y) {
    const Q2Space& space = solution.space;
    const std::array<int, 2> ix = elementsAt(space.nodeX, x);
    const std::array<int, 2> iy = elementsAt(space.nodeY, y);
    // On a vertex the element after it comes first, then the one before; the first air pair wins,
    // and if every candidate is metal the result is empty.
    for (int i : ix)
        for (int j : iy) {
            if (!space.elementInAir[space.element(i, j)]) continue;
            const double x0 = space.vertexX(i);
            const double y0 = space.vertexY(j);
            // Clamping keeps a point past the grid's ends on the boundary edge of the end element.
            const double tx = std::clamp((x - x0) / (space.vertexX(i + 1) - x0), 0.0, 1.0);
            const double ty = std::clamp((y - y0) / (space.vertexY(j + 1) - y0), 0.0, 1.0);
            return inElement(solution, column, i, j, tx, ty);
        }
    return std::nullopt;
}

double gradientEnergy(const ClassSolution& solution, int column, double xFrom, double xTo) {
    const Q2Space& space = solution.space;
    double energy = 0.0;
    for (int i = 0; i < space.elementsX(); ++i) {
        const auto [t0, t1] = localPart(space.nodeX, i, xFrom, xTo);  // the element's part of the band
        // Also false when the clipped part is empty, so elements outside the band cost nothing.
        if (!(t1 > t0)) continue;
        const double hx = space.vertexX(i + 1) - space.vertexX(i);
        for (int j = 0; j < space.elementsY(); ++j) {
            if (!space.elementInAir[space.element(i, j)]) continue;
            const double hy = space.vertexY(j + 1) - space.vertexY(j);
            double sum = 0.0;
            for (std::size_t p = 0; p < gaussPoints.size(); ++p)
                for (std::size_t q = 0; q < gaussPoints.size(); ++q) {
                    // Only x is remapped onto the part [t0, t1]; y spans the whole element.
                    const double tx = t0 + (t1 - t0) * gaussPoints[p];
                    const FieldPoint f = inElement(solution, column, i, j, tx, gaussPoints[q]);
                    sum += gaussWeights[p] * gaussWeights[q] * (f.dHzdx * f.dHzdx + f.dHzdy * f.dHzdy);
                }
            // Unit-square weights become area: the clipped width (t1 - t0) hx times hy.
            energy += sum * (t1 - t0) * hx * hy;
        }
    }
    return energy;
}

double hzSquaredAlongWall(const ClassSolution& solution, int column, const WallLine& wall) {
    const Q2Space& space = solution.space;
    const std::vector<double>& along = wall.alongX ? space.nodeX : space.nodeY;
    const std::vector<double>& across = wall.alongX ? space.nodeY : space.nodeX;
    // For a line on an inner vertex, sides[0] starts on the line (t = 0) and sides[1] ends on it.
    const std::array<int, 2> sides = elementsAt(across, wall.at);  // the elements on both sides of the line
    const double acrossFrom = across[2 * static_cast<std::size_t>(sides[0])];
    const double acrossLength = across[2 * static_cast<std::size_t>(sides[0]) + 2] - acrossFrom;
    const double t = std::clamp((wall.at - acrossFrom) / acrossLength, 0.0, 1.0);  // the line in element sides[0]
    double integral = 0.0;
    for (int e = 0; e < static_cast<int>(along.size() / 2); ++e) {
        const double start = along[2 * static_cast<std::size_t>(e)];
        const double end = along[2 * static_cast<std::size_t>(e) + 2];
        // Only edges lying wholly in [from, to] count, which is exact when both ends sit on vertex
        // lines.
        if (start < wall.from || end > wall.to) continue;
        // The air element beside the edge; Hz is the same from either side.
        const auto inAir = [&](int s) {
            return space.elementInAir[wall.alongX ? space.element(e, s) : space.element(s, e)] != 0;
        };
        int side = sides[0];
        double local = t;
        if (!inAir(side)) {
            // With no air on either side the edge carries no field and is left out.
            if (sides[1] == side || !inAir(sides[1])) continue;
            side = sides[1];
            local = 1.0;  // the line is the end of the element before sides[0]
        }
        for (std::size_t p = 0; p < gaussPoints.size(); ++p) {
            const double hz = wall.alongX ? inElement(solution, column, e, side, gaussPoints[p], local).hz
                                          : inElement(solution, column, side, e, local, gaussPoints[p]).hz;
            // Hz^2 has degree 4 along the edge, within what three points integrate exactly; the
            // weight is scaled by the edge length.
            integral += gaussWeights[p] * (end - start) * hz * hz;
        }
    }
    return integral;
}

// All elements share the local Gauss points, so the shape values are computed once, and each
// element's nodal values are read once for its nine visits.
void visitGaussPoints(const ClassSolution& solution, int column,
                      const std::function<void(double x, double y, double weight, const FieldPoint& field)>& visit) {
    // The shape functions and their slopes at the Gauss points, the same in every element.
    std::array<std::array<double, 3>, 3> shapes{};
    std::array<std::array<double, 3>, 3> slopes{};
    for (std::size_t p = 0; p < gaussPoints.size(); ++p) {
        shapes[p] = shape(gaussPoints[p]);
        slopes[p] = shapeSlope(gaussPoints[p]);
    }
    const Q2Space& space = solution.space;
    for (int j = 0; j < space.elementsY(); ++j) {
        const double y0 = space.vertexY(j);
        const double hy = space.vertexY(j + 1) - y0;
        for (int i = 0; i < space.elementsX(); ++i) {
            if (!space.elementInAir[space.element(i, j)]) continue;
            const double x0 = space.vertexX(i);
            const double hx = space.vertexX(i + 1) - x0;
            const ElementValues u = elementValues(solution, column, i, j);
            for (std::size_t q = 0; q < gaussPoints.size(); ++q)
                for (std::size_t p = 0; p < gaussPoints.size(); ++p)
                    visit(x0 + gaussPoints[p] * hx, y0 + gaussPoints[q] * hy, gaussWeights[p] * gaussWeights[q] * hx * hy,
                          fieldOf(u, shapes[p], slopes[p], shapes[q], slopes[q], hx, hy));
        }
    }
}

double weightedSlopeIntegral(const ClassSolution& solution, int column, const Box& box,
                             const std::function<double(double, double)>& weight) {
    const Q2Space& space = solution.space;
    double integral = 0.0;
    for (int i = 0; i < space.elementsX(); ++i) {
        const auto [tx0, tx1] = localPart(space.nodeX, i, box.xFrom, box.xTo);
        if (!(tx1 > tx0)) continue;
        const double x0 = space.vertexX(i);
        const double hx = space.vertexX(i + 1) - x0;
        for (int j = 0; j < space.elementsY(); ++j) {
            const auto [ty0, ty1] = localPart(space.nodeY, j, box.yFrom, box.yTo);
            // Clipping in y as well as x lets the box cut elements on all four sides.
            if (!(ty1 > ty0) || !space.elementInAir[space.element(i, j)]) continue;
            const double y0 = space.vertexY(j);
            const double hy = space.vertexY(j + 1) - y0;
            double sum = 0.0;
            for (std::size_t p = 0; p < gauss6Points.size(); ++p)
                for (std::size_t q = 0; q < gauss6Points.size(); ++q) {
                    const double tx = tx0 + (tx1 - tx0) * gauss6Points[p];
                    const double ty = ty0 + (ty1 - ty0) * gauss6Points[q];
                    const double w = weight(x0 + tx * hx, y0 + ty * hy);
                    // Zero-weight points add nothing, so skipping them saves the field evaluation
                    // without changing the sum.
                    if (w == 0.0) continue;
                    sum += gauss6Weights[p] * gauss6Weights[q] * w * inElement(solution, column, i, j, tx, ty).dHzdx;
                }
            // The clipped rectangle's area, (tx1 - tx0) hx times (ty1 - ty0) hy, scales the
            // unit-square weights.
            integral += sum * (tx1 - tx0) * hx * (ty1 - ty0) * hy;
        }
    }
    return integral;
}

}  // namespace ridgecal::fullwave
