/*
 * Reads the swept range of a pass (frequency, ridge width or impedance), each as start, stop and
 * step with defaults-file fallbacks. The stop only bounds the step count and is not stored.
 * boundedRange may replace the step, and each step writes the count to blk3.l, so the last range
 * read in a pass sets it.
 */
#include "input/data_steps.h"
#include "input/keyboard.h"
#include "input/step_count.h"
#include "input/value_prompt.h"
#include "model/wrdfc.h"
#include "model/wrdmode.h"
#include "text/fortran_line.h"

namespace ridgecal {

using text::Line;

void frequencyRangeStep(DesignRecord& rec, Keyboard& keyboard, float& fc10, float& fc20) {
    Blk2& blk2 = rec.blk2;
    const Blk3& blk3 = rec.blk3;
    const Blk6& blk6 = rec.blk6;
    float by01 = 0.0f;
    float lc10 = 0.0f;
    float lc20 = 0.0f;
    // wrdfc must run first: it fills lc10, which wrdmode reads to find fc20; by01 and lc20 are not
    // kept.
    wrdfc(blk2.a, blk2.b, by01, blk2.ddef, fc10, lc10, blk3.m, blk3.sdef);
    wrdmode(blk2.a, blk2.b, blk2.ddef, fc20, lc10, lc20, blk3.m, blk3.sdef);
    keyboard.line(Line().x(11).t("-Waveguide`s Cut-off Frequency = ").f(fc10, 7, 4).t(" GHz").str());

    blk2.fmin = valueOrFallback(keyboard, Line().x(11).t("-Analysis Start Frequency, GHz = ").str(),
                                blk6.fmindef);
    float fmax = valueOrFallback(keyboard, Line().x(11).t("-Analysis Stop  Frequency, GHz = ").str(),
                                 blk6.fmaxdef);
    // A stop below the start is raised to it, leaving a single-row range: with step 0.5 the count
    // is the integer part of 0.0001 / 0.5, which is 0.
    if (blk2.fmin > fmax) fmax = blk2.fmin;
    blk2.fstep = valueOrFallback(keyboard, Line().x(11).t("-Analysis Step  Frequency, GHz = ").str(),
                                 blk6.fstepdef);
    const SweptRange range = boundedRange(blk2.fmin, fmax, blk2.fstep, blk6.fstepdef);
    blk2.fstep = range.step;
    rec.blk3.l = range.steps;
}

void widthRangeStep(DesignRecord& rec, Keyboard& keyboard) {
    Blk4& blk4 = rec.blk4;
    const Blk5& blk5 = rec.blk5;
    const float a = rec.blk2.a;
    blk4.smin = valueOrFallback(keyboard, Line().x(11).t("-Minimum Ridge Width(Smin), Inches = ").str(),
                                blk5.smindef);
    // The clamps against A come first, then smax is raised to smin. With A = 1, smin 1.5 becomes
    // 0.1 and smax 2 becomes 0.5; smin 0.8 with smax 0.6 makes smax 0.8.
    if (blk4.smin > a) blk4.smin = a / 10.0f;
    float smax = valueOrFallback(keyboard, Line().x(11).t("-Maximum Ridge Width(Smax), Inches = ").str(),
                                 blk5.smaxdef);
    if (smax > a) smax = a / 2.0f;
    if (blk4.smin > smax) smax = blk4.smin;
    blk4.sstep = valueOrFallback(keyboard, Line().x(11).t("-Width Step Size   (Sstep), Inches = ").str(),
                                 blk5.sstepdef);
    const SweptRange range = boundedRange(blk4.smin, smax, blk4.sstep, blk5.sstepdef);
    blk4.sstep = range.step;
    rec.blk3.l = range.steps;
}

void impedanceRangeStep(DesignRecord& rec, Keyboard& keyboard) {
    Blk4& blk4 = rec.blk4;
    const Blk6& blk6 = rec.blk6;
    // Sets blk2.fdef and gives the frequency that the three prompts below quote.
    const float f = impedanceFrequencyStep(rec, keyboard);
    blk4.zmin = valueOrFallback(
        keyboard, Line().x(11).t("-Minimum Impedance at ").f(f, 6, 2).t("GHz,Ohms = ").str(), blk6.zmindef);
    float zmax = valueOrFallback(
        keyboard, Line().x(11).t("-Maximum Impedance at ").f(f, 6, 2).t("GHz,Ohms = ").str(), blk6.zmaxdef);
    if (blk4.zmin > zmax) zmax = blk4.zmin;
    blk4.zstep = valueOrFallback(
        keyboard, Line().x(11).t("-Imped. Step Size  at ").f(f, 6, 2).t("GHz,Ohms = ").str(), blk6.zstepdef);
    const SweptRange range = boundedRange(blk4.zmin, zmax, blk4.zstep, blk6.zstepdef);
    blk4.zstep = range.step;
    rec.blk3.l = range.steps;
}

}  // namespace ridgecal
