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

// The mesh's node grid (elimination_order.h) and the class's unknowns on it.
struct Q2Space : NodeGrid {
    std::vector<int> unknownOfNode;  // nodes row by row from y = 0: unknown index (elimination order), -1 none
    int unknowns = 0;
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
