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

}  // namespace

// The matrices are filled column by column, in the unknowns' order. The
// entries of a column's node are summed over the air elements holding it, in
// a window of the 5 x 5 node lines of those elements: each entry is the sum,
// over the air elements holding both nodes, of the tensor products of their
// 1D entries. The unknowns follow the elimination order, not the mesh, so a
// column's entries are sorted by row before the compressed storage is written
// in order, without searching.
void assemble(const Q2Space& space, double shift, FeMatrices& fe) {
    const AxisElements ax = axisElements(space.nodeX);
    const AxisElements ay = axisElements(space.nodeY);
    const int ex = space.elementsX();
    const int ey = space.elementsY();
    const std::size_t nx = space.nodeX.size();
    const int n = space.unknowns;

    std::vector<std::size_t> nodeOfUnknown(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < space.unknownOfNode.size(); ++k)
        if (space.unknownOfNode[k] >= 0) nodeOfUnknown[static_cast<std::size_t>(space.unknownOfNode[k])] = k;

    constexpr int window = 5;  // node lines of two elements along an axis
    constexpr std::size_t windowSlots = std::size_t{window} * window;
    // A node couples with at most the 5 x 5 of a vertex; the upper triangle
    // holds the diagonal and half the rest: at most 13 per unknown on average.
    constexpr Eigen::Index maxUpperCouplings = (Eigen::Index{window} * window + 1) / 2;
    fe.shift = shift;
    for (SparseMatrix* matrix : {&fe.shifted, &fe.mass, &fe.stiffnessY}) {
        matrix->resize(n, n);
        matrix->reserve(maxUpperCouplings * n);
    }
    fe.integral.setZero(n);

    struct Coupling {
        double kx = 0.0;
        double ky = 0.0;
        double m = 0.0;
        bool held = false;  // some air element holds both nodes
    };
    struct Entry {
        int row = 0;
        int slot = 0;  // in the window
    };
    std::array<Entry, windowSlots> entries;
    for (int column = 0; column < n; ++column) {
        const std::size_t node = nodeOfUnknown[static_cast<std::size_t>(column)];
        const int i = static_cast<int>(node % nx);
        const int j = static_cast<int>(node / nx);
        const std::array<int, 2> holdersX = elementsOfLine(i, ex);
        const std::array<int, 2> holdersY = elementsOfLine(j, ey);
        std::array<Coupling, windowSlots> couplings{};
        for (int b = holdersY[0]; b <= holdersY[1]; ++b) {
            const int jb = j - 2 * b;  // local node number (0, 1, 2) of line j in element row b
            for (int a = holdersX[0]; a <= holdersX[1]; ++a) {
                if (!space.elementInAir[space.element(a, b)]) continue;
                const int ia = i - 2 * a;
                fe.integral[column] += ax.integral[a][ia] * ay.integral[b][jb];
                for (int qb = 0; qb < 3; ++qb) {
                    const double my = ay.mass[b][jb][qb];
                    const double ky = ay.stiffness[b][jb][qb];
                    const int rowOfWindow = 2 * (b - holdersY[0]) + qb;
                    for (int pa = 0; pa < 3; ++pa) {
                        const double mx = ax.mass[a][ia][pa];
                        const int slot = window * rowOfWindow + 2 * (a - holdersX[0]) + pa;
                        Coupling& c = couplings[static_cast<std::size_t>(slot)];
                        c.kx += ax.stiffness[a][ia][pa] * my;
                        c.ky += mx * ky;
                        c.m += mx * my;
                        c.held = true;
                    }
                }
            }
        }
        // The upper triangle's entries of the column, by ascending row.
        std::size_t count = 0;
        for (int slot = 0; slot < window * window; ++slot) {
            if (!couplings[static_cast<std::size_t>(slot)].held) continue;
            const int p = 2 * holdersX[0] + slot % window;
            const int q = 2 * holdersY[0] + slot / window;
            const int row = space.unknownOfNode[space.node(p, q)];
            if (row < 0 || row > column) continue;
            entries[count++] = {row, slot};
        }
        std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const Entry& e, const Entry& f) { return e.row < f.row; });
        for (SparseMatrix* matrix : {&fe.shifted, &fe.mass, &fe.stiffnessY}) matrix->startVec(column);
        for (std::size_t k = 0; k < count; ++k) {
            const Coupling& c = couplings[static_cast<std::size_t>(entries[k].slot)];
            fe.shifted.insertBack(entries[k].row, column) = c.kx + c.ky - shift * c.m;
            fe.mass.insertBack(entries[k].row, column) = c.m;
            fe.stiffnessY.insertBack(entries[k].row, column) = c.ky;
        }
    }
    for (SparseMatrix* matrix : {&fe.shifted, &fe.mass, &fe.stiffnessY}) matrix->finalize();
}

FeMatrices assemble(const Q2Space& space, double shift) {
    FeMatrices fe;
    assemble(space, shift, fe);
    return fe;
}

}  // namespace ridgecal::fullwave
