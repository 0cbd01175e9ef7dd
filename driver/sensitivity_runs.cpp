// Sensitivity of the selected impedance to the four dimensions, versus
// frequency (fixed cross-section) or versus ridge width (fixed gap and
// frequency). In synthesis the gap is synthesized first: once for the
// frequency table, in every row of the width table.
#include "design/sensitivity.h"
#include "driver/exception_rows.h"
#include "driver/headings.h"
#include "driver/rows.h"
#include "driver/runs.h"
#include "driver/single_lines.h"
#include "driver/synthesis_step.h"
#include "driver/title_blocks.h"
#include "model/model.h"

namespace ridgecal {

namespace {

// Speed of light in inch·GHz as this table turns a cutoff frequency back into
// a cutoff wavelength.
constexpr float lightSpeedForCutoff = 11.80285f;

// The synthesized design: its frequency and desired impedance.
struct DesignPoint {
    float fp;   // design frequency, GHz
    float zop;  // desired impedance, ohms
};

// The rows of the sensitivity-versus-frequency table for the working cross-
// section. With `design`, the row at exactly the design frequency shows the
// desired impedance instead of the computed one.
void sensitivityFrequencyRows(RunContext& run, const DesignPoint* design) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    const ImpedanceKind kind = impedanceKind(rec.blk3.iz);
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.f = rowValue(rec.blk2.fmin, rec.blk2.fstep, i);
        int isen = sensitivityComputed;
        float z = 0.0f;
        impedanceSensitivity(kind, rec.wrdzo1, rec.wrdpow, rec.wrdsa, rec.blk2.a, rec.blk2.b, w.d, w.f, w.fc10,
                             isen, rec.blk3.m, w.s, z);
        // The cutoff decision of the row is the frequency analysis' own.
        const float lc10 = lightSpeedForCutoff / w.fc10;
        int ifa = 0;
        float pf = 0.0f, wg = 0.0f, wl = 0.0f, zpi = 0.0f, zpv = 0.0f, zvi = 0.0f;
        wrdfa(rec.wrdzo1, rec.wrdpow, w.f, ifa, lc10, pf, wg, wl, zpi, zpv, zvi);
        if (ifa == 1) {
            run.report.consoleOnly(layout::exceptionE4(w.f, w.fc10, wl));
            return;
        }
        if (isen == sensitivityNearCutoff) {
            run.report.consoleOnly(layout::exceptionE4Near(w.f, w.fc10, wl));
            return;
        }
        w.zo = (design != nullptr && w.f == design->fp) ? design->zop : impedanceOfKind(kind, zpi, zvi, zpv);
        const Wrdsa& sa = rec.wrdsa;
        run.report.line(layout::rowR4(w.f, w.fc10, wl, wg, w.zo, sa.szoa, sa.szob, sa.szod, sa.szos));
    });
}

// The row of the width table for the working gap and ridge width, showing
// w.zo; `computed` receives the impedance the sensitivity returns.
void widthRow(RunContext& run, float& computed) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    int ifa = sensitivityComputed;
    impedanceSensitivity(impedanceKind(rec.blk3.iz), rec.wrdzo1, rec.wrdpow, rec.wrdsa, rec.blk2.a, rec.blk2.b, w.d,
                         w.f, w.fc10, ifa, rec.blk3.m, w.s, computed);
    if (ifa == sensitivityInCutoff) {
        run.report.consoleOnly(layout::exceptionE8(w.fc10, w.d, w.s));
    } else if (ifa == sensitivityNearCutoff) {
        run.report.consoleOnly(layout::exceptionE8Near(w.fc10, w.d, w.s));
    } else {
        const Wrdsa& sa = rec.wrdsa;
        run.report.line(layout::rowR6(w.fc10, w.d, w.s, w.zo, sa.szoa, sa.szob, sa.szod, sa.szos));
    }
}

void frequencyAnalysisRun(RunContext& run) {
    const DesignRecord& rec = run.rec;
    const Blk2& g = rec.blk2;
    run.report.lines(layout::titleT4(g.a, rec.blk3.res1, g.b, rec.blk4.sr1, run.w.d, g.iop, rec.blk3.iop3, run.w.s));
    run.report.lines(layout::headingH4(impedanceKind(rec.blk3.iz)));
    sensitivityFrequencyRows(run, nullptr);
}

void frequencySynthesisRun(RunContext& run) {
    const DesignRecord& rec = run.rec;
    const Blk2& g = rec.blk2;
    const WorkingValues& w = run.w;
    const ImpedanceKind kind = impedanceKind(rec.blk3.iz);
    const int isyn = synthesizeTableGap(run);
    run.report.lines(layout::titleT8(g.a, rec.blk3.res1, g.b, rec.blk4.sr1, w.d, g.iop, rec.blk3.iop3, w.s));
    run.report.line(layout::desiredImpedanceLine(kind, w.zo, w.f));
    run.report.lines(layout::headingH4(kind));
    if (isyn != synthesisFound) {
        run.report.consoleOnly(isyn == synthesisTargetTooLow ? layout::exceptionE5Low() : layout::exceptionE5());
        return;
    }
    const DesignPoint design{w.f, w.zo};
    sensitivityFrequencyRows(run, &design);
}

// Title block and heading of the width table.
void widthsHead(RunContext& run, bool synthesis) {
    const DesignRecord& rec = run.rec;
    const Blk2& g = rec.blk2;
    const float res1 = rec.blk3.res1;
    const float sr1 = rec.blk4.sr1;
    run.report.lines(synthesis ? layout::titleT6(g.a, res1, g.b, sr1, g.iop, rec.blk3.iop3)
                               : layout::titleT5(g.a, res1, g.b, sr1, g.iop, rec.blk3.iop3));
    run.report.lines(layout::headingH6(impedanceKind(rec.blk3.iz), run.w.f));
}

void widthsAnalysisRun(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    widthsHead(run, false);
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.s = rowValue(rec.blk4.smin, rec.blk4.sstep, i);
        widthRow(run, w.zo);
    });
}

void widthsSynthesisRun(RunContext& run) {
    DesignRecord& rec = run.rec;
    WorkingValues& w = run.w;
    widthsHead(run, true);
    forEachRow(rec.blk3.l, [&](std::int64_t i) {
        w.s = rowValue(rec.blk4.smin, rec.blk4.sstep, i);
        const int isyn = synthesizeRowGap(run);
        if (isyn != synthesisFound) {
            run.report.consoleOnly(isyn == synthesisTargetTooLow ? layout::exceptionE7Low(w.s) : layout::exceptionE7(w.s));
            return;
        }
        // The row shows the desired impedance, not the one the sensitivity returns.
        float z = 0.0f;
        widthRow(run, z);
    });
}

}  // namespace

void runSensitivityVersusFrequency(RunContext& run) {
    if (run.rec.blk2.ifunc == 2) {
        frequencySynthesisRun(run);
    } else {
        frequencyAnalysisRun(run);
    }
}

void runSensitivityVersusWidths(RunContext& run) {
    if (run.rec.blk2.ifunc == 2) {
        widthsSynthesisRun(run);
    } else {
        widthsAnalysisRun(run);
    }
}

}  // namespace ridgecal
