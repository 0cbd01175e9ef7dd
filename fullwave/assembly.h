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

struct FeMatrices {
    SparseMatrix stiffness;   // K
    SparseMatrix stiffnessY;  // the dHz/dy part of K: Mx (x) Ky, for the height share
    SparseMatrix mass;        // M
    SparseMatrix shifted;     // K - sigma M, its lower triangle only: what the eigen-solve factors
    Eigen::VectorXd integral; // integral of phi_i dA (length^2): u . integral = integral of Hz
};

// `shift`: sigma, the shift of the eigen-solve (eigen_solve.h), 1/length^2.
FeMatrices assemble(const Q2Space& space, double shift);

}  // namespace ridgecal::fullwave
