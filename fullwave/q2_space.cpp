/*
 * Numbers a symmetry class's unknowns on a mesh's ranked node grid and counts them for a level
 * without building the mesh.
 */
#include "fullwave/q2_space.h"

#include <algorithm>

namespace ridgecal::fullwave {

Q2Space buildSpace(const MeshNodes& nodes, const SymmetryClass& symmetry) {
    Q2Space space;
    // The node grid fills the Q2Space's base part; the unknown numbering is added on top of it.
    static_cast<NodeGrid&>(space) = nodes;
    const int nx = space.nodesX();
    const int ny = space.nodesY();

    // The air nodes in elimination order; those of the class's odd planes carry no unknown.
    std::vector<std::size_t> nodeAtRank(nodes.rank.size());
    std::size_t ranked = 0;
    for (std::size_t k = 0; k < nodes.rank.size(); ++k) {
        if (nodes.rank[k] < 0) continue;
        // Inverting the ranks lets the next loop visit nodes in elimination order; nodes with a
        // negative rank keep -1.
        nodeAtRank[static_cast<std::size_t>(nodes.rank[k])] = k;
        ++ranked;
    }
    space.unknownOfNode.assign(nodes.rank.size(), -1);
    for (std::size_t r = 0; r < ranked; ++r) {
        const std::size_t k = nodeAtRank[r];
        // The odd planes are the last node column (x) and the last node row (y); skipping their
        // nodes keeps the numbers consecutive in rank order.
        const bool oddPlaneX = symmetry.hzOddX && static_cast<int>(k % static_cast<std::size_t>(nx)) == nx - 1;
        const bool oddPlaneY = symmetry.yParity < 0 && static_cast<int>(k / static_cast<std::size_t>(nx)) == ny - 1;
        if (oddPlaneX || oddPlaneY) continue;
        space.unknownOfNode[k] = space.unknowns++;
    }
    return space;
}

Q2Space buildSpace(const TensorMesh& mesh, const Domain& domain, const SymmetryClass& symmetry) {
    return buildSpace(orderedNodes(mesh, domain), symmetry);
}

std::array<int, 2> elementsOfLine(int line, int elements) {
    if (line % 2 == 1) return {line / 2, line / 2};
    return {std::max(line / 2 - 1, 0), std::min(line / 2, elements - 1)};
}

double countUnknowns(const MeshPlan& plan, const Domain& domain, const SymmetryClass& symmetry, int level) {
    const double nx = 2.0 * static_cast<double>(elementCount(plan.x, level)) + 1.0;
    const double ny = 2.0 * static_cast<double>(elementCount(plan.y, level)) + 1.0;
    // Node lines through the ridge corner; 0 without a ridge.
    const double cornerLineX = domain.hasRidge() ? 2.0 * level * plan.x.front().baseElements : nx - 1.0;
    const double cornerLineY = domain.hasRidge() ? 2.0 * level * plan.y.front().baseElements : 0.0;
    // Node columns past the corner line times the rows below it; without a ridge the column count
    // is 0.
    const double insideRidge = (nx - 1.0 - cornerLineX) * cornerLineY;
    double onOddPlanes = 0.0;
    if (symmetry.hzOddX) onOddPlanes += ny - cornerLineY;
    // When both planes are odd, their shared node is counted only once.
    if (symmetry.yParity < 0) onOddPlanes += nx - (symmetry.hzOddX ? 1.0 : 0.0);
    return nx * ny - insideRidge - onOddPlanes;
}

}  // namespace ridgecal::fullwave
