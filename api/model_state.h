// The model's own single-precision figures (inches, GHz, ohms, kW) for one
// guide and breakdown field, held by a CrossSection so that atFrequency()
// carries on with exactly the numbers the model computed.
#pragma once

#include "ridgecal/analysis.h"

namespace ridgecal::detail {

struct ModelState {
    Guide guide;                 // the guide these figures are of, SI
    double breakdownField = 0.0; // V/m
    float a = 0.0f, b = 0.0f, d = 0.0f, s = 0.0f;
    int m = 1;
    float by01 = 0.0f, lc10 = 0.0f, fc10 = 0.0f, lc20 = 0.0f, fc20 = 0.0f;
    float zpioo = 0.0f, zvioo = 0.0f, zpvoo = 0.0f, ptot = 0.0f, pcpr = 0.0f;
    double powerScale = 1.0;  // (breakdown field / model's 36,830 V/inch)²
    bool te10Known = false;   // the TE10 search found a finite cutoff
    bool te20Known = false;
    bool impedanceKnown = false;
    bool peakPowerKnown = false;
};

}  // namespace ridgecal::detail
