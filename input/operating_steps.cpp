/*
 * Prompts for the operating frequency and impedance level a pass works at, and for which guide
 * impedance it reports. Every frequency prompt stores its answer in blk2.fdef and falls back to
 * blk4.fdefdef on a blank or non-positive entry; impedanceFrequencyStep also returns it so that
 * the following prompts can quote it.
 */
#include "input/data_steps.h"
#include "input/keyboard.h"
#include "input/value_prompt.h"
#include "text/fortran_line.h"

namespace ridgecal {

using text::Line;

void analysisFrequencyStep(DesignRecord& rec, Keyboard& keyboard) {
    keyboard.line("");
    rec.blk2.fdef = valueOrFallback(
        keyboard, Line().x(6).t("Enter Operating FREQUENCY for Impedance ").t("Analysis, GHz = ").str(),
        rec.blk4.fdefdef);
}

void sensitivityFrequencyStep(DesignRecord& rec, Keyboard& keyboard) {
    keyboard.line("");
    rec.blk2.fdef = valueOrFallback(
        keyboard, Line().x(6).t("Enter Operating FREQUENCY for Sensitivity Analysis, GHz = ").str(),
        rec.blk4.fdefdef);
}

float impedanceFrequencyStep(DesignRecord& rec, Keyboard& keyboard) {
    keyboard.line("");
    keyboard.line(Line().x(6).t("Enter Operating FREQUENCY where IMPEDANCE level exists:").str());
    const float f = valueOrFallback(keyboard, Line().x(11).t("-Operating Frequency, GHz     = ").str(),
                                    rec.blk4.fdefdef);
    rec.blk2.fdef = f;
    return f;
}

void impedanceLevelStep(DesignRecord& rec, Keyboard& keyboard) {
    Blk4& blk4 = rec.blk4;
    // The frequency is read before the impedance because the impedance prompt quotes it.
    const float f = impedanceFrequencyStep(rec, keyboard);
    blk4.zodef = valueOrFallback(
        keyboard, Line().x(11).t("-Impedance at ").f(f, 6, 2).t(" GHz,Ohms = ").str(), blk4.zodefdef);
}

void impedanceTypeMenu(DesignRecord& rec, Keyboard& keyboard) {
    keyboard.line("");
    if (rec.blk2.iop == 3) {
        keyboard.line(Line().x(6).t("Select Guide IMPEDANCE for Sensitivity Analysis:").str());
    } else {
        keyboard.line(Line().x(6).t("Select Guide IMPEDANCE for Synthesis:").str());
    }
    keyboard.line(Line().x(10).t("*1 =   Power-Current Impedance: Z(P,I)").str());
    keyboard.line(Line().x(11).t("2 = Voltage-Current Impedance: Z(V,I)").str());
    keyboard.line(Line().x(11).t("3 =   Power-Voltage Impedance: Z(P,V)").str());
    const int k = keyboard.selection(Line().x(6).t("Guide IMPEDANCE selected = ").str());
    // A blank or non-positive entry takes the defaults file's izdef, which may differ from the
    // asterisked 1; only an entry above 3 selects 1. For example 2.4 reads as 2, Z(V,I), and 0.4
    // reads as 0, izdef.
    if (k <= 0) {
        rec.blk3.iz = rec.blk6.izdef;
    } else if (k <= 3) {
        rec.blk3.iz = k;
    } else {
        rec.blk3.iz = 1;
    }
}

}  // namespace ridgecal
