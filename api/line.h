// The guide as a transmission line on both sides of its TE10 cutoff: the
// complex propagation constant and impedances, in double precision from the
// model's cutoff and infinite-frequency impedances.
#pragma once

#include <complex>
#include <optional>

#include "ridgecal/analysis.h"

namespace ridgecal::detail {

struct LineParameters {
    std::complex<double> gamma;                 // 1/m
    std::optional<LineImpedances> impedances;   // ohms; empty at f = fc exactly
};

// At frequency f (Hz) of a guide whose TE10 cutoff is fc (Hz), with
// impedances zInfinity at infinite frequency (ohms, when known), and above
// cutoff the conductor attenuation alpha (Np/m) and the walls' phase shift
// (rad/m) added to beta.
LineParameters lineParameters(double fc, const std::optional<Impedances>& zInfinity, double f,
                              double conductorAlpha, double wallPhaseShift = 0.0);

}  // namespace ridgecal::detail
