#pragma once

#include "model/design_record.h"

namespace ridgecal {

// Guide impedances Z(V,I), Z(P,V), Z(P,I) at infinite frequency (ohms),
// published in wrdzo1. Reads the peak power wrdpwr has just left in wrdpow.
void wrdzo(Wrdzo1& wrdzo1, const Wrdpow& wrdpow, float a, float b, float by01, float d, float lc10,
           float s);

}  // namespace ridgecal
