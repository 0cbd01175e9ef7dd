/*
 * Runs one pass of the input dialog. wrdinput resets the pass's choices, loads the defaults file
 * and stamps the date on a first pass, and shows the banner and function menu unless a new option
 * is asked for. It then reads the option menus and hands the dimensional and range steps to
 * analysisSteps or synthesisSteps, which pick them by option and sub-option; the storage question
 * ends the pass.
 */
#include "input/wrdinput.h"

#include "input/data_steps.h"
#include "input/defaults_file.h"
#include "input/dialog_menus.h"
#include "input/material_menus.h"

namespace ridgecal {

namespace {

// The date stamp of the run, taken once on the first pass.
void stampDate(Blk1& blk1, const Environment& env) {
    // An Environment without a clock reads the system clock.
    const DateStamp now = env.clock ? env.clock() : localNow();
    blk1.imon = now.month;
    blk1.iday = now.day;
    blk1.iyr = now.year;
    blk1.ihr = now.hour;
    blk1.imin = now.minute;
    blk1.isec = now.second;
}

void analysisSteps(DesignRecord& rec, Keyboard& keyboard, float& fc10, float& fc20) {
    dimensionsStep(rec, keyboard);
    if (rec.blk2.iop == 2) {
        materialStep(rec, keyboard);
        ridgeWidthStep(rec, keyboard);
        polarizationQuestion(rec, keyboard);
        frequencyRangeStep(rec, keyboard, fc10, fc20);
    } else if (rec.blk2.iop == 3 && rec.blk3.iop3 == 1) {
        ridgeWidthStep(rec, keyboard);
        printSensitivityHeading(keyboard);
        frequencyRangeStep(rec, keyboard, fc10, fc20);
        impedanceTypeMenu(rec, keyboard);
    } else if (rec.blk2.iop == 3) {
        widthRangeStep(rec, keyboard);
        sensitivityFrequencyStep(rec, keyboard);
        impedanceTypeMenu(rec, keyboard);
    } else if (rec.blk2.iop1 == 2) {
        materialStep(rec, keyboard);
        widthRangeStep(rec, keyboard);
        analysisFrequencyStep(rec, keyboard);
    } else {
        widthRangeStep(rec, keyboard);
    }
}

void synthesisSteps(DesignRecord& rec, Keyboard& keyboard, float& fc10, float& fc20) {
    dimensionsStep(rec, keyboard);
    if (rec.blk2.iop == 2) {
        materialStep(rec, keyboard);
        ridgeWidthStep(rec, keyboard);
        polarizationQuestion(rec, keyboard);
        frequencyRangeStep(rec, keyboard, fc10, fc20);
        impedanceLevelStep(rec, keyboard);
    } else if (rec.blk2.iop == 3 && rec.blk3.iop3 == 1) {
        ridgeWidthStep(rec, keyboard);
        printSensitivityHeading(keyboard);
        frequencyRangeStep(rec, keyboard, fc10, fc20);
        impedanceLevelStep(rec, keyboard);
    } else if (rec.blk2.iop == 3 || rec.blk2.iop1 == 2) {
        widthRangeStep(rec, keyboard);
        impedanceLevelStep(rec, keyboard);
    } else {
        ridgeWidthStep(rec, keyboard);
        impedanceRangeStep(rec, keyboard);
    }
    // Every synthesis pass ends with the impedance choice; analysis asks for it only on option 3.
    impedanceTypeMenu(rec, keyboard);
}

}  // namespace

void wrdinput(DesignRecord& rec, Keyboard& keyboard, const Environment& env, float& fc10,
              float& fc20) {
    Blk2& blk2 = rec.blk2;
    Blk3& blk3 = rec.blk3;
    // Sub-options keep 1 unless this pass asks for them, so an earlier pass's choice cannot steer
    // the step branches; the cutoffs stay 0 unless a frequency range is read.
    blk2.iop = 1;
    blk2.iop1 = 1;
    blk3.iop3 = 1;
    blk3.l = 0;
    fc10 = 0.0f;
    fc20 = 0.0f;

    // isel 1 keeps the function chosen before; isel 2 asks for it again without reloading the
    // defaults or restamping the date.
    if (blk3.isel != 1) {
        blk2.ifunc = 1;
        if (blk3.isel != 2) {
            if (!loadDefaultsFile(env.folder, rec, keyboard.out())) {
                // A failed load ends the pass before any prompt, with the choices already reset.
                blk3.isel = -1;
                return;
            }
            stampDate(rec.blk1, env);
        }
        printBanner(rec.blk1, keyboard);
        printIntroduction(keyboard);
        blk2.ifunc = functionMenu(keyboard);
    }

    blk2.iop = optionMenu(blk2.ifunc, keyboard);
    if (blk2.iop == 1) blk2.iop1 = optionOneMenu(blk2.ifunc, keyboard);
    if (blk2.iop == 3) blk3.iop3 = optionThreeMenu(blk2.ifunc, keyboard);

    if (blk2.ifunc == 2) {
        synthesisSteps(rec, keyboard, fc10, fc20);
    } else {
        analysisSteps(rec, keyboard, fc10, fc20);
    }
    storageQuestion(rec, keyboard, env.folder);
}

}  // namespace ridgecal
