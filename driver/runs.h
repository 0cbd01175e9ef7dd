// The runs of the program, one per pass, chosen by function and options.
#pragma once

#include "driver/run_context.h"

namespace ridgecal {

// Impedance versus ridge widths at infinite frequency.
void runImpedanceAtInfiniteFrequency(RunContext& run);
// Impedance versus ridge widths at one operating frequency.
void runImpedanceAtOperatingFrequency(RunContext& run);
// Frequency analysis; in synthesis preceded by one gap synthesis.
void runFrequencyAnalysis(RunContext& run);
// Sensitivity versus frequency; in synthesis preceded by one gap synthesis.
void runSensitivityVersusFrequency(RunContext& run);
// Sensitivity versus ridge widths; in synthesis each row synthesizes its gap.
void runSensitivityVersusWidths(RunContext& run);
// Ridge gap synthesis versus impedance levels (method 1) or ridge widths (method 2).
void runSynthesisVersusImpedances(RunContext& run);

// The run that the record's function and options select.
void performRun(RunContext& run);

}  // namespace ridgecal
