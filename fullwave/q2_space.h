// The biquadratic (Q2) Lagrange space on the tensor mesh: nodes at the element
// vertices, edge midpoints and centres, so 2m + 1 node lines per axis for m
// elements. Elements inside the ridge are left out; the nodes of the symmetry
// planes where Hz is odd carry no unknown (Hz = 0 there); every other node of
// an air element is one unknown. Metal walls need nothing: the natural
// condition dHz/dn = 0 holds there by itself. The unknowns are numbered in
// the mesh's fill-reducing elimination order (elimination_order.h).
//
// Why Q2: on rectangles the element matrices are exact tensor products of 1D
// matrices, and with the graded mesh the eigenvalue error falls like h^4
// instead of h^2 for bilinear elements, so 0.01 % is reached with a few
// thousand unknowns per class rather than a few hundred thousand.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "fullwave/domain.h"
#include "fullwave/elimination_order.h"
#include "fullwave/mesh.h"

namespace ridgecal::fullwave {

struct Q2Space {
    std::vector<double> nodeX;        // node line positions, 2 * elements + 1 per axis
    std::vector<double> nodeY;
    std::vector<char> elementInAir;   // elements row by row from y = 0: 1 air, 0 ridge
    std::vector<int> unknownOfNode;   // nodes row by row from y = 0: unknown index (elimination order), -1 none
    int unknowns = 0;

    int elementsX() const { return static_cast<int>(nodeX.size() / 2); }
    int elementsY() const { return static_cast<int>(nodeY.size() / 2); }
    int nodesX() const { return static_cast<int>(nodeX.size()); }
    int nodesY() const { return static_cast<int>(nodeY.size()); }

    // Index of node line pair (ix, iy) and of element (i, j), row by row from y = 0.
    std::size_t node(int ix, int iy) const {
        return static_cast<std::size_t>(iy) * nodeX.size() + static_cast<std::size_t>(ix);
    }
    std::size_t element(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(elementsX()) + static_cast<std::size_t>(i);
    }
    // Element i spans [vertexX(i), vertexX(i + 1)]; likewise in y.
    double vertexX(int i) const { return nodeX[2 * static_cast<std::size_t>(i)]; }
    double vertexY(int j) const { return nodeY[2 * static_cast<std::size_t>(j)]; }
};

// The class's space on a mesh whose nodes are ordered already (one ordering per mesh).
Q2Space buildSpace(const MeshNodes& nodes, const SymmetryClass& symmetry);
// The same, ordering the mesh's nodes first.
Q2Space buildSpace(const TensorMesh& mesh, const Domain& domain, const SymmetryClass& symmetry);

// The elements along an axis of `elements` that hold node line `line` (of
// 2 elements + 1): a vertex line belongs to the elements on both sides, a
// midpoint line to one. Returns {first, last}.
std::array<int, 2> elementsOfLine(int line, int elements);

// The unknowns buildSpace would number for the mesh of a level, counted
// without building it (a refused level costs nothing). Double precision, so a
// far too fine plan cannot overflow.
double countUnknowns(const MeshPlan& plan, const Domain& domain, const SymmetryClass& symmetry, int level);

}  // namespace ridgecal::fullwave
