/*
 * Reads the guide's dimensional data into the design record: ridge type, width A and height B, and
 * for analysis the ridge gap D, then the ridge width S and, for a single ridge, the wall on which
 * circular polarization is sought. dimensionsStep must run first, because ridgeWidthStep clamps S
 * against the A it stores and polarizationQuestion reads the ridge type it sets.
 */
#include "input/data_steps.h"
#include "input/keyboard.h"
#include "input/reference_tables.h"
#include "input/value_prompt.h"
#include "text/fortran_line.h"

namespace ridgecal {

using text::Line;

void dimensionsStep(DesignRecord& rec, Keyboard& keyboard) {
    Blk2& blk2 = rec.blk2;
    showSizeTable(keyboard);
    keyboard.line("");
    keyboard.line(Line().x(6).t("Please enter the following DIMENSIONAL DATA:").str());
    // Only 2 selects a single ridge; any other selection, a blank one included, gives 1 (double
    // ridge).
    const int ridges = keyboard.selection(Line().x(11).t("-Double(=1*) or Single(=2) Ridge   = ").str());
    rec.blk3.m = ridges == 2 ? 2 : 1;
    blk2.a = valueOrFallback(keyboard, Line().x(11).t("-Waveguide Width").x(7).t("(A), Inches = ").str(),
                             rec.blk5.adef);
    blk2.b = valueOrFallback(keyboard, Line().x(11).t("-Waveguide Height").x(6).t("(B), Inches = ").str(),
                             rec.blk5.bdef);
    // The gap is asked only for analysis; synthesis leaves ddef as it stands.
    if (blk2.ifunc == 1) {
        blk2.ddef = valueOrFallback(keyboard, Line().x(11).t("-Ridge Gap").x(13).t("(D), Inches = ").str(),
                                    rec.blk3.ddefdef);
        // a gap taller than the guide becomes a third of its height
        if (blk2.ddef > blk2.b) blk2.ddef = blk2.b / 3.0f;
    }
}

void ridgeWidthStep(DesignRecord& rec, Keyboard& keyboard) {
    Blk3& blk3 = rec.blk3;
    blk3.sdef = valueOrFallback(keyboard, Line().x(11).t("-Ridge Width").x(11).t("(S), Inches = ").str(),
                                rec.blk5.sdefdef);
    // a ridge wider than the guide becomes a quarter of its width
    if (blk3.sdef > rec.blk2.a) blk3.sdef = rec.blk2.a / 4.0f;
}

void polarizationQuestion(DesignRecord& rec, Keyboard& keyboard) {
    // Preset to 1 so that a double ridge, and any answer but 1, keep the wall with the ridge.
    rec.blk2.icp = 1;
    if (rec.blk3.m != 2) return;
    keyboard.line(Line().x(11).t("-Enter 1 to find C.P. on broadwall").str());
    keyboard.line(Line().x(11).t(" without ridge, enter 2 to find C.P.").str());
    const int wall = keyboard.selection(Line().x(11).t(" on broadwall with single ridge    : ").str());
    if (wall == 1) rec.blk2.icp = 0;
    keyboard.line("");
    keyboard.line(Line().x(6).t("Please enter Frequency range ").t("for IMPEDANCE ANALYSIS:").str());
}

}  // namespace ridgecal
