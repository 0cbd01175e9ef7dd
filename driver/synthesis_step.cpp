/*
 * Runs the gap synthesis on the run's record and working values, which writes the found gap into
 * w.d.
 */
#include "driver/synthesis_step.h"

namespace ridgecal {

int synthesizeRowGap(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    int isyn = synthesisFound;
    synthesizeGap(impedanceKind(rec.blk3.iz), rec.wrdzo1, rec.wrdpow, rec.blk2.a, rec.blk2.b, w.d, w.f, isyn,
                  rec.blk3.m, w.s, w.zo);
    return isyn;
}

int synthesizeTableGap(RunContext& run) {
    const int isyn = synthesizeRowGap(run);
    // Only the table variant overwrites w.d on failure, so its title block shows asterisks.
    if (isyn != synthesisFound) run.w.d = gapNotFound;
    return isyn;
}

}  // namespace ridgecal
