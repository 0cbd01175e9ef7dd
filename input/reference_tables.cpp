/*
 * Prints the standard-size table: a heading, a dashed rule, then one row per entry of wrdname.
 */
#include "input/reference_tables.h"

#include "input/keyboard.h"
#include "text/fortran_line.h"

namespace ridgecal {

void showSizeTable(Keyboard& keyboard) {
    using text::Line;
    keyboard.line("");
    keyboard.line(Line().x(8).t("    Design Parameters for standard Double Ridge Waveguide:").str());
    keyboard.line(Line().x(8).t("              Low   High    W/G     W/G    Ridge   Ridge").str());
    keyboard.line(Line().x(8).t("      WRD     Freq  Freq   Width   Height  Width    Gap").str());
    keyboard.line(Line().x(8).t("     Size     GHz   GHz     (A)     (B)     (S)     (D)").str());
    keyboard.line(Line().x(12).run(53, '-').str());
    // wrdname and wrdsize are read in parallel by row, so wrdsize needs at least as many rows as
    // wrdname.
    for (std::size_t row = 0; row < wrdname.size(); ++row) {
        const auto& size = wrdsize[row];
        Line line;
        line.x(12).a(wrdname[row], 7);
        // The first two columns, the band edges in GHz, take two decimals; every later column is a
        // dimension with three.
        line.x(2).f(size[0], 5, 2).x(2).f(size[1], 5, 2);
        for (std::size_t column = 2; column < size.size(); ++column) {
            line.x(2).f(size[column], 5, 3).inch();
        }
        keyboard.line(line.str());
    }
}

}  // namespace ridgecal
