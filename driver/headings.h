// The table headings that stand between a title block and the rows.
// Frequencies in GHz.
#pragma once

#include "driver/layout_types.h"

namespace ridgecal::layout {

// Impedance analysis at infinite frequency.
Lines headingH1();
// Synthesis versus impedances: the label of the desired impedance's kind heads
// the third column, desired at f.
Lines headingH2(ImpedanceKind kind, float f);
// Frequency analysis, alone or after a synthesis.
Lines headingH3();
// Sensitivity versus frequency, for the impedance of `kind`.
Lines headingH4(ImpedanceKind kind);
// Impedance analysis at one operating frequency f.
Lines headingH5(float f);
// Sensitivity versus ridge widths at f, for the impedance of `kind`.
Lines headingH6(ImpedanceKind kind, float f);

}  // namespace ridgecal::layout
