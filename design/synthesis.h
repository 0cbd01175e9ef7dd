#pragma once

#include <cmath>

#include "design/impedance_kind.h"
#include "model/design_record.h"

namespace ridgecal {

// Outcomes of the gap synthesis in `isyn`.
inline constexpr int synthesisFound = 0;        // d holds the synthesized gap
inline constexpr int synthesisNeedsGapAboveHeight = 1;  // target above the empty guide's impedance
inline constexpr int synthesisTargetTooLow = 2; // no positive gap reaches the target; d = b

// Acceptance band of the synthesis, relative to the desired impedance (1 %):
// a gap reported as found gives an impedance within it.
inline constexpr float synthesisToleranceShare = 0.01f;

// Whether the impedance z (ohms) lies within the acceptance band of zd, as
// the search tests it.
inline bool withinSynthesisBand(float z, float zd) {
    return std::fabs(z - zd) < synthesisToleranceShare * zd;
}

// Ridge gap d (inches) that gives the desired impedance `zd` (ohms) of `kind`
// at f (GHz), for fixed a, b, s (inches) and ridge type m.
void synthesizeGap(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d,
                   float f, int& isyn, int m, float s, float zd);

// The three named members of the family.
void wrdpiab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zpid);
void wrdviab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zvid);
void wrdpvab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zpvd);

}  // namespace ridgecal
