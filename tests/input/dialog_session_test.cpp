// Whole dialog passes over piped text: the exact console text of every path
// of function, option and sub-option, the fields they leave in the record,
// and the first, recycle and new-option passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/fatal_error.h"
#include "model/wrdfc.h"
#include "model/wrdmode.h"
#include "tests/input/input_fixture.h"

namespace ridgecal {
namespace {

using testing::DialogRun;
using testing::X;

// ---- The console text of each part of the dialog, from its layout. ----

std::string banner(const std::string& date) {
    // The banner shows the date as the caller formats it, with month and day each two characters
    // wide, as in " 3/ 7/2025".
    return std::string("\n\n\n") + X(14) + "  RF/Microwave Computer-Aided Engineering Software.\n" + X(14) +
           "    Program: Ridgecal (v. 1.2)   Date: " + date + "\n";
}

std::string introduction() {
    return std::string("\n") + X(6) + "This program performs Impedance ANALYSIS and Dimensional SYNTHESIS\n" + X(11) +
           "for Double and Single RIDGE WAVEGUIDE transmission lines.\n";
}

// The asterisk marks 1, the function that a blank or out-of-range selection takes, as DialogMenus
// shows.
std::string functionMenu() {
    return std::string("\n") + X(6) + "Please select a Program FUNCTION:\n" + X(10) +
           "*1 = ANALYSIS  of Impedances from known Dimensions.\n" + X(10) +
           " 2 = SYNTHESIS of Ridge Gaps from known Impedances.\n" + X(6) + "Program FUNCTION selected = ";
}

// The opening of a first pass on the fixture's date, 3/7/2025.
std::string opening() { return banner(" 3/ 7/2025") + introduction() + functionMenu(); }

// These options follow function 1; synthesisOptions follows function 2.
std::string analysisOptions() {
    return std::string("\n") + X(6) + "Please select an Analysis OPTION:\n" + X(10) +
           "*1 = Impedance Analysis versus Ridge Widths.\n" + X(11) +
           "2 = Frequency Analysis of Ridge Waveguide.\n" + X(11) + "3 = Sensitivity Analysis of Impedance.\n" +
           X(6) + "Analysis OPTION selected =  ";
}

std::string synthesisOptions() {
    return std::string("\n") + X(6) + "Please select a Synthesis OPTION:\n" + X(10) +
           "*Option 1: Ridge Gap Synthesis versus Impedances.\n" + X(11) +
           "Option 2: Ridge Gap Synthesis with Frequency Analysis.\n" + X(11) +
           "Option 3: Ridge Gap Synthesis with Sensitivity Analysis.\n" + X(6) + "Synthesis OPTION selected = ";
}

std::string frequencyMenu() {
    return std::string("\n") + X(6) + "Select FREQUENCY for Impedance Analysis versus Ridge Widths:\n" + X(10) +
           "*1 = Analysis at Infinite Frequency.\n" + X(11) + "2 = Analysis at one Operating Frequency.\n" +
           X(6) + "FREQUENCY selected = ";
}

std::string methodMenu() {
    return std::string("\n") + X(6) + "Select METHOD for Ridge Gap Synthesis versus Impedance:\n" + X(10) +
           "*1 = Synthesis from a range of Impedance levels.\n" + X(11) +
           "2 = Synthesis with a range of Ridge Widths (one Zo level).\n" + X(6) + "Synthesis METHOD selected = ";
}

// The title line differs between analysis and synthesis; the two choices and the prompt are
// shared.
std::string formatMenu(const std::string& title) {
    return std::string("\n") + X(6) + title + std::string("\n") + X(9) + "*1 = Sensitivity Analysis versus Frequency.\n" + X(10) +
           "2 = Sensitivity Analysis versus Ridge Widths.\n" + X(6) + "FORMAT selected = ";
}
const std::string analysisFormat = "Select a FORMAT for Sensitivity Analysis of Impedance:";
const std::string synthesisFormat = "Select FORMAT for Synthesis with Sensitivity Analysis:";


// Starts with the size table, then the ridge type, width and height prompts. The gap prompt
// follows only on analysis paths, which pass withGap as true.
std::string dimensions(bool withGap) {
    std::string text = testing::sizeTableText() + std::string("\n") + X(6) + "Please enter the following DIMENSIONAL DATA:\n" + X(11) +
                       "-Double(=1*) or Single(=2) Ridge   = " + X(11) + "-Waveguide Width" + X(7) +
                       "(A), Inches = " + X(11) + "-Waveguide Height" + X(6) + "(B), Inches = ";
    if (withGap) text += X(11) + "-Ridge Gap" + X(13) + "(D), Inches = ";
    return text;
}

// Both material menus come together, and only on the paths whose expected text includes them:
// analysis at one operating frequency, frequency analysis, and synthesis with frequency analysis.
std::string material() { return testing::resistivityMenuText() + testing::roughnessMenuText(); }

std::string ridgeWidth() { return X(11) + "-Ridge Width" + X(11) + "(S), Inches = "; }

// On a single ridge the polarization question is followed at once by the heading for the frequency
// range.
std::string singleRidgePolarization() {
    return X(11) + "-Enter 1 to find C.P. on broadwall\n" + X(11) + " without ridge, enter 2 to find C.P.\n" + X(11) +
           " on broadwall with single ridge    : " + std::string("\n") + X(6) +
           "Please enter Frequency range for IMPEDANCE ANALYSIS:\n";
}

// The empty guide of width 0.5 inch cuts off at 11.802855 GHz.
std::string frequencyRange(const std::string& cutoff = "11.8029") {
    // cutoff is the printed text, "11.8029" for the 0.5 inch test guide.
    return X(11) + "-Waveguide`s Cut-off Frequency = " + cutoff + " GHz\n" + X(11) +
           "-Analysis Start Frequency, GHz = " + X(11) + "-Analysis Stop  Frequency, GHz = " + X(11) +
           "-Analysis Step  Frequency, GHz = ";
}

std::string widthRange() {
    return X(11) + "-Minimum Ridge Width(Smin), Inches = " + X(11) + "-Maximum Ridge Width(Smax), Inches = " +
           X(11) + "-Width Step Size   (Sstep), Inches = ";
}

std::string analysisFrequency() {
    return std::string("\n") + X(6) + "Enter Operating FREQUENCY for Impedance Analysis, GHz = ";
}

std::string sensitivityFrequency() {
    return std::string("\n") + X(6) + "Enter Operating FREQUENCY for Sensitivity Analysis, GHz = ";
}

std::string sensitivityHeading() {
    return std::string("\n") + X(6) + "Please enter Frequency range for SENSITIVITY ANALYSIS:\n";
}

// f62 is the operating frequency as the prompts print it, such as " 12.25" for 12.25 or "  9.50"
// for 9.5. It is repeated in all three range prompts.
std::string impedanceRange(const std::string& f62) {
    return std::string("\n") + X(6) + "Enter Operating FREQUENCY where IMPEDANCE level exists:\n" + X(11) +
           "-Operating Frequency, GHz     = " + X(11) + "-Minimum Impedance at " + f62 + "GHz,Ohms = " + X(11) +
           "-Maximum Impedance at " + f62 + "GHz,Ohms = " + X(11) + "-Imped. Step Size  at " + f62 + "GHz,Ohms = ";
}

// Unlike the range prompts, this one puts a space between the frequency and "GHz".
std::string impedanceLevel(const std::string& f62) {
    return std::string("\n") + X(6) + "Enter Operating FREQUENCY where IMPEDANCE level exists:\n" + X(11) +
           "-Operating Frequency, GHz     = " + X(11) + "-Impedance at " + f62 + " GHz,Ohms = ";
}

std::string impedanceType(const std::string& title) {
    return std::string("\n") + X(6) + title + std::string("\n") + X(10) + "*1 =   Power-Current Impedance: Z(P,I)\n" + X(11) +
           "2 = Voltage-Current Impedance: Z(V,I)\n" + X(11) + "3 =   Power-Voltage Impedance: Z(P,V)\n" + X(6) +
           "Guide IMPEDANCE selected = ";
}
const std::string forSynthesis = "Select Guide IMPEDANCE for Synthesis:";
const std::string forSensitivity = "Select Guide IMPEDANCE for Sensitivity Analysis:";

std::string noStorage() { return std::string("\n") + X(6) + "Is Output Data STORAGE desired? (1=YES) = "; }

// Answering 1 to the storage question adds the file name request after it.
std::string storage() {
    return noStorage() + X(6) + "Enter a FILENAME (up to 20 characters) for Output Data storage: \n" + X(10) +
           "-Enter: Filename.xls for storage in a spreadsheet\n" + X(10) +
           "-Enter: Filename.doc for storage in a word processor\n" + X(10) +
           "-Enter: Filename.txt for storage as a text document\n" + X(11) +
           "Enter your FILENAME for Output Data Storage: ";
}

// The TE20 cutoff the dialog must return for the record's guide.
float te20Cutoff(const DesignRecord& rec) {
    // by01 and the two wavelength variables are needed only as arguments. wrdfc runs first and its
    // lc10 output is handed to wrdmode, so the calls keep this order.
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    float fc20 = 0.0f;
    float lc20 = 0.0f;
    wrdfc(rec.blk2.a, rec.blk2.b, by01, rec.blk2.ddef, fc10, lc10, rec.blk3.m, rec.blk3.sdef);
    wrdmode(rec.blk2.a, rec.blk2.b, rec.blk2.ddef, fc20, lc10, lc20, rec.blk3.m, rec.blk3.sdef);
    // Tests compare this value to the dialog's fc20 with exact float equality, so the dialog's
    // value must match these two calls bit for bit.
    return fc20;
}

// ---- The ten paths, each on a first pass. ----

TEST(DialogPaths, AnalysisAtInfiniteFrequencyWithBlankEntries) {
    DialogRun run;
    // Eleven blanks answer, in order: function, option, frequency menu, ridge type, A, B, D, Smin,
    // Smax, Sstep and storage. Each one takes its default.
    const std::string shown = run.pass(0, {"", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(shown, opening() + analysisOptions() + frequencyMenu() + dimensions(true) + widthRange() + noStorage());
    // inputLeft is false, so every typed line was read.
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk3.isel, 0);
    EXPECT_EQ(rec.blk2.ifunc, 1);
    EXPECT_EQ(rec.blk2.iop, 1);
    EXPECT_EQ(rec.blk2.iop1, 1);
    EXPECT_EQ(rec.blk3.iop3, 1);
    EXPECT_EQ(rec.blk3.m, 1);
    EXPECT_EQ(rec.blk2.a, 0.5f);
    EXPECT_EQ(rec.blk2.b, 0.25f);
    EXPECT_EQ(rec.blk2.ddef, 0.25f);
    EXPECT_EQ(rec.blk4.smin, 0.1f);
    EXPECT_EQ(rec.blk4.sstep, 0.05f);
    // (0.3 - 0.1) / 0.05 = 4 from the test defaults.
    EXPECT_EQ(rec.blk3.l, 4);
    EXPECT_EQ(rec.blk3.istore, 0);
    EXPECT_EQ(rec.blk1.fn, "DEFAULT.TXT         ");
    // Neither cutoff is shown on this path, and both stay 0.
    EXPECT_EQ(run.fc10, 0.0f);
    EXPECT_EQ(run.fc20, 0.0f);
    // The date and time stamped on a first pass come from the fixture's clock: 3/7/2025 at
    // 9:05:04.
    EXPECT_EQ(rec.blk1.imon, 3);
    EXPECT_EQ(rec.blk1.iday, 7);
    EXPECT_EQ(rec.blk1.iyr, 2025);
    EXPECT_EQ(rec.blk1.ihr, 9);
    EXPECT_EQ(rec.blk1.imin, 5);
    EXPECT_EQ(rec.blk1.isec, 4);
}

TEST(DialogPaths, AnalysisAtOneOperatingFrequency) {
    DialogRun run;
    // The entries are function 1, option 1, frequency 2, single ridge, A 0.6, B 0.3, D 0.9,
    // material 3 and 1, widths 0.1 to 0.4 by 0.1, operating frequency 12.5 and no storage.
    const std::string shown = run.pass(
        0, {"1", "1", "2", "2", "0.6", "0.3", "0.9", "3", "1", "0.1", "0.4", "0.1", "12.5", "0"});
    EXPECT_EQ(shown, opening() + analysisOptions() + frequencyMenu() + dimensions(true) + material() + widthRange() +
                         analysisFrequency() + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop1, 2);
    EXPECT_EQ(rec.blk3.m, 2);
    EXPECT_EQ(rec.blk2.a, 0.6f);
    EXPECT_EQ(rec.blk2.b, 0.3f);
    EXPECT_EQ(rec.blk2.ddef, 0.3f / 3.0f);  // the gap above the height becomes a third of it
    EXPECT_EQ(rec.blk3.res1, 2.44f);
    // Material choices 3 and 1 give the resistivity 2.44 and the roughness 250.
    EXPECT_EQ(rec.blk4.sr1, 250.0f);
    EXPECT_EQ(rec.blk4.smin, 0.1f);
    EXPECT_EQ(rec.blk4.sstep, 0.1f);
    EXPECT_EQ(rec.blk3.l, 3);
    EXPECT_EQ(rec.blk2.fdef, 12.5f);
    EXPECT_EQ(rec.blk3.istore, 0);
    EXPECT_EQ(run.fc10, 0.0f);
}

TEST(DialogPaths, FrequencyAnalysisOfASingleRidgeStoredToAFile) {
    DialogRun run;
    // Option 2 has no frequency menu. After the dimensions come blank material choices, ridge
    // width 0.6, polarization answer 1, frequencies 1 to 1.3 by 0.1, storage 1 and a file name.
    const std::string shown = run.pass(0, {"1", "2", "2", "0.5", "0.25", "0.25", "", "", "0.6", "1", "1", "1.3",
                                           "0.1", "1", "myreport.txt"});
    EXPECT_EQ(shown, opening() + analysisOptions() + dimensions(true) + material() + ridgeWidth() +
                         singleRidgePolarization() + frequencyRange() + storage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop, 2);
    EXPECT_EQ(rec.blk3.m, 2);
    // Blank material choices give 4.0 and 1.0, and here sr is 1e-6 for a roughness of 1.0.
    EXPECT_EQ(rec.blk3.res1, 4.0f);
    EXPECT_EQ(rec.blk4.sr1, 1.0f);
    EXPECT_EQ(rec.blk4.sr, 1e-6f);
    EXPECT_EQ(rec.blk3.sdef, 0.125f);  // a ridge wider than the guide becomes a quarter of it
    // Answering 1 to the polarization question gives icp 0.
    EXPECT_EQ(rec.blk2.icp, 0);
    EXPECT_EQ(rec.blk2.fmin, 1.0f);
    EXPECT_EQ(rec.blk2.fstep, 0.1f);
    EXPECT_EQ(rec.blk3.l, 3);
    // This is the cutoff shown as 11.8029 for the 0.5 inch guide.
    EXPECT_EQ(run.fc10, 11.802855f);
    EXPECT_EQ(run.fc20, te20Cutoff(rec));
    EXPECT_EQ(rec.blk3.istore, 1);
    // The name is padded with spaces to twenty characters.
    EXPECT_EQ(rec.blk1.fn, "myreport.txt        ");
}

TEST(DialogPaths, SensitivityAnalysisVersusFrequency) {
    DialogRun run;
    // Option 3 with format 1, blank dimensions and ridge width, frequencies 2 to 4.6 by 0.2, a
    // blank impedance type and no storage.
    const std::string shown =
        run.pass(0, {"1", "3", "1", "", "", "", "", "", "2", "4.6", "0.2", "", ""});
    EXPECT_EQ(shown, opening() + analysisOptions() + formatMenu(analysisFormat) + dimensions(true) + ridgeWidth() +
                         sensitivityHeading() + frequencyRange() + impedanceType(forSensitivity) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop, 3);
    EXPECT_EQ(rec.blk3.iop3, 1);
    EXPECT_EQ(rec.blk3.sdef, 0.125f);
    EXPECT_EQ(rec.blk2.fmin, 2.0f);
    EXPECT_EQ(rec.blk2.fstep, 0.2f);
    // (4.6 - 2) / 0.2 = 13.
    EXPECT_EQ(rec.blk3.l, 13);
    EXPECT_EQ(rec.blk3.iz, 2);  // the file's IZ for a blank selection
    EXPECT_EQ(run.fc10, 11.802855f);
    EXPECT_EQ(run.fc20, te20Cutoff(rec));
    EXPECT_EQ(rec.blk2.icp, 0);  // no polarization question on this path
}

TEST(DialogPaths, SensitivityAnalysisVersusRidgeWidths) {
    DialogRun run;
    // Format 2, A 1.0, widths 1.5 to 2 by 0.05, a blank operating frequency, impedance type 0.6
    // and no storage.
    const std::string shown =
        run.pass(0, {"1", "3", "2", "", "1.0", "", "", "1.5", "2", "0.05", "", "0.6", ""});
    EXPECT_EQ(shown, opening() + analysisOptions() + formatMenu(analysisFormat) + dimensions(true) + widthRange() +
                         sensitivityFrequency() + impedanceType(forSensitivity) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk3.iop3, 2);
    EXPECT_EQ(rec.blk2.a, 1.0f);
    EXPECT_EQ(rec.blk4.smin, 0.1f);  // Smin beyond the width becomes a tenth of it
    EXPECT_EQ(rec.blk3.l, 8);        // up to half the width, 0.5, in steps of 0.05
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    // 0.6 rounds to 1.
    EXPECT_EQ(rec.blk3.iz, 1);
    // The width path shows no cutoff, so fc10 stays 0.
    EXPECT_EQ(run.fc10, 0.0f);
}

TEST(DialogPaths, SynthesisFromARangeOfImpedanceLevels) {
    DialogRun run;
    // Synthesis method 1 asks for no gap. The entries are frequency 12.25, impedances 40 to 120 by
    // 5 and impedance type 3.
    const std::string shown =
        run.pass(0, {"2", "1", "1", "", "", "", "", "12.25", "40", "120", "5", "3", ""});
    EXPECT_EQ(shown, opening() + synthesisOptions() + methodMenu() + dimensions(false) + ridgeWidth() +
                         impedanceRange(" 12.25") + impedanceType(forSynthesis) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.ifunc, 2);
    EXPECT_EQ(rec.blk2.iop, 1);
    EXPECT_EQ(rec.blk2.iop1, 1);
    EXPECT_EQ(rec.blk2.fdef, 12.25f);
    EXPECT_EQ(rec.blk4.zmin, 40.0f);
    EXPECT_EQ(rec.blk4.zstep, 5.0f);
    // (120 - 40) / 5 = 16.
    EXPECT_EQ(rec.blk3.l, 16);
    EXPECT_EQ(rec.blk3.iz, 3);
}

TEST(DialogPaths, SynthesisWithARangeOfRidgeWidths) {
    DialogRun run;
    // Method 2 with a blank width range and impedance level, type 4 and no storage.
    const std::string shown = run.pass(0, {"2", "1", "2", "", "", "", "", "", "", "", "", "4", ""});
    EXPECT_EQ(shown, opening() + synthesisOptions() + methodMenu() + dimensions(false) + widthRange() +
                         impedanceLevel(" 10.00") + impedanceType(forSynthesis) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop1, 2);
    EXPECT_EQ(rec.blk3.l, 4);
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    EXPECT_EQ(rec.blk4.zodef, 50.0f);
    // A type of 4 is out of range and gives 1.
    EXPECT_EQ(rec.blk3.iz, 1);
}

TEST(DialogPaths, SynthesisWithFrequencyAnalysisOfADoubleRidge) {
    DialogRun run;
    // Option 2 has no sub-menu. The entries are frequencies 9 to 8 with a blank step, impedance
    // level 45 at 9.5 GHz, type 2, and storage 1 with a blank name.
    const std::string shown = run.pass(0, {"2", "2", "", "", "", "", "", "", "9", "8", "", "9.5", "45", "2",
                                           "1", ""});
    EXPECT_EQ(shown, opening() + synthesisOptions() + dimensions(false) + material() + ridgeWidth() +
                         frequencyRange() + impedanceLevel("  9.50") + impedanceType(forSynthesis) + storage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop, 2);
    EXPECT_EQ(rec.blk2.icp, 1);  // a double ridge is not asked
    EXPECT_EQ(rec.blk3.res1, 4.0f);
    EXPECT_EQ(rec.blk2.fmin, 9.0f);
    EXPECT_EQ(rec.blk2.fstep, 0.5f);
    EXPECT_EQ(rec.blk3.l, 0);  // stop below start
    EXPECT_EQ(rec.blk2.fdef, 9.5f);
    EXPECT_EQ(rec.blk4.zodef, 45.0f);
    EXPECT_EQ(rec.blk3.iz, 2);
    EXPECT_EQ(rec.blk3.istore, 1);
    EXPECT_EQ(rec.blk1.fn, "DEFAULT.TXT         ");  // a blank name keeps the file's FN
    EXPECT_EQ(run.fc10, 11.802855f);
}

TEST(DialogPaths, SynthesisWithSensitivityVersusFrequency) {
    DialogRun run;
    // Synthesis option 3 with every later entry blank; the blank format selects 1, sensitivity
    // versus frequency.
    const std::string shown =
        run.pass(0, {"2", "3", "", "", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(shown, opening() + synthesisOptions() + formatMenu(synthesisFormat) + dimensions(false) +
                         ridgeWidth() + sensitivityHeading() + frequencyRange() + impedanceLevel(" 10.00") +
                         impedanceType(forSensitivity) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk2.iop, 3);
    EXPECT_EQ(rec.blk3.iop3, 1);
    EXPECT_EQ(rec.blk2.fmin, 8.0f);
    // (12 - 8) / 0.5 = 8.
    EXPECT_EQ(rec.blk3.l, 8);
    EXPECT_EQ(rec.blk3.iz, 2);
    EXPECT_EQ(run.fc10, 11.802855f);
}

TEST(DialogPaths, SynthesisWithSensitivityVersusRidgeWidths) {
    DialogRun run;
    // Smin 0.2 with the default Smax 0.3 and step 0.05 gives (0.3 - 0.2) / 0.05 = 2. The impedance
    // level is 55 and the type is 1.
    const std::string shown =
        run.pass(0, {"2", "3", "2", "", "", "", "0.2", "", "", "", "55", "1", ""});
    EXPECT_EQ(shown, opening() + synthesisOptions() + formatMenu(synthesisFormat) + dimensions(false) +
                         widthRange() + impedanceLevel(" 10.00") + impedanceType(forSensitivity) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    const DesignRecord& rec = run.rec;
    EXPECT_EQ(rec.blk3.iop3, 2);
    EXPECT_EQ(rec.blk4.smin, 0.2f);
    EXPECT_EQ(rec.blk3.l, 2);
    EXPECT_EQ(rec.blk4.zodef, 55.0f);
    EXPECT_EQ(rec.blk3.iz, 1);
}

// ---- Menus ----

TEST(DialogMenus, FunctionSelections) {
    struct Case {
        const char* typed;
        int ifunc;
    };
    // Selections round to the nearest whole number, so 1.6 is 2. 2.5 becomes 3, which is out of
    // range and gives 1, as do -1 and a blank.
    const Case cases[] = {{"1.6", 2}, {"2", 2}, {"2.5", 1}, {"-1", 1}, {"", 1}, {"1", 1}};
    for (const Case& c : cases) {
        DialogRun run;
        // the rest blank; lines left over are not read
        run.pass(0, {c.typed, "9", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
        EXPECT_EQ(run.rec.blk2.ifunc, c.ifunc) << c.typed;
        EXPECT_EQ(run.rec.blk2.iop, 1) << c.typed;  // 9 is no option
    }
}

// ---- Passes ----

TEST(DialogPasses, RecycleShowsTheFirstDateAndKeepsTheFirstDefaults) {
    DialogRun run;
    // The first pass takes every default.
    run.pass(0, {"", "", "", "", "", "", "", "", "", "", ""});
    // A later clock for the second pass.
    run.now = DateStamp{12, 25, 2031, 23, 59, 58};
    run.folder.writeDefaults({"broken"});  // not read again
    // pass(2) is the recycle pass: its opening still shows the first pass's date, and it leaves
    // isel at 2.
    const std::string shown = run.pass(2, {"", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(shown, opening() + analysisOptions() + frequencyMenu() + dimensions(true) + widthRange() + noStorage());
    EXPECT_EQ(run.rec.blk3.isel, 2);
    // The stamped year and second still come from the first pass.
    EXPECT_EQ(run.rec.blk1.iyr, 2025);
    EXPECT_EQ(run.rec.blk1.isec, 4);
    EXPECT_EQ(run.rec.blk2.a, 0.5f);
}

TEST(DialogPasses, NewOptionAfterSynthesisStartsAtTheSynthesisOptions) {
    DialogRun run;
    // The first pass synthesizes from impedances 40 to 120 by 5, giving 16 steps.
    run.pass(0, {"2", "1", "1", "", "", "", "", "", "40", "120", "5", "", ""});
    ASSERT_EQ(run.rec.blk3.l, 16);
    // This pass skips the banner and function menu. The "2" answers the synthesis option menu,
    // chosen by the ifunc 2 left from the first pass.
    const std::string shown =
        run.pass(1, {"2", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(shown, synthesisOptions() + dimensions(false) + material() + ridgeWidth() + frequencyRange() +
                         impedanceLevel(" 10.00") + impedanceType(forSynthesis) + noStorage());
    EXPECT_FALSE(run.inputLeft);
    EXPECT_EQ(run.rec.blk2.ifunc, 2);
    EXPECT_EQ(run.rec.blk2.iop, 2);
    // The range from blanks, 8 to 12 by 0.5, replaces the 16 of the first pass.
    EXPECT_EQ(run.rec.blk3.l, 8);
}

TEST(DialogPasses, EveryPassStartsFromClearedSelectorsAndCutoffs) {
    DialogRun run;
    // The first pass uses analysis option 3 and format 2, with everything else blank.
    run.pass(0, {"1", "3", "2", "", "", "", "", "", "", "", "", "", ""});
    ASSERT_EQ(run.rec.blk3.iop3, 2);
    // The cutoffs are set by hand to show that the next pass resets them.
    run.fc10 = 5.0f;
    run.fc20 = 6.0f;
    // new option 1 with blank sub-option: iop3 back to 1, no range counted
    const std::string shown = run.pass(1, {"1", "", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(shown, analysisOptions() + frequencyMenu() + dimensions(true) + widthRange() + noStorage());
    EXPECT_EQ(run.rec.blk3.iop3, 1);
    EXPECT_EQ(run.fc10, 0.0f);
    EXPECT_EQ(run.fc20, 0.0f);
}

TEST(DialogPasses, FieldsOffThePathKeepTheirValues) {
    DialogRun run;
    // The first pass is a frequency analysis of a single ridge with material 2 and 1, polarization
    // 1 and storage to kept.txt.
    run.pass(0, {"1", "2", "2", "", "", "", "2", "1", "", "1", "", "", "", "1", "kept.txt"});
    ASSERT_EQ(run.rec.blk2.icp, 0);
    ASSERT_EQ(run.rec.blk3.res1, 1.7f);
    // The second pass uses option 3, format 2, impedance type 3 and no storage; this path asks
    // neither material nor polarization.
    run.pass(1, {"3", "2", "", "", "", "", "", "", "", "", "3", ""});
    EXPECT_EQ(run.rec.blk2.icp, 0);
    EXPECT_EQ(run.rec.blk3.res1, 1.7f);
    // res still holds the conversion made on the first pass, 1.7 × 1e-6 / 2.54.
    EXPECT_EQ(run.rec.blk3.res, 1.7f * 1e-6f / 2.54f);
    EXPECT_EQ(run.rec.blk4.sr1, 250.0f);
    EXPECT_EQ(run.rec.blk3.iz, 3);
    // Declining storage sets istore to 0 but leaves the earlier name in fn.
    EXPECT_EQ(run.rec.blk3.istore, 0);
    EXPECT_EQ(run.rec.blk1.fn, "kept.txt            ");
}

TEST(DialogPasses, ALongFileNameIsCutToTwentyCharacters) {
    DialogRun run;
    // Ten blanks, then storage 1 and a 29-character name.
    run.pass(0, {"", "", "", "", "", "", "", "", "", "", "1", "a_rather_long_report_name.txt"});
    EXPECT_EQ(run.rec.blk3.istore, 1);
    // Only the first twenty characters are kept.
    EXPECT_EQ(run.rec.blk1.fn, "a_rather_long_report");
}

// ---- Stops ----

TEST(DialogStops, AFaultyDefaultsFileShowsItsMessageOnly) {
    DialogRun run;
    std::vector<std::string> lines = testing::testDefaults();
    lines[3] = "0.3          D.";
    run.folder.writeDefaults(lines);
    const std::string shown = run.pass(0, {"1"});
    EXPECT_EQ(shown, X(6) + "Error exists in RIDGE WAVEGUIDE default value data\n" + X(6) +
                         "file (Ridgecal.DEF). Fix entry for variable D.         \n");
    // With the file refused, isel becomes -1, A stays 0 and no date is stamped.
    EXPECT_EQ(run.rec.blk3.isel, -1);
    EXPECT_TRUE(run.inputLeft);  // nothing read from the keyboard
    EXPECT_EQ(run.rec.blk2.a, 0.0f);
    EXPECT_EQ(run.rec.blk1.iyr, 0);
}

TEST(DialogStops, AMissingDefaultsFileStopsBeforeAnyOutput) {
    DialogRun run;
    // Removes the defaults file so loading it throws before anything is written.
    std::filesystem::remove(run.folder.path() / "Ridgecal.DEF");
    std::istringstream in("1\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    // wrdinput is called directly with the fixture's environment and cutoffs, writing to a stream
    // the test can inspect.
    EXPECT_THROW(wrdinput(run.rec, keyboard, run.env(), run.fc10, run.fc20), FatalError);
    EXPECT_EQ(out.str(), "");
}

TEST(DialogStops, LettersAtANumberPromptStopTheDialog) {
    DialogRun run;
    try {
        run.pass(0, {"1", "abc"});
        FAIL() << "no stop";
    } catch (const FatalError& e) {
        // The message quotes the prompt without its trailing space, followed by the text that was
        // read.
        EXPECT_EQ(std::string(e.what()), "expected a number at \"Analysis OPTION selected =\" but read \"abc\"");
    }
}

TEST(DialogStops, TheEndOfTheInputStopsTheDialog) {
    DialogRun run;
    try {
        // Function 2 and option 1 leave the method menu with no line to read.
        run.pass(0, {"2", "1"});
        FAIL() << "no stop";
    } catch (const FatalError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "input ended at \"Synthesis METHOD selected =\" while a number was expected");
    }
}

}  // namespace
}  // namespace ridgecal
