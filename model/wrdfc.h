#pragma once

namespace ridgecal {

// TE10 cutoff of a ridge guide by transverse resonance: cutoff wavelength
// lc10 (inches), frequency fc10 (GHz) and the step susceptance by01 at lc10.
void wrdfc(float a, float b, float& by01, float d, float& fc10, float& lc10, int m, float s);

}  // namespace ridgecal
