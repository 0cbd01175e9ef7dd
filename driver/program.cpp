// The main loop: dialog, report header, one run, closing lines and the
// next-operation menu, pass after pass, with the report file kept open from
// pass to pass and closed on every way out.
#include "driver/program.h"

#include <ostream>
#include <string>

#include "driver/report_frame.h"
#include "driver/runs.h"
#include "input/fatal_error.h"
#include "input/keyboard.h"
#include "input/wrdinput.h"
#include "text/control_escape.h"

namespace ridgecal {

namespace {

// Pass selectors of the next-operation menu.
constexpr int selectNewOption = 1;
constexpr int selectRecycle = 2;
constexpr int selectExit = 3;
constexpr int selectDefaultsFailed = -1;

// One pass after the dialog: header, run, closing lines. The report file has
// received everything of the pass when this returns.
void reportPass(DesignRecord& rec, std::ostream& console, ReportFile& reportFile, WorkingValues& w) {
    const bool storing = rec.blk3.istore == 1;
    Report report(console, storing ? &reportFile : nullptr);
    const layout::Lines header = layout::reportHeader(rec.blk1, rec.blk3.m);
    report.consoleOnly(header);
    if (storing) reportFile.use(rec.blk1.fn);
    report.fileOnly(header);

    RunContext run{rec, report, w};
    performRun(run);

    report.fileOnly(layout::ruleLine());
    report.consoleOnly(layout::ruleLine());
    if (storing) report.line(layout::storageLine(rec.blk1.fn));
    reportFile.flush();
}

void mainLoop(DesignRecord& rec, Keyboard& keyboard, const Environment& env, ReportFile& reportFile) {
    rec.blk3.isel = 0;
    while (rec.blk3.isel <= selectRecycle) {
        WorkingValues w;
        wrdinput(rec, keyboard, env, w.fc10, w.fc20);
        if (rec.blk3.isel == selectDefaultsFailed) return;
        w.d = rec.blk2.ddef;
        w.f = rec.blk2.fdef;
        w.s = rec.blk3.sdef;
        w.zo = rec.blk4.zodef;
        reportPass(rec, keyboard.out(), reportFile, w);

        for (const std::string& line : layout::nextOperationMenu()) keyboard.line(line);
        rec.blk3.isel = keyboard.selection(layout::nextOperationPrompt);
        if (rec.blk3.isel <= 0) rec.blk3.isel = selectExit;
    }
}

}  // namespace

int runProgram(std::istream& in, std::ostream& out, std::ostream& err, const Environment& env) {
    DesignRecord rec;
    Keyboard keyboard(in, out);
    ReportFile reportFile(env.folder);
    try {
        mainLoop(rec, keyboard, env, reportFile);
        reportFile.close();
        out.flush();
        return 0;
    } catch (const FatalError& error) {
        std::string message = error.what();
        try {
            reportFile.close();
        } catch (const FatalError& closing) {
            message += "; ";
            message += closing.what();
        }
        out.flush();
        // One line, whatever the entry or the file name it quotes holds.
        err << "ridgecal: " << text::escapedControls(message) << '\n';
        err.flush();
        return 1;
    }
}

}  // namespace ridgecal
