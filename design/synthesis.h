#pragma once

#include "design/impedance_kind.h"
#include "model/design_record.h"

namespace ridgecal {

// Outcomes of the gap synthesis in `isyn`.
inline constexpr int synthesisFound = 0;        // d holds the synthesized gap
inline constexpr int synthesisNeedsGapAboveHeight = 1;  // target above the empty guide's impedance
inline constexpr int synthesisTargetTooLow = 2; // no positive gap reaches the target; d = b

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
