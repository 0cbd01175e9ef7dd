// A wall is a surface impedance: the conductor loss and the phase shift of
// the TE10 mode from the solver's wall integrals (Solution::te10Walls) and
// each wall group's surface impedance Zs = Rs + j Xs. Double precision, SI
// units (metres, hertz, ohms); e^(j omega t), fields ~ e^(-gamma z).
//
// To first order in Zs the propagation constant gamma = alpha + j beta of the
// lossless mode shifts by
//   delta gamma = sum over groups Zs oint|H_tan|^2 dl / (4 P),
// the Poynting flux into each wall over twice the power carried: the real
// part is the attenuation alpha, the imaginary part the phase shift
// delta beta (an inductive wall, Xs > 0, slows the wave). With the wall
// integrals C and L of a group (mode_solver.h), a the width, k = omega/c and
// beta = sqrt(k^2 - kc^2) the lossless TE10 phase constant:
//   delta gamma = Zs (kc^4 a C + beta^2 L / a) / (2 k eta0 beta)
// (omega mu0 = k eta0). A smooth good conductor has Xs = Rs, so its loss
// slows the wave by as many radians per metre as it attenuates it by nepers.
// The expansion fails near cutoff, where beta -> 0: it holds while
// |delta gamma| << beta.
#pragma once

#include "fullwave/mode_solver.h"
#include "ridgecal/guide.h"

namespace ridgecal::fullwave {

// Surface impedance of a wall, ohms per square.
struct SurfaceImpedance {
    double resistance = 0.0;  // Rs
    double reactance = 0.0;   // Xs, > 0 inductive
};

// The surface impedance of each wall group (a plated ridge in an aluminium
// body, or both the same).
struct WallImpedances {
    SurfaceImpedance housing;
    SurfaceImpedance ridges;
};

// A group's (or all walls') share of the shift of the propagation constant,
// with its estimated error from the wall integrals' and the cutoff's.
struct WallShift {
    Estimate attenuation;  // alpha, Np/m (dB/m = 20/ln 10 Np/m)
    Estimate phaseShift;   // delta beta, rad/m
};

struct Te10WallShift {
    WallShift housing;
    WallShift ridges;
    WallShift total;
};

// The TE10 shift at `frequency` (Hz, above the cutoff) of a guide of the
// given width (m) whose TE10 cutoff (Hz) and wall integrals the solver gave.
// Throws Error, naming the field and its value, for a value out of range.
Te10WallShift te10WallShift(const Te10Walls& walls, double width, const Estimate& cutoff, double frequency,
                            const WallImpedances& impedances);

// Skin depth of a good conductor, m: delta = sqrt(2 rho / (omega mu0)), rho in ohm m.
double skinDepth(double resistivity, double frequency);

// Surface resistance of a smooth good conductor, ohms: Rs = sqrt(omega mu0 rho / 2) = rho / delta.
double smoothSurfaceResistance(double resistivity, double frequency);

// Coefficient of the RMS roughness over the skin depth in the closed form's
// roughness rule (roughnessFactor).
inline constexpr double roughnessScale = 0.485;

// The closed form's roughness rule, as the closed-form conductor loss applies
// it to Rs: K = 1 + (2/pi) atan(0.485 sigma / delta), sigma the RMS roughness
// and delta the skin depth (m): 1 for a smooth wall, toward 2 for a rough one.
double roughnessFactor(double roughness, double skinDepth);

// A wall's surface impedance at a frequency: a good conductor's (1 + j) Rs,
// the roughness factor applied to the whole of it, K (1 + j) Rs. A rough
// wall's longer current path stores more magnetic energy in the metal as it
// dissipates more; with one factor the wall is that of a smooth metal of
// resistivity K^2 rho, a physical (causal) wall whose phase shift goes with
// its loss. A resistivity of 0 is a perfect conductor: Zs = 0.
SurfaceImpedance wallImpedance(const Wall& wall, double frequency);

}  // namespace ridgecal::fullwave
