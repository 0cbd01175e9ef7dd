// Table rows, one line each. Dimensions and wavelengths in inches,
// frequencies in GHz, impedances in ohms, power in kW, loss in dB/ft.
#pragma once

#include <string>

namespace ridgecal::layout {

// Impedance analysis at infinite frequency: normalized width sa = s/a,
// cutoffs, impedances, peak power and ridge power share (%).
std::string rowR1(float sa, float s, float lc10, float fc10, float fc20, float zpioo, float zvioo,
                  float zpvoo, float ptot, float pcpr);
// Synthesis versus impedances: the synthesized gap for the desired impedance zo.
std::string rowR2(float d, float s, float zo, float fc10, float fc20, float zpioo, float zvioo,
                  float zpvoo, float ptot, float pcpr);
// Frequency analysis; the circular-polarization column only when x > 0.
std::string rowR3(float f, float wl, float wg, float zpi, float zvi, float zpv, float ac, float pf,
                  float x);
// Sensitivity versus frequency.
std::string rowR4(float f, float fc10, float wl, float wg, float zo, float szoa, float szob,
                  float szod, float szos);
// Impedance analysis at one operating frequency.
std::string rowR5(float d, float s, float wg, float zpi, float zvi, float zpv, float ac, float pf);
// Sensitivity versus ridge widths.
std::string rowR6(float fc10, float d, float s, float zo, float szoa, float szob, float szod,
                  float szos);

}  // namespace ridgecal::layout
