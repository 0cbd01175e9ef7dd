#include "fullwave/class_solve.h"

#include <utility>

#include "fullwave/eigen_solve.h"

namespace ridgecal::fullwave {

namespace {

// Shift of the eigen-solve as a share of the typical kc^2 (negative: below
// every eigenvalue, see eigen_solve.h).
constexpr double shiftShare = -0.1;

}  // namespace

ClassSolution solveClass(const Domain& domain, const SymmetryClass& symmetry, const TensorMesh& mesh, int count,
                         double scale, const Deadline& deadline) {
    ClassSolution solution;
    solution.symmetry = symmetry;
    solution.space = buildSpace(mesh, domain, symmetry);
    FeMatrices fe = assemble(solution.space, shiftShare * scale);

    const int skipped = hasConstantMode(symmetry) ? 1 : 0;
    const EigenPairs pairs = lowestEigenpairs(fe.stiffness, fe.mass, fe.shifted, count + skipped, deadline);

    solution.fields = pairs.vectors.rightCols(count);
    for (int k = 0; k < count; ++k) {
        const double kc2 = pairs.values[skipped + k];
        const Eigen::VectorXd u = solution.fields.col(k);
        solution.cutoffWavenumber2.push_back(kc2);
        // u^T K u = kc^2 for an M-normalized eigenvector.
        solution.heightShare.push_back(u.dot(fe.stiffnessY * u) / u.dot(fe.stiffness * u));
    }
    solution.basisIntegral = std::move(fe.integral);
    solution.mass.swap(fe.mass);  // Eigen's sparse matrices have no move assignment
    return solution;
}

}  // namespace ridgecal::fullwave
