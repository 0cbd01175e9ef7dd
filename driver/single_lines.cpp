/*
 * Builds the single report lines that sit between a title block and its heading: desired
 * impedance, TE10 and TE20 cutoffs, and the circular-polarization note.
 */
#include "driver/single_lines.h"

#include "text/fortran_line.h"

namespace ridgecal::layout {

using text::Line;

std::string desiredImpedanceLine(ImpedanceKind kind, float zo, float f) {
    return Line().x(9).t(impedanceLabel(kind)).t("= ").f(zo, 9, 4).t(" Ohms at ").f(f, 7, 3).t(" GHz");
}

std::string cutoffLine(float fc10, float fc20) {
    return Line().x(10).t("FC10 =").f(fc10, 6, 3).t(" GHz").x(32).t("FC20 =").f(fc20, 6, 3).t(" GHz");
}

Lines cpNote(int icp) {
    // Any icp other than 0 gives the with-ridge text, not only 1.
    const char* wall = icp == 0 ? "Circular polarization points are on broadwall without ridge."
                                : "Circular polarization points are on broadwall with ridge.";
    return {"", Line().x(10).t(wall)};
}

}  // namespace ridgecal::layout
