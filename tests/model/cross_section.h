// One cross-section taken through the model in the order every caller uses:
// wrdfc, then wrdpwr and wrdzo.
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

struct Evaluated {
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    Wrdpow wrdpow;
    Wrdzo1 wrdzo1;
};

inline Evaluated evaluate(const CrossSection& g) {
    Evaluated e;
    wrdfc(g.a, g.b, e.by01, g.d, e.fc10, e.lc10, g.m, g.s);
    wrdpwr(e.wrdpow, g.a, g.b, e.by01, g.d, e.lc10, g.s);
    wrdzo(e.wrdzo1, e.wrdpow, g.a, g.b, e.by01, g.d, e.lc10, g.s);
    return e;
}

// Resistivity of 1.7 micro-ohm-cm in ohm-inches, as the resistivity menu stores it.
inline const float copperRes = 1.7f * 1e-6f / 2.54f;
// Roughness of 32 micro-inches in inches, as the roughness menu stores it.
inline const float roughness32 = 32.0f * 1e-6f;

}  // namespace ridgecal::testing
