/*
 * Shows the two material menus and turns each selection into the table value and the converted
 * value the loss model reads. A selection that is off a menu falls back to the row that menu marks
 * with an asterisk.
 */
#include "input/material_menus.h"

#include <cstddef>

#include "input/keyboard.h"
#include "input/reference_tables.h"
#include "text/fortran_line.h"

namespace ridgecal {

namespace {

// Menu row picked by a selection, or the asterisked row outside 1..rows.
std::size_t menuRow(int selection, std::size_t rows, std::size_t asteriskedRow) {
    // Checking the lower bound before the cast keeps a negative selection from wrapping to a huge
    // unsigned row. With 6 rows, 3 gives row 2, while 0, -1 or 7 give the asterisked row.
    if (selection >= 1 && static_cast<std::size_t>(selection) <= rows) {
        return static_cast<std::size_t>(selection) - 1;
    }
    return asteriskedRow;
}

}  // namespace

void resistivityMenu(Blk3& blk3, Keyboard& keyboard) {
    using text::Line;
    keyboard.line(Line().x(11).t("-Conductor Resistivity(RES), Micro-Ohm-cm:").str());
    // The printed values are literals while the chosen value comes from ro by position, so the
    // menu lines and the table must stay in the same order.
    keyboard.line(Line().x(15).t("1 = Silver-plated (RES=1.6)").str());
    keyboard.line(Line().x(15).t("2 = Copper        (RES=1.7)").str());
    keyboard.line(Line().x(15).t("3 = Gold-plated   (RES=2.5)").str());
    keyboard.line(Line().x(14).t("*4 = 6061 Aluminum (RES=4.0)").str());
    keyboard.line(Line().x(15).t("5 = Brass         (RES=7.0)").str());
    keyboard.line(Line().x(15).t("6 = Steel         (RES=11.8)").str());
    const int k = keyboard.selection(Line().x(12).t("Conductor Resistivity selected = ").str());
    blk3.res1 = ro[menuRow(k, ro.size(), defaultResistivityRow)];
    blk3.res = resistivityOhmInch(blk3.res1);
}

void roughnessMenu(Blk4& blk4, Keyboard& keyboard) {
    using text::Line;
    keyboard.line(Line().x(11).t("-RMS Surface Roughness (SR),Micro-Inches: ").str());
    keyboard.line(Line().x(15).t("1 = 250 micro-inch (Milling)").str());
    keyboard.line(Line().x(15).t("2 = 125 micro-inch (Extrusion)").str());
    keyboard.line(Line().x(15).t("3 =  63 micro-inch (Grinding)").str());
    keyboard.line(Line().x(15).t("4 =  32 micro-inch (Polished)").str());
    keyboard.line(Line().x(14).t("*5 =   1 micro-inch").str());
    const int k = keyboard.selection(Line().x(12).t("Surface Roughness selected = ").str());
    blk4.sr1 = rough[menuRow(k, rough.size(), defaultRoughnessRow)];
    blk4.sr = roughnessInch(blk4.sr1);
}

void materialStep(DesignRecord& rec, Keyboard& keyboard) {
    resistivityMenu(rec.blk3, keyboard);
    roughnessMenu(rec.blk4, keyboard);
}

}  // namespace ridgecal
