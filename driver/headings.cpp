/*
 * Builds the six table headings as fixed-column text. Each heading returns its lines in print
 * order, starting with an empty line and ending with a dashed rule, so the rows built in rows.cpp
 * line up under their column labels. Every line is composed left to right with text::Line, so a
 * label's column depends on every spacing and field width before it on that line. Changing one
 * label's length or gap therefore shifts all the labels after it. H2, H4 and H6 print the label of
 * the selected impedance kind through impedanceLabel, and H2, H5 and H6 also print the frequency f
 * inside the heading.
 */
#include "driver/headings.h"

#include <string>

#include "text/fortran_line.h"

namespace ridgecal::layout {

namespace {

using text::Line;

// Builds a rule of `length` dashes after `lead` columns. H1, H2 and H3 use 6 and 72, the same rule
// as ruleLine in report_frame.cpp. H4 uses 7 and 70, and H5 and H6 use 11 and 61 under their
// tables.
std::string rule(int lead, int length) { return Line().x(lead).run(length, '-'); }

}  // namespace

// Its labels follow rowR1's fields in order: S/A, S, LC10, FC10, FC20, the three impedances at
// infinite frequency, peak power and ridge power share.
Lines headingH1() {
    return {
        "",
        Line().x(8).t("Normal").x(31).t("Results at Infinite Frequency"),
        Line().x(8).t("-ized").x(2).t("Ridge").x(3).t("Bandwidth Results").x(3).run(33, '-'),
        Line().x(8).t("Ridge").x(2).t("Width").x(2).run(20, '-').x(3).t("Guide Impedances").x(4).t("Peak  Ridge"),
        Line().x(8).t("Width").x(4).t("S").x(5).t("LC10").x(3).t("FC10").x(3).t("FC20").x(2).t("Z(P,I)")
            .x(1).t("Z(V,I)").x(1).t("Z(P,V)").x(2).t("Power").x(1).t("Power"),
        Line().x(9).t("S/A").x(3).t("(In.)").x(3).t("(In.)").x(2).t("(GHz)").x(2).t("(GHz)").x(1).t("(Ohms)")
            .x(1).t("(Ohms)").x(1).t("(Ohms)").x(3).t("(kW)").x(2).t("(%)"),
        rule(6, 72),
    };
}

// Heads rowR2's columns. The third column holds the synthesized rows' desired impedance zo, headed
// by the kind's label and by f, so each run prints one frequency for the whole table.
Lines headingH2(ImpedanceKind kind, float f) {
    // The label part and the first line of the column part form one line.
    return {
        "",
        Line().x(22).t(impedanceLabel(kind)).x(3).t("Bandwidth").x(5).t("Results at Infinite Frequency"),
        Line().x(8).t("Ridge").x(2).t("Ridge").x(4).t("at").x(6).t("Results").x(4).run(33, '-'),
        Line().x(9).t("Gap").x(3).t("Width").x(1).f(f, 7, 3).x(1).run(13, '-').x(3).t("Guide Impedances")
            .x(4).t("Peak").x(2).t("Ridge"),
        Line().x(10).t("D").x(6).t("S").x(5).t("GHz").x(4).t("FC10").x(3).t("FC20").x(2).t("Z(P,I)")
            .x(1).t("Z(V,I)").x(1).t("Z(P,V)").x(2).t("Power").x(1).t("Power"),
        Line().x(8).t("(In.)").x(2).t("(In.)").x(2).t("(Ohms)").x(2).t("(GHz)").x(2).t("(GHz)").x(1).t("(Ohms)")
            .x(1).t("(Ohms)").x(1).t("(Ohms)").x(3).t("(kW)").x(2).t("(%)"),
        rule(6, 72),
    };
}

// Heads rowR3. The last column, Point of CP, stays empty in any row where rowR3 receives x not
// above zero. In a synthesis frequency run this heading goes to the console before the synthesis
// outcome, and to the file only when a table follows.
Lines headingH3() {
    return {
        "",
        Line().x(17).t("Wavelength").x(7).t("Guide Impedances"),
        Line().x(8).t("Fre-").x(3).run(15, '-').x(1).run(23, '-').x(3).t("Total").x(3).t("Peak").x(2).t("Point"),
        Line().x(7).t("quency").x(2).t("Free-Sp").x(2).t("Guide").x(3).t("Z(P,I)").x(2).t("Z(V,I)").x(2)
            .t("Z(P,V)").x(3).t("Loss").x(4).t("Power of CP"),
        Line().x(8).t("(GHz)").x(3).t("(In.)").x(3).t("(In.)").x(3).t("(Ohms)").x(2).t("(Ohms)").x(2).t("(Ohms)")
            .x(2).t("(dB/Ft)").x(2).t("(kW)").x(2).t("(In.)"),
        rule(6, 72),
    };
}

// The label is held as a std::string because it is joined with + to the title text, which a
// string_view alone does not support. The label also heads rowR4's impedance column.
Lines headingH4(ImpedanceKind kind) {
    const std::string label(impedanceLabel(kind));
    return {
        "",
        Line().x(50).t("Sensitivity of " + label + " to:"),
        Line().x(11).t("Frequency").x(7).t("Wavelength").x(11).run(29, '-'),
        Line().x(7).run(17, '-').x(1).run(15, '-').x(11).t("W/G").x(4).t("W/G").x(3).t("Ridge").x(2).t("Ridge"),
        Line().x(7).t("Analysis").x(3).t("Cutoff").x(1).t("Free-Sp").x(2).t("Guide").x(3).t(label).x(2).t("Width")
            .x(2).t("Height").x(2).t("Gap").x(3).t("Width"),
        Line().x(9).t("(GHz)").x(4).t("(GHz)").x(3).t("(In.)").x(3).t("(In.)").x(3).t("(Ohms)").x(4).t("A").x(6)
            .t("B").x(6).t("D").x(6).t("S"),
        rule(7, 70),
    };
}

// Heads rowR5, the impedance table at the one operating frequency, which
// runImpedanceAtOperatingFrequency passes in as w.f.
Lines headingH5(float f) {
    return {
        "",
        Line().x(32).t("Ridge Waveguide Data at ").f(f, 6, 2).t(" GHz:"),
        rule(26, 46),
        Line().x(12).t("Ridge").x(2).t("Ridge").x(2).t("Guide").x(6).t("Guide Impedances"),
        Line().x(13).t("Gap").x(3).t("Width").x(2).t("Wave-").x(3).run(22, '-').x(3).t("Total").x(3).t("Peak"),
        Line().x(14).t("D").x(6).t("S").x(4).t("length").x(2).t("Z(P,I)").x(2).t("Z(V,I)").x(2).t("Z(P,V)")
            .x(3).t("Loss").x(4).t("Power"),
        Line().x(12).t("(In.)").x(2).t("(In.)").x(2).t("(In.)").x(3).t("(Ohms)").x(2).t("(Ohms)").x(2)
            .t("(Ohms)").x(2).t("(dB/Ft)").x(2).t("(kW)"),
        rule(11, 61),
    };
}

// The label stays a string_view here because it is only handed to t, never concatenated. f appears
// both in the title and over rowR6's impedance column.
Lines headingH6(ImpedanceKind kind, float f) {
    const std::string_view label = impedanceLabel(kind);
    return {
        "",
        Line().x(50).t("Sensitivity of"),
        Line().x(36).t(label).x(2).t(label).t(" at ").f(f, 7, 3).t(" GHz to :"),
        Line().x(22).t("Ridge").x(2).t("Ridge").x(4).t("at").x(3).run(29, '-'),
        Line().x(13).t("Cutoff").x(4).t("Gap").x(3).t("Width").x(1).f(f, 7, 3).x(3).t("W/G").x(4).t("W/G").x(3)
            .t("Ridge").x(2).t("Ridge"),
        Line().x(12).t("Frequency").x(3).t("D").x(6).t("S").x(5).t("GHz").x(4).t("Width").x(2).t("Height").x(2)
            .t("Gap").x(3).t("Width"),
        Line().x(14).t("(GHz)").x(3).t("(In.)").x(2).t("(In.)").x(2).t("(Ohms)").x(4).t("A").x(6).t("B").x(6)
            .t("D").x(6).t("S"),
        rule(11, 61),
    };
}

}  // namespace ridgecal::layout
