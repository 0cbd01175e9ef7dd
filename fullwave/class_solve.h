// One symmetry class on one mesh: number the Q2 space, assemble, solve for
// the lowest modes, and measure what the later steps need from each field.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "fullwave/assembly.h"
#include "fullwave/deadline.h"
#include "fullwave/domain.h"
#include "fullwave/elimination_order.h"
#include "fullwave/mesh.h"
#include "fullwave/q2_space.h"

namespace ridgecal::fullwave {

struct ClassSolution {
    SymmetryClass symmetry;
    Q2Space space;
    std::vector<double> cutoffWavenumber2;  // kc^2 of each mode, ascending, 1/length^2 (kc = 0 dropped)
    std::vector<double> heightShare;        // integral |dHz/dy|^2 / integral |grad Hz|^2, 0..1
    Eigen::MatrixXd fields;                 // Hz at the unknowns, one column per mode, integral Hz^2 dA = 1
    Eigen::VectorXd basisIntegral;          // integral of each basis function, length^2
    Eigen::MatrixXd massFields;             // M times each field, for the overlaps with the previous mesh's fields
};

// The `count` lowest modes of the class (kc > 0). `scale` is a typical kc^2
// of the guide, 1/length^2, which sets the shift of the eigen-solve. Lengths
// are in the solver's unit, the guide's width (refinement.h). Throws
// TimeLimitReached when the deadline passes.
ClassSolution solveClass(const Domain& domain, const SymmetryClass& symmetry, const TensorMesh& mesh, int count,
                         double scale, const Deadline& deadline);
// The same on a mesh whose nodes are ordered already: one ordering serves
// every class. The matrices are assembled into `storage`, reused from one
// class and mesh to the next so that they need not allocate afresh.
ClassSolution solveClass(const MeshNodes& nodes, const SymmetryClass& symmetry, int count, double scale,
                         const Deadline& deadline, FeMatrices& storage);

}  // namespace ridgecal::fullwave
