#include "fullwave/assembly.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace ridgecal::fullwave {

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;

// 1D quadratic element of length h, nodes at 0, h/2, h.
// Mass: integral of N_i N_j dx = h/30 [4 2 -1; 2 16 2; -1 2 4].
Matrix3 lineMass(double h) {
    const double c = h / 30.0;
    return {{{4 * c, 2 * c, -c}, {2 * c, 16 * c, 2 * c}, {-c, 2 * c, 4 * c}}};
}

// Stiffness: integral of N_i' N_j' dx = 1/(3h) [7 -8 1; -8 16 -8; 1 -8 7].
Matrix3 lineStiffness(double h) {
    const double c = 1.0 / (3.0 * h);
    return {{{7 * c, -8 * c, c}, {-8 * c, 16 * c, -8 * c}, {c, -8 * c, 7 * c}}};
}

// Integral of N_i dx = h [1/6, 2/3, 1/6].
std::array<double, 3> lineIntegral(double h) {
    return {h / 6.0, 2.0 * h / 3.0, h / 6.0};
}

// The 1D element matrices of every element along one axis.
struct AxisElements {
    std::vector<Matrix3> mass;
    std::vector<Matrix3> stiffness;
    std::vector<std::array<double, 3>> integral;
};

AxisElements axisElements(const std::vector<double>& nodes) {
    AxisElements axis;
    for (std::size_t v = 0; v + 2 < nodes.size(); v += 2) {
        const double h = nodes[v + 2] - nodes[v];
        axis.mass.push_back(lineMass(h));
        axis.stiffness.push_back(lineStiffness(h));
        axis.integral.push_back(lineIntegral(h));
    }
    return axis;
}

// The elements along an axis that hold node line i (of 2m + 1): a vertex
// line belongs to the elements on both sides, a midpoint line to one.
// Returns {first, last} element, last < first if none.
std::array<int, 2> elementsOfLine(int line, int elements) {
    if (line % 2 == 1) return {line / 2, line / 2};
    return {std::max(line / 2 - 1, 0), std::min(line / 2, elements - 1)};
}

}  // namespace

// The matrices are filled column by column: the entry of two nodes is the sum,
// over the air elements holding both, of the tensor products of their 1D
// entries. Unknowns are numbered row by row, so each column's rows come out
// ascending and the compressed storage is written in order, without sorting
// or searching.
FeMatrices assemble(const Q2Space& space, double shift) {
    const AxisElements ax = axisElements(space.nodeX);
    const AxisElements ay = axisElements(space.nodeY);
    const int ex = space.elementsX();
    const int ey = space.elementsY();
    const int nx = space.nodesX();
    const int ny = space.nodesY();
    const int n = space.unknowns;

    FeMatrices fe;
    fe.stiffness.resize(n, n);
    fe.stiffnessY.resize(n, n);
    fe.mass.resize(n, n);
    fe.shifted.resize(n, n);
    constexpr Eigen::Index maxCouplings = 25;  // a vertex couples with the 5 x 5 nodes of its four elements
    for (SparseMatrix* matrix : {&fe.stiffness, &fe.stiffnessY, &fe.mass}) matrix->reserve(maxCouplings * n);
    fe.shifted.reserve((maxCouplings + 1) / 2 * n);
    fe.integral = Eigen::VectorXd::Zero(n);

    for (int j = 0; j < ny; ++j) {
        const std::array<int, 2> holdersY = elementsOfLine(j, ey);
        for (int i = 0; i < nx; ++i) {
            const int column = space.unknownOfNode[space.node(i, j)];
            if (column < 0) continue;
            const std::array<int, 2> holdersX = elementsOfLine(i, ex);
            for (SparseMatrix* matrix : {&fe.stiffness, &fe.stiffnessY, &fe.mass, &fe.shifted}) matrix->startVec(column);
            // Neighbours (p, q): the node lines of the elements holding (i, j).
            for (int q = 2 * holdersY[0]; q <= 2 * holdersY[1] + 2; ++q) {
                for (int p = 2 * holdersX[0]; p <= 2 * holdersX[1] + 2; ++p) {
                    const int row = space.unknownOfNode[space.node(p, q)];
                    if (row < 0) continue;
                    double kx = 0.0;
                    double ky = 0.0;
                    double m = 0.0;
                    bool shared = false;
                    for (int b = holdersY[0]; b <= holdersY[1]; ++b) {
                        // Local node numbers (0, 1, 2) of lines j and q in element row b.
                        const int jb = j - 2 * b;
                        const int qb = q - 2 * b;
                        if (qb < 0 || qb > 2) continue;
                        for (int a = holdersX[0]; a <= holdersX[1]; ++a) {
                            const int ia = i - 2 * a;
                            const int pa = p - 2 * a;
                            if (pa < 0 || pa > 2) continue;
                            if (!space.elementInAir[space.element(a, b)]) continue;
                            shared = true;
                            const double mx = ax.mass[a][ia][pa];
                            const double my = ay.mass[b][jb][qb];
                            kx += ax.stiffness[a][ia][pa] * my;
                            ky += mx * ay.stiffness[b][jb][qb];
                            m += mx * my;
                            if (row == column) fe.integral[column] += ax.integral[a][ia] * ay.integral[b][jb];
                        }
                    }
                    if (!shared) continue;
                    fe.stiffness.insertBack(row, column) = kx + ky;
                    fe.stiffnessY.insertBack(row, column) = ky;
                    fe.mass.insertBack(row, column) = m;
                    if (row >= column) fe.shifted.insertBack(row, column) = kx + ky - shift * m;
                }
            }
        }
    }
    for (SparseMatrix* matrix : {&fe.stiffness, &fe.stiffnessY, &fe.mass, &fe.shifted}) matrix->finalize();
    return fe;
}

}  // namespace ridgecal::fullwave
