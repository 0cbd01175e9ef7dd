// Ridge gap synthesis versus impedances: each row synthesizes the gap for a
// desired impedance at the operating frequency, from a range of impedance
// levels (method 1) or for a range of ridge widths at one level (method 2).
#include "driver/exception_rows.h"
#include "driver/headings.h"
#include "driver/rows.h"
#include "driver/runs.h"
#include "driver/synthesis_step.h"
#include "driver/title_blocks.h"
#include "model/model.h"

namespace ridgecal {

void runSynthesisVersusImpedances(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    const Blk2& g = rec.blk2;
    const bool widthRange = g.iop1 == 2;
    run.report.lines(layout::titleT6(g.a, rec.blk3.res1, g.b, rec.blk4.sr1, g.iop, g.iop1));
    run.report.lines(layout::headingH2(impedanceKind(rec.blk3.iz), w.f));
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        if (widthRange) {
            w.s = rowValue(rec.blk4.smin, rec.blk4.sstep, i);
        } else {
            w.zo = rowValue(rec.blk4.zmin, rec.blk4.zstep, i);
        }
        const int isyn = synthesizeRowGap(run);
        if (isyn != synthesisFound) {
            run.report.consoleOnly(isyn == synthesisTargetTooLow ? layout::exceptionE1Low(w.s) : layout::exceptionE1(w.s));
            return;
        }
        const Evaluated e = evaluateCrossSection({g.a, g.b, w.d, w.s, rec.blk3.m});
        w.fc10 = e.fc10;
        float lc20 = 0.0f;
        wrdmode(g.a, g.b, w.d, w.fc20, e.lc10, lc20, rec.blk3.m, w.s);
        if (w.d == g.b) {
            // The synthesis returned the empty guide without evaluating it:
            // the power and impedances shown must be this guide's.
            rec.wrdpow = e.wrdpow;
            rec.wrdzo1 = e.wrdzo1;
        }
        run.report.line(layout::rowR2(w.d, w.s, w.zo, w.fc10, w.fc20, rec.wrdzo1.zpioo, rec.wrdzo1.zvioo,
                                      rec.wrdzo1.zpvoo, rec.wrdpow.ptot, rec.wrdpow.pcpr));
    });
}

}  // namespace ridgecal
