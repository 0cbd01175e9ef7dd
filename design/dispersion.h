#pragma once

#include <cmath>

namespace ridgecal {

// Guide impedance at f (GHz) from its infinite-frequency value zoo (ohms) and
// the TE10 cutoff fc10 (GHz): zoo / sqrt(1 - (fc10/f)^2). Real only above cutoff.
inline float impedanceAtFrequency(float zoo, float fc10, float f) {
    const float ratio = fc10 / f;
    return zoo / std::sqrt(1.0f - ratio * ratio);
}

}  // namespace ridgecal
