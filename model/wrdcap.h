#pragma once

namespace ridgecal {

// Normalized susceptance B/Y0 of the E-plane step from height b to gap d
// (inches) at transverse wavelength wl (inches); m = 1 double, 2 single ridge.
void wrdcap(float b, float& bbyy0, float d, float wl, int m);

}  // namespace ridgecal
