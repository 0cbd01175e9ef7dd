#pragma once

#include "model/design_record.h"

namespace ridgecal {

// Scales the infinite-frequency results in wrdzo1 and wrdpow to frequency f
// (GHz). ifa = 1 when the guide is in cutoff at f; then only wl is written.
void wrdfa(const Wrdzo1& wrdzo1, const Wrdpow& wrdpow, float f, int& ifa, float lc10, float& pf,
           float& wg, float& wl, float& zpi, float& zpv, float& zvi);

}  // namespace ridgecal
