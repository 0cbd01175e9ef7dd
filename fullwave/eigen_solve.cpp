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

// Eigen's SimplicialLLT on the upper triangle of a matrix, in the matrix's own
// order. (Eigen 3.4 takes its natural ordering for one with Index-sized
// indices only; with int indices its symbolic step would copy the matrix to
// full symmetric storage and back.)
class PreorderedLLT : public Eigen::SimplicialLLT<SparseMatrix, Eigen::Upper, Eigen::NaturalOrdering<int>> {
public:
    void compute(const SparseMatrix& upper) {
        analyzePattern_preordered(upper, false);
        factorize(upper);  // with no permutation, factors `upper` in place of a copy
    }
};

// The symmetric operator y = L^-1 M L^-T x, from the Cholesky factors of the
// shifted matrix, K - sigma M = L L^T. The unknowns are numbered in a
// fill-reducing order already (elimination_order.h), so the factorization
// keeps that order. Its eigenvalues are mu = 1/(lambda - sigma) and its
// eigenvectors w = L^T u: the generalized problem in standard form, whose
// Lanczos iteration needs plain dot products instead of M-inner products
// (which cost a product with M each).
class ShiftInvertCholesky {
public:
    using Scalar = double;

    // Both matrices hold their upper triangles (assembly.h).
    ShiftInvertCholesky(const SparseMatrix& shifted, const SparseMatrix& mass, const Deadline& deadline)
        : deadline_(deadline), mass_(mass) {
        deadline_.check();
        factor_.compute(shifted);
        if (factor_.info() != Eigen::Success) throw Error("the sparse factorization of K - sigma M failed");
    }

    Eigen::Index rows() const { return mass_.rows(); }
    Eigen::Index cols() const { return mass_.cols(); }

    void perform_op(const double* in, double* out) const {
        deadline_.check();
        Eigen::Map<const Eigen::VectorXd> x(in, rows());
        Eigen::Map<Eigen::VectorXd> y(out, rows());
        work_ = x;
        factor_.matrixU().solveInPlace(work_);  // L^-T x
        y.noalias() = mass_.selfadjointView<Eigen::Upper>() * work_;
        factor_.matrixL().solveInPlace(y);
    }

    // The generalized eigenvector u = L^-T w of a standard one w.
    Eigen::VectorXd generalized(const Eigen::VectorXd& w) const {
        Eigen::VectorXd u = w;
        factor_.matrixU().solveInPlace(u);
        return u;
    }

private:
    const Deadline& deadline_;
    const SparseMatrix& mass_;
    PreorderedLLT factor_;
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

EigenPairs lowestEigenpairs(const FeMatrices& fe, int count, const Deadline& deadline) {
    const Eigen::Index size = fe.mass.rows();
    if (count < 1 || count >= size) throw Error("the mesh has too few unknowns for the modes asked for");
    ShiftInvertCholesky op(fe.shifted, fe.mass, deadline);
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
        const double norm2 = u.dot(fe.mass.selfadjointView<Eigen::Upper>() * u);
        // The Rayleigh quotient, error of order residual^2: u^T K u / u^T M u = sigma + u^T (K - sigma M) u / u^T M u.
        pairs.values[k] = fe.shift + u.dot(fe.shifted.selfadjointView<Eigen::Upper>() * u) / norm2;
        pairs.vectors.col(k) = u / std::sqrt(norm2);
    }
    return pairs;
}

}  // namespace ridgecal::fullwave
