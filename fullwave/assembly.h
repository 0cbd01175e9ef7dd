// Assembly of the Galerkin matrices of -lap Hz = kc^2 Hz on the Q2 space:
//   K_ij = integral of grad(phi_i) . grad(phi_j) dA   (dimensionless)
//   M_ij = integral of phi_i phi_j dA                 (length^2)
// so that K u = kc^2 M u. Lengths are in the solver's unit, the guide's width. On a rectangle of sides hx, hy the element matrices
// are tensor products of the 1D quadratic ones, integrated exactly:
//   K_e = Kx(hx) (x) My(hy) + Mx(hx) (x) Ky(hy),   M_e = Mx(hx) (x) My(hy).
#pragma once

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include "fullwave/q2_space.h"

namespace ridgecal::fullwave {

using SparseMatrix = Eigen::SparseMatrix<double>;

// The matrices are symmetric and each holds its upper triangle only (column
// j, rows i <= j): half the storage, and what the factorization takes. A
// product with one reads it as symmetric: A.selfadjointView<Eigen::Upper>() * x.
// K itself is not kept: K = (K - sigma M) + sigma M.
struct FeMatrices {
    SparseMatrix shifted;     // K - sigma M: what the eigen-solve factors
    SparseMatrix mass;        // M
    SparseMatrix stiffnessY;  // the dHz/dy part of K: Mx (x) Ky, for the height share
    double shift = 0.0;       // sigma, 1/length^2
    Eigen::VectorXd integral; // integral of phi_i dA (length^2): u . integral = integral of Hz
};

// `shift`: sigma, the shift of the eigen-solve (eigen_solve.h), 1/length^2.
// Assembles into `fe`, whose storage is reused when large enough: the solver
// assembles every class of every mesh into the same matrices.
void assemble(const Q2Space& space, double shift, FeMatrices& fe);
FeMatrices assemble(const Q2Space& space, double shift);

}  // namespace ridgecal::fullwave
