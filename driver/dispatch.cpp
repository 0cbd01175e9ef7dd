/*
 * Each call hands the run context to exactly one run routine, chosen from the record's operation
 * codes.
 */
#include "driver/runs.h"

namespace ridgecal {

void performRun(RunContext& run) {
    const Blk2& g = run.rec.blk2;
    if (g.iop == 2) {
        runFrequencyAnalysis(run);
    } else if (g.iop == 3) {
        if (run.rec.blk3.iop3 == 2) {
            runSensitivityVersusWidths(run);
        } else {
            runSensitivityVersusFrequency(run);
        }
    } else if (g.ifunc == 2) {
        // This is reached only when iop is neither 2 nor 3, so ifunc = 2 selects synthesis only
        // outside frequency and sensitivity analysis.
        runSynthesisVersusImpedances(run);
    } else if (g.iop1 == 2) {
        runImpedanceAtOperatingFrequency(run);
    } else {
        runImpedanceAtInfiniteFrequency(run);
    }
}

}  // namespace ridgecal
