// Impedance analysis versus ridge widths, at infinite frequency and at one
// operating frequency: the gap is fixed, the ridge width is stepped.
#include "driver/exception_rows.h"
#include "driver/headings.h"
#include "driver/rows.h"
#include "driver/runs.h"
#include "driver/title_blocks.h"
#include "model/model.h"

namespace ridgecal {

// Steps the ridge width from smin by sstep over l+1 rows, so l = 4 gives five rows. Each row
// overwrites rec.wrdpow, rec.wrdzo1, w.s and w.fc10, so after the run they hold the last row's
// values.
void runImpedanceAtInfiniteFrequency(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    const Blk2& g = rec.blk2;
    run.report.lines(layout::titleT1(g.a, rec.blk3.res1, g.b, rec.blk4.sr1, w.d, g.iop, g.iop1));
    run.report.lines(layout::headingH1());
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.s = rowValue(rec.blk4.smin, rec.blk4.sstep, i);
        const Evaluated e = evaluateCrossSection({g.a, g.b, w.d, w.s, rec.blk3.m});
        const float lc10 = e.lc10;
        w.fc10 = e.fc10;
        rec.wrdpow = e.wrdpow;
        rec.wrdzo1 = e.wrdzo1;
        float lc20 = 0.0f;
        wrdmode(g.a, g.b, w.d, w.fc20, lc10, lc20, rec.blk3.m, w.s);
        // Normalized width for the first column; for example s = 0.3 in a = 1.2 gives 0.25.
        const float sa = w.s / g.a;
        run.report.line(layout::rowR1(sa, w.s, lc10, w.fc10, w.fc20, rec.wrdzo1.zpioo, rec.wrdzo1.zvioo,
                                      rec.wrdzo1.zpvoo, rec.wrdpow.ptot, rec.wrdpow.pcpr));
    });
}

// Unlike the infinite-frequency run, a row whose guide is cut off at w.f goes to the console only
// and is left out of the table and the report file.
void runImpedanceAtOperatingFrequency(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    const Blk2& g = rec.blk2;
    run.report.lines(layout::titleT2(g.a, rec.blk3.res1, g.b, rec.blk4.sr1, g.iop, g.iop1));
    run.report.lines(layout::headingH5(w.f));
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.s = rowValue(rec.blk4.smin, rec.blk4.sstep, i);
        const Evaluated e = evaluateCrossSection({g.a, g.b, w.d, w.s, rec.blk3.m});
        const float by01 = e.by01;
        const float lc10 = e.lc10;
        w.fc10 = e.fc10;
        if (w.fc10 >= w.f) {  // cut off at the operating frequency, equality included
            run.report.consoleOnly(layout::exceptionE6(w.d, w.s, w.fc10));
            return;
        }
        // Stored only after the cutoff check, so a cut-off row leaves the previous row's results
        // in the record.
        rec.wrdpow = e.wrdpow;
        rec.wrdzo1 = e.wrdzo1;
        // Fills rec.wrdlss for this gap, width and frequency; the row prints its ac field as the
        // total loss.
        wrdlos(rec.wrdlss, g.a, g.b, by01, w.d, w.f, lc10, rec.blk3.res, w.s, rec.blk4.sr);
        int ifa = 0;
        float pf = 0.0f, wg = 0.0f, wl = 0.0f, zpi = 0.0f, zpv = 0.0f, zvi = 0.0f;
        wrdfa(rec.wrdzo1, rec.wrdpow, w.f, ifa, lc10, pf, wg, wl, zpi, zpv, zvi);
        run.report.line(layout::rowR5(w.d, w.s, wg, zpi, zvi, zpv, rec.wrdlss.ac, pf));
    });
}

}  // namespace ridgecal
