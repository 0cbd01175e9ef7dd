#pragma once

#include "model/design_record.h"

namespace ridgecal {

// Conductor attenuation (dB per foot) at frequency f (GHz) above cutoff,
// published in wrdlss. res in ohm-inches, sr (RMS roughness) in inches.
void wrdlos(Wrdlss& wrdlss, float a, float b, float by01, float d, float f, float lc10, float res,
            float s, float sr);

}  // namespace ridgecal
