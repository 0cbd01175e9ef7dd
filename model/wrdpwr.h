#pragma once

#include "model/design_record.h"

namespace ridgecal {

// Peak power at breakdown (kW) and its share in the ridge region (%),
// published in wrdpow.
void wrdpwr(Wrdpow& wrdpow, float a, float b, float by01, float d, float lc10, float s);

}  // namespace ridgecal
