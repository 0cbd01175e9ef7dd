// The lowest eigenpairs of the generalized problem K u = lambda M u (K
// symmetric positive semi-definite, M symmetric positive definite) by Lanczos
// iteration in shift-invert mode: with the Cholesky factors of the shifted
// matrix K - sigma M = P^T L L^T P, Spectra iterates with the symmetric
// operator L^-1 P M P^T L^-T, whose largest eigenvalues 1/(lambda - sigma)
// belong to the lambda nearest sigma.
//
// The shift is negative: then the nearest eigenvalues are exactly the lowest
// ones (all lambda >= 0 > sigma) and K - sigma M is positive definite, so its
// sparse Cholesky factorization needs no pivoting. (A positive shift would
// need to lie below the lowest kc^2, which is not known before the solve.) A
// class whose only condition is the natural one returns its constant mode
// (lambda = 0) first; the caller discards it.
//
// The factorization is Eigen's SimplicialLLT with AMD ordering, which factors
// these matrices about four times faster than the SparseLU that Spectra's own
// shift-invert operator uses.
#pragma once

#include <Eigen/Core>

#include "fullwave/assembly.h"
#include "fullwave/deadline.h"

namespace ridgecal::fullwave {

struct EigenPairs {
    Eigen::VectorXd values;   // ascending
    Eigen::MatrixXd vectors;  // one column per value, u^T M u = 1
};

// The `count` lowest eigenpairs; `shifted` is K - sigma M with sigma < 0
// (assembly.h builds it beside K and M). Throws Error when the factorization
// or the iteration fails, and TimeLimitReached when the deadline passes
// (looked at before the factorization and on every iteration step).
EigenPairs lowestEigenpairs(const SparseMatrix& stiffness, const SparseMatrix& mass, const SparseMatrix& shifted,
                            int count, const Deadline& deadline);

}  // namespace ridgecal::fullwave
