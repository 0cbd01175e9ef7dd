#include "fullwave/q2_space.h"

namespace ridgecal::fullwave {

namespace {

// Vertices plus midpoints of an axis.
std::vector<double> nodeLines(const std::vector<double>& vertices) {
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

Q2Space buildSpace(const TensorMesh& mesh, const Domain& domain, const SymmetryClass& symmetry) {
    Q2Space space;
    space.nodeX = nodeLines(mesh.x);
    space.nodeY = nodeLines(mesh.y);
    const int ex = space.elementsX();
    const int ey = space.elementsY();
    const int nx = space.nodesX();
    const int ny = space.nodesY();

    space.elementInAir.assign(static_cast<std::size_t>(ex) * static_cast<std::size_t>(ey), 0);
    std::vector<char> nodeInAir(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), 0);
    for (int j = 0; j < ey; ++j) {
        for (int i = 0; i < ex; ++i) {
            const double xc = 0.5 * (space.vertexX(i) + space.vertexX(i + 1));
            const double yc = 0.5 * (space.vertexY(j) + space.vertexY(j + 1));
            if (domain.inMetal(xc, yc)) continue;
            space.elementInAir[space.element(i, j)] = 1;
            for (int b = 0; b < 3; ++b)
                for (int a = 0; a < 3; ++a) nodeInAir[space.node(2 * i + a, 2 * j + b)] = 1;
        }
    }

    space.unknownOfNode.assign(nodeInAir.size(), -1);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const bool oddPlaneX = symmetry.hzOddX && i == nx - 1;
            const bool oddPlaneY = symmetry.yParity < 0 && j == ny - 1;
            if (!nodeInAir[space.node(i, j)] || oddPlaneX || oddPlaneY) continue;
            space.unknownOfNode[space.node(i, j)] = space.unknowns++;
        }
    }
    return space;
}

double countUnknowns(const MeshPlan& plan, const Domain& domain, const SymmetryClass& symmetry, int level) {
    const double nx = 2.0 * static_cast<double>(elementCount(plan.x, level)) + 1.0;
    const double ny = 2.0 * static_cast<double>(elementCount(plan.y, level)) + 1.0;
    // Node lines through the ridge corner; 0 without a ridge.
    const double cornerLineX = domain.hasRidge() ? 2.0 * level * plan.x.front().baseElements : nx - 1.0;
    const double cornerLineY = domain.hasRidge() ? 2.0 * level * plan.y.front().baseElements : 0.0;
    const double insideRidge = (nx - 1.0 - cornerLineX) * cornerLineY;
    double onOddPlanes = 0.0;
    if (symmetry.hzOddX) onOddPlanes += ny - cornerLineY;
    if (symmetry.yParity < 0) onOddPlanes += nx - (symmetry.hzOddX ? 1.0 : 0.0);
    return nx * ny - insideRidge - onOddPlanes;
}

}  // namespace ridgecal::fullwave
