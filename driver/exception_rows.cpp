/*
 * Each row is built left to right on one text::Line from blank columns, runs of dashes,
 * fixed-width numbers and literal text. In the E1, E3, E4, E7 and E8 pairs, the dash runs take up
 * the difference in message length, so both rows of a pair end in the same column.
 */
#include "driver/exception_rows.h"

#include <string_view>

#include "text/fortran_line.h"

namespace ridgecal::layout {

namespace {

using text::Line;

// Shared by E3, E5 and E7. At 30 and 33 characters long, the Low rows drop three dashes.
constexpr std::string_view requiresGap = "Desired Impedance requires D>B";
constexpr std::string_view tooLow = "Desired Impedance too low for D>0";

}  // namespace

std::string exceptionE1(float s) {
    // The wording here is capitalized, so the shared constants are not used. 30 characters plus 11
    // dashes equals the 33 plus 8 of exceptionE1Low.
    return Line().x(8).run(5, '-').x(1).f(s, 6, 4).x(1).run(12, '-').t("Desired Impedance Requires D>B").run(11, '-');
}

std::string exceptionE1Low(float s) {
    return Line().x(8).run(5, '-').x(1).f(s, 6, 4).x(1).run(12, '-').t("Desired Impedance Too Low for D>0").run(8, '-');
}

std::string exceptionE2(float f, float wl, float fc10) {
    return Line()
        .x(10).f(f, 8, 4).x(1).f(wl, 7, 4).x(1).run(5, '-')
        .t("Guide in Cutoff (FC10 = ").f(fc10, 8, 4).t(" GHz)").run(5, '-');
}

std::string exceptionE3() { return Line().x(10).run(16, '-').t(requiresGap).run(17, '-'); }

std::string exceptionE3Low() { return Line().x(10).run(16, '-').t(tooLow).run(14, '-'); }

std::string exceptionE4(float f, float fc10, float wl) {
    return Line().x(7).f(f, 8, 4).x(1).f(fc10, 8, 4).x(1).f(wl, 7, 4).x(1).run(10, '-').t("Guide in Cutoff").run(11, '-');
}

std::string exceptionE4Near(float f, float fc10, float wl) {
    // "Guide near Cutoff" has 17 characters against the 15 of "Guide in Cutoff", so one dash fewer
    // on each side keeps exceptionE4's width.
    return Line().x(7).f(f, 8, 4).x(1).f(fc10, 8, 4).x(1).f(wl, 7, 4).x(1).run(9, '-').t("Guide near Cutoff").run(10, '-');
}

// With no padding dashes, this row's width is seven blanks plus the message.
std::string exceptionE5() { return Line().x(7).t(requiresGap); }

std::string exceptionE5Low() { return Line().x(7).t(tooLow); }

std::string exceptionE6(float d, float s, float fc10) {
    return Line()
        .x(11).f(d, 6, 4).x(1).f(s, 6, 4).x(1).run(5, '-')
        .t("Guide in Cutoff (FC10 = ").f(fc10, 8, 4).t(" GHz)").run(5, '-');
}

std::string exceptionE7(float s) {
    return Line().x(12).run(15, '-').x(1).f(s, 6, 4).x(1).run(3, '-').t(requiresGap).run(4, '-');
}

std::string exceptionE7Low(float s) {
    return Line().x(12).run(15, '-').x(1).f(s, 6, 4).x(1).run(3, '-').t(tooLow).run(1, '-');
}

std::string exceptionE8(float fc10, float d, float s) {
    return Line().x(12).f(fc10, 8, 4).x(1).f(d, 6, 4).x(1).f(s, 6, 4).x(1).run(11, '-').t("Guide in Cutoff").run(11, '-');
}

std::string exceptionE8Near(float fc10, float d, float s) {
    return Line().x(12).f(fc10, 8, 4).x(1).f(d, 6, 4).x(1).f(s, 6, 4).x(1).run(10, '-').t("Guide near Cutoff").run(10, '-');
}

}  // namespace ridgecal::layout
