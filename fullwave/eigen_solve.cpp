#include "fullwave/eigen_solve.h"

#include <Eigen/SparseCholesky>
#include <Spectra/SymGEigsShiftSolver.h>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace ridgecal::fullwave {

namespace {

// The operation y = (K - sigma M)^-1 x that Spectra's shift-invert mode asks
// for, through Eigen's sparse LDL^T factorization (fill-reducing AMD ordering).
class ShiftInvertLdlt {
public:
    using Scalar = double;

    ShiftInvertLdlt(const SparseMatrix& stiffness, const SparseMatrix& mass, const Deadline& deadline)
        : stiffness_(stiffness), mass_(mass), deadline_(deadline) {}

    Eigen::Index rows() const { return stiffness_.rows(); }
    Eigen::Index cols() const { return stiffness_.cols(); }

    void set_shift(double sigma) {
        deadline_.check();
        const SparseMatrix shifted = stiffness_ - sigma * mass_;
        factor_.compute(shifted);
        if (factor_.info() != Eigen::Success) throw Error("the sparse factorization of K - sigma M failed");
    }

    void perform_op(const double* in, double* out) const {
        deadline_.check();
        Eigen::Map<const Eigen::VectorXd> x(in, rows());
        Eigen::Map<Eigen::VectorXd> y(out, rows());
        y.noalias() = factor_.solve(x);
    }

private:
    const SparseMatrix& stiffness_;
    const SparseMatrix& mass_;
    const Deadline& deadline_;
    Eigen::SimplicialLDLT<SparseMatrix> factor_;
};

// The product y = M x that Spectra uses for the M-inner products of the
// generalized problem, many per iteration: M is stored whole, so the plain
// sparse product serves, about twice as fast as Spectra's SparseSymMatProd,
// which reads one triangle through a self-adjoint view.
class MassProduct {
public:
    using Scalar = double;

    explicit MassProduct(const SparseMatrix& mass) : mass_(mass) {}

    Eigen::Index rows() const { return mass_.rows(); }
    Eigen::Index cols() const { return mass_.cols(); }

    void perform_op(const double* in, double* out) const {
        Eigen::Map<const Eigen::VectorXd> x(in, cols());
        Eigen::Map<Eigen::VectorXd> y(out, rows());
        y.noalias() = mass_ * x;
    }

    Eigen::MatrixXd operator*(const Eigen::Ref<const Eigen::MatrixXd>& block) const { return mass_ * block; }

private:
    const SparseMatrix& mass_;
};

// Lanczos basis size: twice the wanted pairs and some spare, as advised for
// implicitly restarted Lanczos; never more than the problem size.
Eigen::Index basisSize(Eigen::Index wanted, Eigen::Index size) {
    return std::min(size, std::max<Eigen::Index>(2 * wanted + 1, wanted + 12));
}

constexpr Eigen::Index maxRestarts = 1000;
constexpr double ritzTolerance = 1e-12;  // relative accuracy of the converged Ritz values

}  // namespace

EigenPairs lowestEigenpairs(const SparseMatrix& stiffness, const SparseMatrix& mass, int count, double shift,
                            const Deadline& deadline) {
    const Eigen::Index size = stiffness.rows();
    if (count < 1 || count >= size) throw Error("the mesh has too few unknowns for the modes asked for");
    ShiftInvertLdlt op(stiffness, mass, deadline);
    MassProduct massOp(mass);
    Spectra::SymGEigsShiftSolver<ShiftInvertLdlt, MassProduct, Spectra::GEigsMode::ShiftInvert> solver(
        op, massOp, count, basisSize(count, size), shift);
    solver.init();
    solver.compute(Spectra::SortRule::LargestMagn, maxRestarts, ritzTolerance);
    if (solver.info() != Spectra::CompInfo::Successful)
        throw Error("the eigen-solver did not converge on a mesh of " + std::to_string(size) + " unknowns");

    const Eigen::VectorXd values = solver.eigenvalues();
    const Eigen::MatrixXd vectors = solver.eigenvectors();
    std::vector<Eigen::Index> order(static_cast<std::size_t>(values.size()));
    std::iota(order.begin(), order.end(), Eigen::Index{0});
    std::sort(order.begin(), order.end(), [&](Eigen::Index p, Eigen::Index q) { return values[p] < values[q]; });

    EigenPairs pairs;
    pairs.values.resize(values.size());
    pairs.vectors.resize(size, values.size());
    for (Eigen::Index k = 0; k < values.size(); ++k) {
        const Eigen::Index from = order[static_cast<std::size_t>(k)];
        pairs.values[k] = values[from];
        const Eigen::VectorXd u = vectors.col(from);
        pairs.vectors.col(k) = u / std::sqrt(u.dot(mass * u));
    }
    return pairs;
}

}  // namespace ridgecal::fullwave
