// The field at the centre of the gap from a weighted mean over a disk.
//
// Inside the air Hz solves Helmholtz's equation, and so does dHz/dx. For such
// a function u the mean over a disk of radius r with a radial weight w is
// the centre value times a known factor:
//     integral w(rho) u dA = u(centre) integral w(rho) J0(kc rho) dA.
// The left side is an integral of the finite-element field against a smooth
// weight, which converges about as fast as the cutoffs do; the point value
// of the gradient converges only like h^2. The disk has the half-gap as its
// radius, so it lies in the air of the gap whatever the ridge's width.
#pragma once

#include "fullwave/class_solve.h"
#include "fullwave/domain.h"

namespace ridgecal::fullwave {

// Exponent n of the weight w = (1 - rho^2/r^2)^n inside the disk: smooth
// enough at the rim (n - 1 continuous derivatives) for Gauss quadrature of
// the elements the rim cuts.
inline constexpr int diskWeightPower = 4;

// The factor of the centre value: integral w(rho) J0(k rho) dA over the disk
// divided by pi r^2, for k r = kr (its power series, exact to rounding for
// kr up to several).
double diskMeanFactor(double kr);

// dHz/dx of mode `column` at the gap centre (x = a/2, Domain::gapCentreY),
// in the solver's unit, from the weighted mean over the disk; kc2 is the
// mode's cutoff wavenumber squared in the same unit.
double centreSlope(const ClassSolution& solution, int column, const Domain& domain, double kc2);

}  // namespace ridgecal::fullwave
