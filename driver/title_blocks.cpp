#include "driver/title_blocks.h"

#include <string>
#include <string_view>

#include "text/fortran_line.h"

namespace ridgecal::layout {

namespace {

using text::Line;

// Line 1: the width, the run's name and the resistivity.
std::string widthLine(float a, int toName, std::string_view name, int toRes, float res1) {
    return Line().x(7).t("Width,A =").f(a, 7, 4).inch().x(toName).t(name).x(toRes).t("RES =").f(res1, 7, 3);
}

// Line 2: the height, the underline of the run's name and the roughness.
std::string heightLine(float b, int toRule, int ruleLength, int toRoughness, float sr1, std::string_view micro) {
    return Line()
        .x(6).t("Height,B =").f(b, 7, 4).inch()
        .x(toRule).run(ruleLength, '=')
        .x(toRoughness).t("Roughness =").f(sr1, 7, 3).t(micro).inch();
}

// Start of line 3: the ridge gap.
Line gapPart(float d) { return Line().x(9).t("Gap,D =").f(d, 7, 4).inch(); }

// Prints (OPTION iop) with the number in a one-digit field, and returns the same Line so that
// ridge can append to it.
Line& option(Line& line, int iop) { return line.t("(OPTION ").i(iop, 1).t(")"); }
Line& option(Line& line, int iop, int sub) { return line.t("(OPTION ").i(iop, 1).t(".").i(sub, 1).t(")"); }
Line& ridge(Line& line, int lead, float s) { return line.x(lead).t("Ridge,S =").f(s, 7, 4).inch(); }

// The third line of a block with no gap: the option tag alone, after 34 columns.
std::string optionOnly(int iop, int sub) {
    Line line;
    return option(line.x(34), iop, sub);
}

// Lines 1 and 2 shared by the impedance analysis blocks.
Lines impedanceAnalysisHead(float a, float res1, float b, float sr1) {
    return {widthLine(a, 7, "Impedance Analysis", 10, res1), heightLine(b, 6, 20, 3, sr1, "micro")};
}

// Lines 1 and 2 shared by the synthesis blocks.
Lines synthesisHead(float a, float res1, float b, float sr1) {
    return {widthLine(a, 6, "Ridge Gap Synthesis", 10, res1), heightLine(b, 5, 21, 3, sr1, "micro")};
}

}  // namespace

Lines titleT1(float a, float res1, float b, float sr1, float d, int iop, int iop1) {
    Lines lines = impedanceAnalysisHead(a, res1, b, sr1);
    Line gap = gapPart(d);
    lines.push_back(option(gap.x(10), iop, iop1));
    return lines;
}

Lines titleT2(float a, float res1, float b, float sr1, int iop, int iop1) {
    Lines lines = impedanceAnalysisHead(a, res1, b, sr1);
    lines.push_back(optionOnly(iop, iop1));
    return lines;
}

Lines titleT3(float a, float res1, float b, float sr1, float d, int iop, float s) {
    Line gap = gapPart(d);
    return {widthLine(a, 7, "Frequency Analysis", 10, res1), heightLine(b, 6, 20, 3, sr1, " micro"),
            ridge(option(gap.x(11), iop), 10, s)};
}

Lines titleT4(float a, float res1, float b, float sr1, float d, int iop, int iop3, float s) {
    Line gap = gapPart(d);
    return {widthLine(a, 6, "Sensitivity Analysis", 11, res1), heightLine(b, 5, 22, 4, sr1, "micro"),
            ridge(option(gap.x(10), iop, iop3), 11, s)};
}

Lines titleT5(float a, float res1, float b, float sr1, int iop, int iop3) {
    return {widthLine(a, 6, "Sensitivity Analysis", 9, res1), heightLine(b, 5, 22, 2, sr1, "micro"),
            optionOnly(iop, iop3)};
}

Lines titleT6(float a, float res1, float b, float sr1, int iop, int subOption) {
    Lines lines = synthesisHead(a, res1, b, sr1);
    lines.push_back(optionOnly(iop, subOption));
    return lines;
}

Lines titleT7(float a, float res1, float b, float sr1, float d, int iop, float s) {
    Lines lines = synthesisHead(a, res1, b, sr1);
    Line gap = gapPart(d);
    lines.push_back(ridge(option(gap.x(10), iop), 11, s));
    return lines;
}

Lines titleT8(float a, float res1, float b, float sr1, float d, int iop, int iop3, float s) {
    Lines lines = synthesisHead(a, res1, b, sr1);
    Line gap = gapPart(d);
    lines.push_back(ridge(option(gap.x(10), iop, iop3), 9, s));
    return lines;
}

}  // namespace ridgecal::layout
