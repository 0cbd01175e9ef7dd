/*
 * Builds the fixed lines around every run: the header with the run's date and time stamp and ridge
 * type, the closing rule, the storage line and the next-operation menu, in the same text::Line
 * column style as the headings.
 */
#include "driver/report_frame.h"

#include "text/fortran_line.h"

namespace ridgecal::layout {

using text::Line;

// Any m other than 2, including 1, prints the double-ridge title.
Lines reportHeader(const Blk1& stamp, int m) {
    return {
        "",
        ruleLine(),
        Line().x(8).t("Ridgecal (v. 1.2)").x(20).t("Date:").i(stamp.imon, 2).t("/").i(stamp.iday, 2).t("/")
            .i(stamp.iyr, 4).t(" at ").i(stamp.ihr, 2).t(":").i(stamp.imin, 2).t(":").i(stamp.isec, 2).t(" Hours"),
        Line().x(14).t("RF/Microwave Computer-Aided Engineering Design Data For"),
        Line().x(20).t(m == 2 ? "SINGLE Ridge Waveguide Transmission Lines:"
                              : "DOUBLE Ridge Waveguide Transmission Lines:"),
        "",
    };
}

std::string ruleLine() { return Line().x(6).run(72, '-'); }

std::string storageLine(std::string_view fn) {
    return Line().x(6).t("Output Data stored in User filename: ").a(fn, 20);
}

// The asterisk marks option 3; mainLoop also turns a selection of zero or less into 3.
Lines nextOperationMenu() {
    return {
        "",
        Line().x(6).t("Ridge Waveguide calculations completed. Select next operation:"),
        Line().x(15).t("1. Select new OPTION."),
        Line().x(15).t("2. RECYCLE and CONTINUE."),
        Line().x(14).t("*3. EXIT to operating system."),
    };
}

}  // namespace ridgecal::layout
