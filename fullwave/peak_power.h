// Power figures of the TE10 mode at infinite frequency (fields as in
// impedance.h: Et = z x grad Hz, P = 1/(2 eta0) integral |grad Hz|^2 dA).
//
// Peak power: the power carried when the field at the centre of the gap
// (x = a/2, mid-height of the gap) reaches a given field E. There Hz = 0 (the
// TE10 field is odd about x = a/2) and so does dHz/dy, leaving
// E_centre = |dHz/dx|, and P_peak = E^2 P / E_centre^2. Kept free of the
// field's scale and the guide's size as P_peak / (E^2 a^2), siemens: the
// power at 1 V/m in a guide 1 m wide.
//
// Ridge share: the share of P flowing under the ridge, |x - a/2| <= s/2 over
// the whole height. The mesh has node lines at the ridge flanks, so both
// integrals are exact for the finite-element field, element by element.
#pragma once

#include "fullwave/impedance.h"

namespace ridgecal::fullwave {

struct Te10PowerValues {
    double peakPowerPerField = 0.0;  // P_peak / (E^2 a^2), siemens
    double ridgeShare = 0.0;         // 0..1
};

// From the measures of one mesh, lengths in widths (refinement.h).
Te10PowerValues te10Power(const Te10Measures& measures, const Domain& domain);

}  // namespace ridgecal::fullwave
