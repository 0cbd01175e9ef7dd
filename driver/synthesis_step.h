// The gap synthesis as the runs call it, for the working frequency, ridge
// width and desired impedance.
#pragma once

#include "design/synthesis.h"
#include "driver/run_context.h"

namespace ridgecal {

// The gap shown when the one synthesis of a table finds none: too wide for
// the title block's gap field, which then prints asterisks.
inline constexpr float gapNotFound = 1.0e8f;

// Synthesizes run.w.d for the record's impedance kind; returns isyn.
int synthesizeRowGap(RunContext& run);

// The one synthesis in front of a table: as synthesizeRowGap, and when no gap
// is found the working gap becomes gapNotFound.
int synthesizeTableGap(RunContext& run);

}  // namespace ridgecal
