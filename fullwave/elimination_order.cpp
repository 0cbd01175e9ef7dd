/*
 * Builds a mesh's Q2 node lines, marks which elements lie in air, and numbers the air nodes row by
 * row. It then stores the lower triangle of their coupling graph and ranks every node by its place
 * in Eigen's AMD ordering of that graph. Nodes held by no air element get rank -1. The row-by-row
 * numbering is what lets each column's rows be appended in ascending order with insertBack.
 */
#include "fullwave/elimination_order.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCore>
#include <array>
#include <cstddef>

#include "fullwave/q2_space.h"

namespace ridgecal::fullwave {

namespace {

// Vertices plus midpoints of an axis.
std::vector<double> nodeLines(const std::vector<double>& vertices) {
    // Each interval adds its left vertex and its midpoint, and the last vertex closes the axis:
    // vertices {0, 1, 3} give {0, 0.5, 1, 2, 3}, so n vertices give 2n - 1 lines.
    std::vector<double> lines;
    lines.reserve(2 * vertices.size());
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        lines.push_back(vertices[i]);
        lines.push_back(0.5 * (vertices[i] + vertices[i + 1]));
    }
    lines.push_back(vertices.back());
    return lines;
}

}  // namespace

MeshNodes orderedNodes(const TensorMesh& mesh, const Domain& domain) {
    MeshNodes nodes;
    nodes.nodeX = nodeLines(mesh.x);
    nodes.nodeY = nodeLines(mesh.y);
    const int nx = nodes.nodesX();
    const int ny = nodes.nodesY();
    const int ex = nodes.elementsX();
    const int ey = nodes.elementsY();

    nodes.elementInAir.assign(static_cast<std::size_t>(ex) * static_cast<std::size_t>(ey), 0);
    std::vector<int> airNode(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), -1);
    for (int j = 0; j < ey; ++j) {
        for (int i = 0; i < ex; ++i) {
            const double xc = 0.5 * (mesh.x[static_cast<std::size_t>(i)] + mesh.x[static_cast<std::size_t>(i) + 1]);
            const double yc = 0.5 * (mesh.y[static_cast<std::size_t>(j)] + mesh.y[static_cast<std::size_t>(j) + 1]);
            // The element's centre alone decides, so an element is counted as metal only when its
            // centre lies strictly inside the ridge notch.
            if (domain.inMetal(xc, yc)) continue;
            nodes.elementInAir[nodes.element(i, j)] = 1;
            // All nine Q2 nodes of an air element are marked, including those on the ridge surface
            // that it shares with metal elements.
            for (int b = 0; b < 3; ++b)
                for (int a = 0; a < 3; ++a) airNode[nodes.node(2 * i + a, 2 * j + b)] = 0;
        }
    }
    std::vector<std::size_t> nodeOfAir;
    // Compacts the marked nodes into consecutive air indices in row-by-row order, and nodeOfAir
    // maps each index back to its grid node.
    for (std::size_t k = 0; k < airNode.size(); ++k) {
        if (airNode[k] < 0) continue;
        airNode[k] = static_cast<int>(nodeOfAir.size());
        nodeOfAir.push_back(k);
    }
    const int airCount = static_cast<int>(nodeOfAir.size());

    // The lower triangle of the couplings, column by column; numbered row by
    // row, each column's rows come out ascending. Two nodes couple when an
    // air element holds both.
    Eigen::SparseMatrix<double> couplings(airCount, airCount);
    constexpr Eigen::Index lowerCouplings = 13;  // of a vertex's 25, itself and those numbered after it
    couplings.reserve(lowerCouplings * airCount);
    for (int j = 0; j < ny; ++j) {
        const std::array<int, 2> holdersY = elementsOfLine(j, ey);
        for (int i = 0; i < nx; ++i) {
            const int column = airNode[nodes.node(i, j)];
            if (column < 0) continue;
            const std::array<int, 2> holdersX = elementsOfLine(i, ex);
            couplings.startVec(column);
            // The candidates cover the node lines of every element touching this node. A candidate
            // is kept only if an air element holds both nodes, because sharing a bounding box
            // alone would also pair nodes that are linked only through metal.
            for (int q = 2 * holdersY[0]; q <= 2 * holdersY[1] + 2; ++q) {
                for (int p = 2 * holdersX[0]; p <= 2 * holdersX[1] + 2; ++p) {
                    const int row = airNode[nodes.node(p, q)];
                    if (row < column) continue;  // metal, or in the upper triangle
                    bool shared = false;
                    for (int b = holdersY[0]; b <= holdersY[1]; ++b)
                        for (int a = holdersX[0]; a <= holdersX[1]; ++a)
                            shared = shared || (q >= 2 * b && q <= 2 * b + 2 && p >= 2 * a && p <= 2 * a + 2 &&
                                                nodes.elementInAir[nodes.element(a, b)]);
                    if (shared) couplings.insertBack(row, column) = 1.0;
                }
            }
        }
    }
    // Closes the last column started with startVec, so the matrix is complete before AMD reads it.
    couplings.finalize();

    // AMD returns the inverse permutation: entry k is the node eliminated k-th.
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> eliminated;
    Eigen::AMDOrdering<int> amd;
    // Only the lower triangle was stored, so the self-adjoint view supplies the full symmetric
    // pattern that AMD needs.
    amd(couplings.selfadjointView<Eigen::Lower>(), eliminated);
    nodes.rank.assign(airNode.size(), -1);
    // Inverts the permutation: the air node eliminated k-th is mapped back to its grid node and
    // given rank k.
    for (int k = 0; k < airCount; ++k)
        nodes.rank[nodeOfAir[static_cast<std::size_t>(eliminated.indices()[k])]] = k;
    return nodes;
}

}  // namespace ridgecal::fullwave
