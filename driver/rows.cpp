/*
 * Formats one table row per call as fixed-width numeric fields. Each function matches the columns
 * of one heading in headings.cpp: R1 with H1 through R6 with H6. Fields are mostly one column
 * apart, each with its own width and decimal count. Widening or moving a field here therefore
 * needs the matching heading changed too, or the labels no longer sit over their numbers.
 */
#include "driver/rows.h"

#include "text/fortran_line.h"

namespace ridgecal::layout {

using text::Line;

std::string rowR1(float sa, float s, float lc10, float fc10, float fc20, float zpioo, float zvioo,
                  float zpvoo, float ptot, float pcpr) {
    return Line()
        .x(7).f(sa, 6, 4).x(1).f(s, 6, 4).x(1).f(lc10, 7, 4).x(1).f(fc10, 6, 3).x(1).f(fc20, 6, 3)
        .x(1).f(zpioo, 6, 2).x(1).f(zvioo, 6, 2).x(1).f(zpvoo, 6, 2).x(1).f(ptot, 6, 1).x(1).f(pcpr, 5, 1);
}

std::string rowR2(float d, float s, float zo, float fc10, float fc20, float zpioo, float zvioo,
                  float zpvoo, float ptot, float pcpr) {
    return Line()
        .x(7).f(d, 6, 4).x(1).f(s, 6, 4).x(1).f(zo, 7, 2).x(1).f(fc10, 6, 3).x(1).f(fc20, 6, 3)
        .x(1).f(zpioo, 6, 2).x(1).f(zvioo, 6, 2).x(1).f(zpvoo, 6, 2).x(1).f(ptot, 6, 1).x(1).f(pcpr, 5, 1);
}

std::string rowR3(float f, float wl, float wg, float zpi, float zvi, float zpv, float ac, float pf,
                  float x) {
    // Built step by step, unlike the other rows, because its last field is conditional.
    Line line;
    line.x(6).f(f, 8, 4).x(1).f(wl, 7, 4).x(1).f(wg, 7, 4).x(1).f(zpi, 7, 2).x(1).f(zvi, 7, 2)
        .x(1).f(zpv, 7, 2).x(2).f(ac, 6, 4).x(1).f(pf, 7, 2);
    // A positive x adds the circular-polarization field. Otherwise the line ends after the peak
    // power, leaving the Point of CP column blank rather than printing zero.
    if (x > 0.0f) line.x(1).f(x, 6, 4);
    return line;
}

std::string rowR4(float f, float fc10, float wl, float wg, float zo, float szoa, float szob,
                  float szod, float szos) {
    return Line()
        .x(7).f(f, 8, 4).x(1).f(fc10, 8, 4).x(1).f(wl, 7, 4).x(1).f(wg, 7, 4).x(1).f(zo, 7, 2)
        .x(1).f(szoa, 6, 3).x(1).f(szob, 6, 3).x(1).f(szod, 6, 3).x(1).f(szos, 6, 3);
}

// The loss ac gets five decimals in a seven-wide field here, where rowR3 gives it four in six.
std::string rowR5(float d, float s, float wg, float zpi, float zvi, float zpv, float ac, float pf) {
    return Line()
        .x(11).f(d, 6, 4).x(1).f(s, 6, 4).x(1).f(wg, 7, 4).x(1).f(zpi, 7, 2).x(1).f(zvi, 7, 2)
        .x(1).f(zpv, 7, 2).x(1).f(ac, 7, 5).x(1).f(pf, 7, 2);
}

std::string rowR6(float fc10, float d, float s, float zo, float szoa, float szob, float szod,
                  float szos) {
    return Line()
        .x(12).f(fc10, 8, 4).x(1).f(d, 6, 4).x(1).f(s, 6, 4).x(1).f(zo, 7, 2)
        .x(1).f(szoa, 6, 3).x(1).f(szob, 6, 3).x(1).f(szod, 6, 3).x(1).f(szos, 6, 3);
}

}  // namespace ridgecal::layout
