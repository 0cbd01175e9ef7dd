/*
 * Prints the dialog's banner, introduction and menus through Keyboard, and turns each selection
 * into a value the dialog can use. Any entry outside a menu's items falls back to item 1, the item
 * marked with an asterisk. Each function opens its output with an empty line and builds its lines
 * as fixed-column text with text::Line. storageQuestion is the only function that writes to the
 * design record: it sets istore and fn, and uses namesDefaultsFile so that a report is never
 * written over the defaults file.
 */
#include "input/dialog_menus.h"

#include <string>

#include "input/defaults_file.h"
#include "input/keyboard.h"
#include "text/fortran_line.h"

namespace ridgecal {

using text::Line;

namespace {

// A menu of two items whose default is item 1.
int oneOrTwo(int selection) { return selection == 2 ? 2 : 1; }

}  // namespace

// The date comes from blk1: imon and iday are written as integers two columns wide, and iyr four
// columns wide.
void printBanner(const Blk1& blk1, Keyboard& keyboard) {
    keyboard.line("");
    keyboard.line("");
    keyboard.line("");
    keyboard.line(Line().x(14).t("  RF/Microwave Computer-Aided Engineering Software.").str());
    keyboard.line(Line()
                      .x(14)
                      .t("    Program: Ridgecal (v. 1.2)   Date: ")
                      .i(blk1.imon, 2)
                      .t("/")
                      .i(blk1.iday, 2)
                      .t("/")
                      .i(blk1.iyr, 4)
                      .str());
}

void printIntroduction(Keyboard& keyboard) {
    keyboard.line("");
    keyboard.line(
        Line().x(6).t("This program performs Impedance ANALYSIS ").t("and Dimensional SYNTHESIS").str());
    keyboard.line(
        Line().x(11).t("for Double and ").t("Single RIDGE WAVEGUIDE transmission lines.").str());
}

// Only an entry of 2 selects synthesis; 0, 3 or a negative entry all give analysis.
int functionMenu(Keyboard& keyboard) {
    keyboard.line("");
    keyboard.line(Line().x(6).t("Please select a Program FUNCTION:").str());
    keyboard.line(Line().x(10).t("*1 = ANALYSIS  of Impedances from known Dimensions.").str());
    keyboard.line(Line().x(10).t(" 2 = SYNTHESIS of Ridge Gaps from known Impedances.").str());
    return oneOrTwo(keyboard.selection(Line().x(6).t("Program FUNCTION selected = ").str()));
}

// An ifunc of 2 shows the synthesis options, and any other value shows the analysis options. Both
// menus accept 1 to 3; an entry of 0 or 4 gives 1.
int optionMenu(int ifunc, Keyboard& keyboard) {
    keyboard.line("");
    int selection = 0;
    if (ifunc == 2) {
        keyboard.line(Line().x(6).t("Please select a Synthesis OPTION:").str());
        keyboard.line(Line().x(10).t("*Option 1: Ridge Gap Synthesis versus Impedances.").str());
        keyboard.line(Line().x(11).t("Option 2: Ridge Gap Synthesis with Frequency Analysis.").str());
        keyboard.line(Line().x(11).t("Option 3: Ridge Gap Synthesis with Sensitivity Analysis.").str());
        selection = keyboard.selection(Line().x(6).t("Synthesis OPTION selected = ").str());
    } else {
        keyboard.line(Line().x(6).t("Please select an Analysis OPTION:").str());
        keyboard.line(Line().x(10).t("*1 = Impedance Analysis versus Ridge Widths.").str());
        keyboard.line(Line().x(11).t("2 = Frequency Analysis of Ridge Waveguide.").str());
        keyboard.line(Line().x(11).t("3 = Sensitivity Analysis of Impedance.").str());
        selection = keyboard.selection(Line().x(6).t("Analysis OPTION selected =  ").str());
    }
    return selection >= 1 && selection <= 3 ? selection : 1;
}

// Synthesis asks for a method and analysis asks for a frequency. Both menus map every entry but 2
// to 1.
int optionOneMenu(int ifunc, Keyboard& keyboard) {
    keyboard.line("");
    if (ifunc == 2) {
        keyboard.line(Line().x(6).t("Select METHOD for Ridge Gap Synthesis versus Impedance:").str());
        keyboard.line(Line().x(10).t("*1 = Synthesis from a range of Impedance levels.").str());
        keyboard.line(Line().x(11).t("2 = Synthesis with a range of Ridge Widths (one Zo level).").str());
        return oneOrTwo(keyboard.selection(Line().x(6).t("Synthesis METHOD selected = ").str()));
    }
    keyboard.line(
        Line().x(6).t("Select FREQUENCY for Impedance Analysis ").t("versus Ridge Widths:").str());
    keyboard.line(Line().x(10).t("*1 = Analysis at Infinite Frequency.").str());
    keyboard.line(Line().x(11).t("2 = Analysis at one Operating Frequency.").str());
    return oneOrTwo(keyboard.selection(Line().x(6).t("FREQUENCY selected = ").str()));
}

// Only the heading depends on the function; the two formats and their numbers are the same for
// both.
int optionThreeMenu(int ifunc, Keyboard& keyboard) {
    keyboard.line("");
    if (ifunc == 2) {
        keyboard.line(Line().x(6).t("Select FORMAT for Synthesis with Sensitivity Analysis:").str());
    } else {
        keyboard.line(Line().x(6).t("Select a FORMAT for Sensitivity Analysis of Impedance:").str());
    }
    keyboard.line(Line().x(9).t("*1 = Sensitivity Analysis versus Frequency.").str());
    keyboard.line(Line().x(10).t("2 = Sensitivity Analysis versus Ridge Widths.").str());
    return oneOrTwo(keyboard.selection(Line().x(6).t("FORMAT selected = ").str()));
}

void printSensitivityHeading(Keyboard& keyboard) {
    keyboard.line("");
    keyboard.line(Line().x(6).t("Please enter Frequency range for SENSITIVITY ANALYSIS:").str());
}

void storageQuestion(DesignRecord& rec, Keyboard& keyboard, const std::filesystem::path& folder) {
    // istore is cleared first, so any answer but 1 leaves storage off and fn untouched.
    rec.blk3.istore = 0;
    keyboard.line("");
    const int wanted = keyboard.selection(Line().x(6).t("Is Output Data STORAGE desired? (1=YES) = ").str());
    if (wanted != 1) return;
    keyboard.line(Line().x(6).t("Enter a FILENAME (up to 20 characters) for Output Data storage: ").str());
    keyboard.line(Line().x(10).t("-Enter: Filename.xls for storage in a spreadsheet").str());
    keyboard.line(Line().x(10).t("-Enter: Filename.doc for storage in a word processor").str());
    keyboard.line(Line().x(10).t("-Enter: Filename.txt for storage as a text document").str());
    // Each refusal reads one more entry: the end of the input ends the loop.
    for (;;) {
        const std::string name = keyboard.text(
            Line().x(11).t("Enter your FILENAME for Output Data Storage: ").str(), textFieldLength);
        // A blank entry keeps the current fn, and that name is checked as well, since fn from the
        // defaults file can itself name the defaults file.
        const std::string chosen = name.find_first_not_of(' ') != std::string::npos ? name : rec.blk1.fn;
        if (!namesDefaultsFile(folder, chosen)) {
            rec.blk1.fn = chosen;
            break;
        }
        keyboard.line(Line().x(11).t("That is the defaults file (").t(std::string(defaultsFileName)).t(
                          "): enter another FILENAME.").str());
    }
    // Set only once fn holds an accepted name.
    rec.blk3.istore = 1;
}

}  // namespace ridgecal
