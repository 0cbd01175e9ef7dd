#include "fullwave/mode_matching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace ridgecal::fullwave {

namespace {

// Quadratic Lagrange functions on [0, 1] with nodes 0, 1/2, 1.
std::array<double, 3> lagrangeWeights(double t) {
    return {(1.0 - t) * (1.0 - 2.0 * t), 4.0 * t * (1.0 - t), t * (2.0 * t - 1.0)};
}

// The element whose closed span holds the coordinate (the lower one on a vertex).
int elementHolding(const std::vector<double>& nodes, double position) {
    int below = 0;
    int above = static_cast<int>(nodes.size() / 2);
    while (above - below > 1) {
        const int middle = (below + above) / 2;
        if (nodes[2 * static_cast<std::size_t>(middle)] <= position) below = middle;
        else above = middle;
    }
    return below;
}

// The elements of `space` next to a point: the one holding it and, on a
// vertex line, the one before, so that an air element is found at a point on
// the ridge's face.
std::array<int, 2> elementsBeside(const std::vector<double>& nodes, double position) {
    const int k = elementHolding(nodes, position);
    const bool onVertex = k > 0 && nodes[2 * static_cast<std::size_t>(k)] == position;
    return {k, onVertex ? k - 1 : k};
}

// Every field of `from` at (x, y); zero where no air element holds the point.
Eigen::RowVectorXd fieldsAt(const ClassSolution& from, double x, double y) {
    const Q2Space& space = from.space;
    Eigen::RowVectorXd row = Eigen::RowVectorXd::Zero(from.fields.cols());
    for (int i : elementsBeside(space.nodeX, x))
        for (int j : elementsBeside(space.nodeY, y)) {
            if (!space.elementInAir[space.element(i, j)]) continue;
            const double x0 = space.vertexX(i);
            const double y0 = space.vertexY(j);
            const double tx = std::clamp((x - x0) / (space.vertexX(i + 1) - x0), 0.0, 1.0);
            const double ty = std::clamp((y - y0) / (space.vertexY(j + 1) - y0), 0.0, 1.0);
            const std::array<double, 3> nx = lagrangeWeights(tx);
            const std::array<double, 3> ny = lagrangeWeights(ty);
            for (int b = 0; b < 3; ++b)
                for (int a = 0; a < 3; ++a) {
                    const int unknown = space.unknownOfNode[space.node(2 * i + a, 2 * j + b)];
                    if (unknown >= 0) row += nx[a] * ny[b] * from.fields.row(unknown);
                }
            return row;
        }
    return row;
}

}  // namespace

Eigen::MatrixXd modeOverlaps(const ClassSolution& previous, const ClassSolution& current) {
    const Q2Space& space = current.space;
    // The previous fields at the current nodes: on nested meshes, their exact
    // coefficients in the current space.
    Eigen::MatrixXd carried = Eigen::MatrixXd::Zero(space.unknowns, previous.fields.cols());
    for (int iy = 0; iy < space.nodesY(); ++iy)
        for (int ix = 0; ix < space.nodesX(); ++ix) {
            const int unknown = space.unknownOfNode[space.node(ix, iy)];
            if (unknown < 0) continue;
            const double x = space.nodeX[static_cast<std::size_t>(ix)];
            const double y = space.nodeY[static_cast<std::size_t>(iy)];
            carried.row(unknown) = fieldsAt(previous, x, y);
        }
    return (carried.transpose() * current.massFields).cwiseAbs();
}

std::vector<int> matchModes(const Eigen::MatrixXd& overlaps) {
    const Eigen::Index n = std::min(overlaps.rows(), overlaps.cols());
    std::vector<int> match(static_cast<std::size_t>(overlaps.rows()), -1);
    std::vector<bool> rowUsed(static_cast<std::size_t>(overlaps.rows()), false);
    std::vector<bool> columnUsed(static_cast<std::size_t>(overlaps.cols()), false);
    for (Eigen::Index pair = 0; pair < n; ++pair) {
        Eigen::Index bestRow = -1;
        Eigen::Index bestColumn = -1;
        for (Eigen::Index r = 0; r < overlaps.rows(); ++r) {
            if (rowUsed[static_cast<std::size_t>(r)]) continue;
            for (Eigen::Index c = 0; c < overlaps.cols(); ++c) {
                if (columnUsed[static_cast<std::size_t>(c)]) continue;
                if (bestRow < 0 || overlaps(r, c) > overlaps(bestRow, bestColumn)) {
                    bestRow = r;
                    bestColumn = c;
                }
            }
        }
        rowUsed[static_cast<std::size_t>(bestRow)] = true;
        columnUsed[static_cast<std::size_t>(bestColumn)] = true;
        match[static_cast<std::size_t>(bestRow)] = static_cast<int>(bestColumn);
    }
    return match;
}

std::vector<int> followModes(const std::vector<int>& columnOfTrack, const Eigen::MatrixXd& overlaps) {
    const std::vector<int> match = matchModes(overlaps);
    std::vector<int> followed;
    followed.reserve(columnOfTrack.size());
    for (int column : columnOfTrack) followed.push_back(match[static_cast<std::size_t>(column)]);
    return followed;
}

}  // namespace ridgecal::fullwave
