#include "fullwave/eigen_solve.h"

#include <Eigen/SparseCholesky>
#include <Spectra/SymEigsSolver.h>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace ridgecal::fullwave {

namespace {

// The symmetric operator y = L^-1 P M P^T L^-T x, from the Cholesky factors
// of the shifted matrix, P (K - sigma M) P^T = L L^T (fill-reducing AMD
// ordering P). Its eigenvalues are mu = 1/(lambda - sigma) and its
// eigenvectors w = L^T P u: the generalized problem in standard form, whose
// Lanczos iteration needs plain dot products instead of M-inner products
// (which cost a product with M each).
class ShiftInvertCholesky {
public:
    using Scalar = double;

    ShiftInvertCholesky(const SparseMatrix& shifted, const SparseMatrix& mass, const Deadline& deadline)
        : deadline_(deadline) {
        deadline_.check();
        factor_.compute(shifted);
        if (factor_.info() != Eigen::Success) throw Error("the sparse factorization of K - sigma M failed");
        permutedMass_ = mass.twistedBy(factor_.permutationP());
    }

    Eigen::Index rows() const { return permutedMass_.rows(); }
    Eigen::Index cols() const { return permutedMass_.cols(); }

    void perform_op(const double* in, double* out) const {
        deadline_.check();
        Eigen::Map<const Eigen::VectorXd> x(in, rows());
        Eigen::Map<Eigen::VectorXd> y(out, rows());
        work_ = x;
        factor_.matrixU().solveInPlace(work_);  // L^-T x
        y.noalias() = permutedMass_ * work_;
        factor_.matrixL().solveInPlace(y);
    }

    // The generalized eigenvector u = P^T L^-T w of a standard one w.
    Eigen::VectorXd generalized(const Eigen::VectorXd& w) const {
        Eigen::VectorXd v = w;
        factor_.matrixU().solveInPlace(v);
        return factor_.permutationPinv() * v;
    }

private:
    const Deadline& deadline_;
    Eigen::SimplicialLLT<SparseMatrix> factor_;
    SparseMatrix permutedMass_;
    mutable Eigen::VectorXd work_;  // L^-T x, kept between steps so that none allocates
};

// Lanczos basis size: twice the wanted pairs and some spare, as advised for
// implicitly restarted Lanczos; never more than the problem size.
Eigen::Index basisSize(Eigen::Index wanted, Eigen::Index size) {
    return std::min(size, std::max<Eigen::Index>(2 * wanted + 1, wanted + 12));
}

constexpr Eigen::Index maxRestarts = 1000;
// Relative residual of the converged Ritz pairs: the eigenvalues, taken as
// Rayleigh quotients, are then exact to about its square.
constexpr double ritzTolerance = 1e-10;

}  // namespace

EigenPairs lowestEigenpairs(const SparseMatrix& stiffness, const SparseMatrix& mass, const SparseMatrix& shifted,
                            int count, const Deadline& deadline) {
    const Eigen::Index size = stiffness.rows();
    if (count < 1 || count >= size) throw Error("the mesh has too few unknowns for the modes asked for");
    ShiftInvertCholesky op(shifted, mass, deadline);
    Spectra::SymEigsSolver<ShiftInvertCholesky> solver(op, count, basisSize(count, size));
    solver.init();
    solver.compute(Spectra::SortRule::LargestAlge, maxRestarts, ritzTolerance);
    if (solver.info() != Spectra::CompInfo::Successful)
        throw Error("the eigen-solver did not converge on a mesh of " + std::to_string(size) + " unknowns");

    // mu = 1/(lambda - sigma): largest first is lambda ascending.
    const Eigen::VectorXd mu = solver.eigenvalues();
    const Eigen::MatrixXd w = solver.eigenvectors();
    std::vector<Eigen::Index> order(static_cast<std::size_t>(mu.size()));
    std::iota(order.begin(), order.end(), Eigen::Index{0});
    std::sort(order.begin(), order.end(), [&](Eigen::Index p, Eigen::Index q) { return mu[p] > mu[q]; });

    EigenPairs pairs;
    pairs.values.resize(mu.size());
    pairs.vectors.resize(size, mu.size());
    for (Eigen::Index k = 0; k < mu.size(); ++k) {
        const Eigen::Index from = order[static_cast<std::size_t>(k)];
        const Eigen::VectorXd u = op.generalized(w.col(from));
        const double norm2 = u.dot(mass * u);
        pairs.values[k] = u.dot(stiffness * u) / norm2;  // the Rayleigh quotient: error of order residual^2
        pairs.vectors.col(k) = u / std::sqrt(norm2);
    }
    return pairs;
}

}  // namespace ridgecal::fullwave
