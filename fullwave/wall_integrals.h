// The wall integrals of the TE10 field: the solver's part of the conductor
// loss (wall_loss.h turns them into an attenuation and a phase shift).
//
// Perturbation of the lossless field by its wall currents: with Hz the
// eigenfunction (any scale), Ht = -(j beta/kc^2) grad Hz, the tangential H on a
// wall is Hz along the guide and -(j beta/kc^2) dHz/dt across it, and
//   alpha = Rs [kc^4 oint|Hz|^2 dl + beta^2 oint|dHz/dt|^2 dl] / (2 omega mu0 beta int|grad Hz|^2 dA),
// walls only: a symmetry plane is no wall. Kept free of the guide's size and
// the field's scale (a the width), per wall group:
//   circumferential  C = oint|Hz|^2 dl / (a int|grad Hz|^2 dA)       (Hz drives the current around the wall)
//   longitudinal     L = a oint|dHz/dt|^2 dl / int|grad Hz|^2 dA     (dHz/dt drives the current along the guide)
// Both are the same in the solved region as in the whole guide (every wall
// and the area are copied alike).
//
// C is integrated along the walls. L is not: dHz/dt ~ r^(-1/3) at the ridge
// corner, where its trace on the graded mesh converges only like h^(3.5/3)
// (the grading's exponent over 3). Instead, for a field X = (X1(x), X2(y)),
// the divergence of (X.grad Hz) grad Hz - (|grad Hz|^2 - kc^2 Hz^2) X / 2
// integrated over the region gives (Rellich's identity)
//   (1/2) oint (X.n) (kc^2 Hz^2 - (dHz/dt)^2) dl
//     = int [X1' (Hz_x^2 - Hz_y^2 + kc^2 Hz^2) + X2' (Hz_y^2 - Hz_x^2 + kc^2 Hz^2)] / 2 dA
// on a boundary where dHz/dn = 0 or Hz = 0. With X.n = 1 on the group's walls
// and 0 on every other wall and symmetry plane,
//   oint_group (dHz/dt)^2 dl = kc^2 oint_group Hz^2 dl - 2 int [...] dA.
// X is constant near the ridge corner (its derivatives vanish there), so the
// area integral never sees the singular field and converges with the
// cutoffs, like h^4 (3.2 to 4 observed). X1 and X2 are quadratic on each side
// of the corner lines, flat at them; the integrand is then of degree 5 per
// axis, integrated exactly.
#pragma once

#include "fullwave/class_solve.h"
#include "fullwave/domain.h"

namespace ridgecal::fullwave {

// One wall group's integrals on one mesh, dimensionless.
struct WallValues {
    double circumferential = 0.0;
    double longitudinal = 0.0;
};

// The housing (broad and side walls) and the ridges (ridge faces and sides;
// in the empty guide, a ridge of no height, the strips of the broad walls
// under the ridge's width: the groups' figures run on as the gap opens).
struct Te10WallValues {
    WallValues housing;
    WallValues ridges;
};

// The integrals of the lowest mode of the TE10 class, lengths in widths (refinement.h).
Te10WallValues te10WallValues(const ClassSolution& te10Class, const Domain& domain);

}  // namespace ridgecal::fullwave
