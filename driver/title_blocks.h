// The three-line title blocks that open every run: width, run name and
// resistivity; height, underline and roughness; gap, option and ridge width.
// Dimensions in inches, resistivity in micro-ohm-cm, roughness in micro-inches.
#pragma once

#include "driver/layout_types.h"

namespace ridgecal::layout {

// Impedance analysis at infinite frequency.
Lines titleT1(float a, float res1, float b, float sr1, float d, int iop, int iop1);
// Impedance analysis at one operating frequency.
Lines titleT2(float a, float res1, float b, float sr1, int iop, int iop1);
// Frequency analysis.
Lines titleT3(float a, float res1, float b, float sr1, float d, int iop, float s);
// Sensitivity analysis versus frequency.
Lines titleT4(float a, float res1, float b, float sr1, float d, int iop, int iop3, float s);
// Sensitivity analysis versus ridge widths.
Lines titleT5(float a, float res1, float b, float sr1, int iop, int iop3);
// Ridge gap synthesis versus impedances (sub-option iop1) and synthesis with
// sensitivity versus ridge widths (sub-option iop3).
Lines titleT6(float a, float res1, float b, float sr1, int iop, int subOption);
// Ridge gap synthesis with frequency analysis.
Lines titleT7(float a, float res1, float b, float sr1, float d, int iop, float s);
// Ridge gap synthesis with sensitivity analysis versus frequency.
Lines titleT8(float a, float res1, float b, float sr1, float d, int iop, int iop3, float s);

}  // namespace ridgecal::layout
