// The cross-sections the model tests use, taken through the model in the
// order every caller uses: wrdfc, then wrdpwr and wrdzo.
#pragma once

#include "model/model.h"

namespace ridgecal::testing {

struct CrossSection {
    float a;
    float b;
    float s;
    float d;
    int m;
};

// The WRD-750 standard double-ridge size that the examples use.
inline constexpr CrossSection wrd750{0.691f, 0.321f, 0.173f, 0.136f, 1};
inline constexpr CrossSection wrd750Single{0.691f, 0.321f, 0.173f, 0.136f, 2};

inline Evaluated evaluate(const CrossSection& g) {
    return evaluateCrossSection({g.a, g.b, g.d, g.s, g.m});
}

// Resistivity of 1.7 micro-ohm-cm in ohm-inches, as the resistivity menu stores it.
inline const float copperRes = 1.7f * 1e-6f / 2.54f;
// Roughness of 32 micro-inches in inches, as the roughness menu stores it.
inline const float roughness32 = 32.0f * 1e-6f;

}  // namespace ridgecal::testing
