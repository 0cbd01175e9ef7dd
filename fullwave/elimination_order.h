// A fill-reducing elimination order of a mesh's nodes, computed once per mesh
// and shared by every symmetry class on it. The classes differ only in the
// nodes of their odd symmetry planes, which carry no unknown; leaving nodes
// out of an elimination order keeps its fill a subset of the whole graph's,
// so one minimum-degree ordering (Eigen's AMD) of the air nodes' couplings
// serves all classes, instead of one per class. The unknowns are numbered in
// this order (q2_space.h), so the matrices come out already permuted and the
// factorization needs no ordering or permuted copy of its own.
#pragma once

#include <vector>

#include "fullwave/domain.h"
#include "fullwave/mesh.h"

namespace ridgecal::fullwave {

// The node lines of both axes and which elements lie in the air: what every
// class's Q2 space on the mesh shares.
struct MeshNodes {
    std::vector<double> nodeX;       // node line positions, 2 * elements + 1 per axis
    std::vector<double> nodeY;
    std::vector<char> elementInAir;  // elements row by row from y = 0: 1 air, 0 ridge
    std::vector<int> rank;           // nodes row by row from y = 0: place in the elimination order, -1 in metal
};

// The nodes of the mesh with the elimination order of every node of an air
// element: the couplings of the Q2 space with the natural condition on every
// boundary (the class with the most unknowns), ordered by approximate minimum degree.
MeshNodes orderedNodes(const TensorMesh& mesh, const Domain& domain);

}  // namespace ridgecal::fullwave
