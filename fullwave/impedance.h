// Impedances of the TE10 mode at infinite frequency. Far above cutoff the
// transverse fields of a TE mode are those of a TEM-like wave with wave
// impedance eta0; with Hz the eigenfunction (any scale):
//   Et = z x grad Hz = (-dHz/dy, dHz/dx),   Ht = z x Et / eta0 = -grad Hz / eta0.
// Then, over the whole cross-section:
//   P = 1/(2 eta0) integral |Et|^2 dA = 1/(2 eta0) integral |grad Hz|^2 dA
//   V = integral Ey dy across the gap on x = a/2 = integral dHz/dx dy there
//   I = integral Jz dl along a broad wall = (1/eta0) integral E_n dl
//     = (1/eta0) (Hz(start) - Hz(end))
// since E_n = -dHz/dl along the wall: Hz is the stream function of Et, so the
// current on a wall (its charge, in the electrostatic picture) is the
// difference of Hz between the wall's ends, whatever the ridge faces between.
// The TE10 field is odd about x = a/2, so I = 2 Hz at the side-wall corner,
// a nodal value of the Q2 field at a right-angled corner of two natural walls,
// where the field is smooth (it extends evenly across both walls).
//
// V in the variational (flux) form: integrating -lap Hz = kc^2 Hz over the
// solved region, whose only boundary with dHz/dn != 0 is the gap on the odd
// plane x = a/2, gives integral dHz/dx dy (gap) = -kc^2 integral Hz dA. The
// same identity holds exactly for the finite-element solution, and both
// factors converge like the eigenvalue. The impedances are ratios in which
// the field's scale and the unit of length cancel.
#pragma once

#include "fullwave/class_solve.h"

namespace ridgecal::fullwave {

// What the impedances and the power figures (peak_power.h) need from the
// TE10 field on one mesh (solved region).
struct Te10Measures {
    double cutoffWavenumber2 = 0.0;  // kc^2, 1/length^2
    double hzIntegral = 0.0;         // integral Hz dA over the region, with integral Hz^2 dA = 1
    double hzRidgeWallCorner = 0.0;  // Hz where the ridge's broad wall meets the side wall
    double hzFlatWallCorner = 0.0;   // Hz where the other broad wall meets the side wall
    double centreSlope = 0.0;        // dHz/dx at the gap centre (Domain::gapCentreY on x = a/2)
    double regionEnergy = 0.0;       // integral |grad Hz|^2 dA over the region
    double ridgeEnergy = 0.0;        // the same over the band under the ridge, x >= a/2 - s/2
};

// The measures of the TE10 mode, column `column` of its class's solution
// (te10Column, classify.h).
Te10Measures te10Measures(const ClassSolution& te10Class, int column, const Domain& domain);

// Z(P,V), Z(V,I), Z(P,I), ohms; the flat-wall pair only for the single ridge (else 0).
struct Te10ImpedanceValues {
    double powerVoltage = 0.0;
    double voltageCurrentRidgeWall = 0.0;
    double powerCurrentRidgeWall = 0.0;
    double voltageCurrentFlatWall = 0.0;
    double powerCurrentFlatWall = 0.0;
};

Te10ImpedanceValues te10Impedances(const Te10Measures& measures, const Domain& domain);

}  // namespace ridgecal::fullwave
