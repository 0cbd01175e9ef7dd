// Frequency analysis of one cross-section: the gap and ridge width are fixed,
// the frequency is stepped. In synthesis the gap is first synthesized for the
// desired impedance at the operating frequency.
#include "driver/exception_rows.h"
#include "driver/headings.h"
#include "driver/rows.h"
#include "driver/runs.h"
#include "driver/single_lines.h"
#include "driver/synthesis_step.h"
#include "driver/title_blocks.h"
#include "design/wrdcp.h"
#include "model/model.h"

namespace ridgecal {

namespace {

// The circular-polarization note of a single-ridge guide.
void printCpNote(RunContext& run) {
    if (run.rec.blk3.m != 1) run.report.lines(layout::cpNote(run.rec.blk2.icp));
}

// The table rows for the working cross-section. With `designFrequency`, the
// row at exactly that frequency shows the desired impedance w.zo in the
// column of the selected kind.
void frequencyRows(RunContext& run, const float* designFrequency) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    const Blk2& g = rec.blk2;
    const int m = rec.blk3.m;
    const Evaluated e = evaluateCrossSection({g.a, g.b, w.d, w.s, m});
    const float by01 = e.by01;
    const float lc10 = e.lc10;
    w.fc10 = e.fc10;
    rec.wrdpow = e.wrdpow;
    rec.wrdzo1 = e.wrdzo1;
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.f = rowValue(g.fmin, g.fstep, i);
        int ifa = 0;
        float pf = 0.0f, wg = 0.0f, wl = 0.0f, zpi = 0.0f, zpv = 0.0f, zvi = 0.0f;
        wrdfa(rec.wrdzo1, rec.wrdpow, w.f, ifa, lc10, pf, wg, wl, zpi, zpv, zvi);
        if (ifa == 1) {
            run.report.consoleOnly(layout::exceptionE2(w.f, wl, w.fc10));
            return;
        }
        wrdlos(rec.wrdlss, g.a, g.b, by01, w.d, w.f, lc10, rec.blk3.res, w.s, rec.blk4.sr);
        if (designFrequency != nullptr && w.f == *designFrequency) {
            impedanceOfKind(impedanceKind(rec.blk3.iz), zpi, zvi, zpv) = w.zo;
        }
        float x = 0.0f;
        wrdcp(g.a, g.b, w.d, w.f, g.icp, lc10, m, w.s, x);
        run.report.line(layout::rowR3(w.f, wl, wg, zpi, zvi, zpv, rec.wrdlss.ac, pf, x));
    });
}

void analysisRun(RunContext& run) {
    const DesignRecord& rec = run.rec;
    const WorkingValues& w = run.w;
    run.report.lines(layout::titleT3(rec.blk2.a, rec.blk3.res1, rec.blk2.b, rec.blk4.sr1, w.d, rec.blk2.iop, w.s));
    run.report.line(layout::cutoffLine(w.fc10, w.fc20));
    printCpNote(run);
    run.report.lines(layout::headingH3());
    frequencyRows(run, nullptr);
}

void synthesisRun(RunContext& run) {
    const DesignRecord& rec = run.rec;
    const WorkingValues& w = run.w;
    const int isyn = synthesizeTableGap(run);
    run.report.lines(layout::titleT7(rec.blk2.a, rec.blk3.res1, rec.blk2.b, rec.blk4.sr1, w.d, rec.blk2.iop, w.s));
    run.report.line(layout::desiredImpedanceLine(impedanceKind(rec.blk3.iz), w.zo, w.f));
    printCpNote(run);
    // The report file gets the heading only above a table.
    run.report.consoleOnly(layout::headingH3());
    if (isyn != synthesisFound) {
        run.report.consoleOnly(isyn == synthesisTargetTooLow ? layout::exceptionE3Low() : layout::exceptionE3());
        return;
    }
    run.report.fileOnly(layout::headingH3());
    const float fp = w.f;
    frequencyRows(run, &fp);
}

}  // namespace

void runFrequencyAnalysis(RunContext& run) {
    if (run.rec.blk2.ifunc == 2) {
        synthesisRun(run);
    } else {
        analysisRun(run);
    }
}

}  // namespace ridgecal
