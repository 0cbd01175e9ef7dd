// A fill-reducing elimination order of a mesh's nodes, computed once per mesh
// and shared by every symmetry class on it. The classes differ only in the
// nodes of their odd symmetry planes, which carry no unknown; leaving nodes
// out of an elimination order keeps its fill a subset of the whole graph's,
// so one minimum-degree ordering (Eigen's AMD) of the air nodes' couplings
// serves all classes, instead of one per class. The unknowns are numbered in
// this order (q2_space.h), so the matrices come out already permuted and the
// factorization needs no ordering or permuted copy of its own.
#pragma once

#include <cstddef>
#include <vector>

#include "fullwave/domain.h"
#include "fullwave/mesh.h"

namespace ridgecal::fullwave {

// The node lines of both axes and which elements lie in the air: what every
// class's Q2 space on the mesh shares, with the indexing of its nodes and elements.
struct NodeGrid {
    std::vector<double> nodeX;       // node line positions, 2 * elements + 1 per axis
    std::vector<double> nodeY;
    std::vector<char> elementInAir;  // elements row by row from y = 0: 1 air, 0 ridge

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

// A mesh's node grid with every air node's place in the elimination order.
struct MeshNodes : NodeGrid {
    std::vector<int> rank;  // nodes row by row from y = 0: place in the elimination order, -1 in metal
};

// The nodes of the mesh with the elimination order of every node of an air
// element: the couplings of the Q2 space with the natural condition on every
// boundary (the class with the most unknowns), ordered by approximate minimum degree.
MeshNodes orderedNodes(const TensorMesh& mesh, const Domain& domain);

}  // namespace ridgecal::fullwave
