#pragma once

#include "design/impedance_kind.h"
#include "model/design_record.h"

namespace ridgecal {

// Outcomes of the sensitivity routines in `ifa`.
inline constexpr int sensitivityComputed = 0;  // wrdsa holds the four sensitivities
inline constexpr int sensitivityInCutoff = 1;  // nominal guide cut off at f
inline constexpr int sensitivityNearCutoff = 2;  // a perturbed guide is cut off at f

// Relative sensitivities of the impedance of `kind` at f (GHz) to a, b, d, s,
// published in wrdsa; returns the nominal fc10 (GHz) and impedance z (ohms).
// a, b, d and s are perturbed during the call and restored bit-identical.
void impedanceSensitivity(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa,
                          float& a, float& b, float& d, float f, float& fc10, int& ifa, int m,
                          float& s, float& z);

void wrdpisen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zpi);
void wrdvisen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zvi);
void wrdpvsen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zpv);

}  // namespace ridgecal
