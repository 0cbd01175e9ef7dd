// Each report layout pinned to its columns. The expected lines are written
// item by item from the layouts: X(n) blanks, quoted text, Fw.d fields
// written out right-aligned in w characters, runs of a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/exception_rows.h"
#include "driver/headings.h"
#include "driver/report_frame.h"
#include "driver/rows.h"
#include "driver/single_lines.h"
#include "driver/title_blocks.h"

namespace ridgecal::layout {
namespace {

// Returns n blanks, the counterpart of an X(n) item in a layout; X(0) is the empty string, so a
// gap of zero width adds nothing to the expected line.
std::string X(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Returns n copies of ch, for the '=' and '-' runs of the layouts; the lengths are counted into
// each expected line, so a run one character off shifts every column after it.
std::string runOf(int n, char ch) { return std::string(static_cast<std::size_t>(n), ch); }
// A one-character string holding a double quote, the inch mark written right after every dimension
// field, as in Width,A = 0.6910".
const std::string inch = "\"";

// One case of the Blocks suite: a layout that yields several lines, paired with the lines
// assembled by hand.
struct BlockCase {
    // Becomes the last part of the test's name through the generator lambda of each instantiation;
    // gtest requires it to be unique within an instantiation and made only of letters, digits and
    // underscores.
    const char* name;
    // Produced by calling the layout function while the case list is built, before any test body
    // runs, so these calls cannot depend on anything a test sets up.
    Lines actual;
    // Written item by item with X, runOf and quoted text, each field value spelled out in its full
    // width, leading blanks included.
    Lines expected;
};

// Value-parameterized fixture with no state of its own; TitleBlocks, Headings and Frame each
// instantiate it, so one test body checks every layout that yields several lines.
class Blocks : public ::testing::TestWithParam<BlockCase> {};

// Compares the whole line list at once: a missing, extra or shifted line fails the case, and the
// failure message shows both lists.
TEST_P(Blocks, LinesStandInTheirColumns) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(c.actual, c.expected);
}

// The WRD-750 title values: a 0.691, res1 1.7, b 0.321, sr1 32, d 0.136, s 0.173.
const std::string widthImpedance =
    X(7) + "Width,A =" + " 0.6910" + inch + X(7) + "Impedance Analysis" + X(10) + "RES =" + "  1.700";
const std::string heightImpedance =
    X(6) + "Height,B =" + " 0.3210" + inch + X(6) + runOf(20, '=') + X(3) + "Roughness =" + " 32.000" + "micro" + inch;
// "Ridge Gap Synthesis" is one character longer than "Impedance Analysis", so the blank before it
// drops from 7 to 6: 6 + 19 = 7 + 18 = 25, and RES = keeps its column.
const std::string widthSynthesis =
    X(7) + "Width,A =" + " 0.6910" + inch + X(6) + "Ridge Gap Synthesis" + X(10) + "RES =" + "  1.700";
// The run grows to 21 and the blank before it drops to 5, so 5 + 21 = 6 + 20 and the roughness
// label keeps its column.
const std::string heightSynthesis =
    X(6) + "Height,B =" + " 0.3210" + inch + X(5) + runOf(21, '=') + X(3) + "Roughness =" + " 32.000" + "micro" + inch;

// The last integer arguments show up as the option label: 1, 1 gives (OPTION 1.1) and 3, 2 gives
// (OPTION 3.2), while T3 and T7, which take a single 2 before a ridge width, give (OPTION 2)
// followed by a Ridge,S field. T3 also shows values that fill F7.3 exactly: 250 becomes "250.000"
// with no leading blank, and 11.8 becomes " 11.800".
INSTANTIATE_TEST_SUITE_P(
    TitleBlocks, Blocks,
    ::testing::Values(
        BlockCase{"T1", titleT1(0.691f, 1.7f, 0.321f, 32.0f, 0.136f, 1, 1),
                  {widthImpedance, heightImpedance, X(9) + "Gap,D =" + " 0.1360" + inch + X(10) + "(OPTION 1.1)"}},
        BlockCase{"T2", titleT2(0.691f, 1.7f, 0.321f, 32.0f, 1, 2),
                  {widthImpedance, heightImpedance, X(34) + "(OPTION 1.2)"}},
        // Only T3 has a blank before "micro".
        BlockCase{"T3", titleT3(0.691f, 11.8f, 0.321f, 250.0f, 0.136f, 2, 0.173f),
                  {X(7) + "Width,A =" + " 0.6910" + inch + X(7) + "Frequency Analysis" + X(10) + "RES =" + " 11.800",
                   X(6) + "Height,B =" + " 0.3210" + inch + X(6) + runOf(20, '=') + X(3) + "Roughness =" + "250.000" +
                       " micro" + inch,
                   X(9) + "Gap,D =" + " 0.1360" + inch + X(11) + "(OPTION 2)" + X(10) + "Ridge,S =" + " 0.1730" + inch}},
        BlockCase{"T4", titleT4(0.691f, 1.7f, 0.321f, 32.0f, 0.136f, 3, 1, 0.173f),
                  {X(7) + "Width,A =" + " 0.6910" + inch + X(6) + "Sensitivity Analysis" + X(11) + "RES =" + "  1.700",
                   X(6) + "Height,B =" + " 0.3210" + inch + X(5) + runOf(22, '=') + X(4) + "Roughness =" + " 32.000" +
                       "micro" + inch,
                   X(9) + "Gap,D =" + " 0.1360" + inch + X(10) + "(OPTION 3.1)" + X(11) + "Ridge,S =" + " 0.1730" + inch}},
        BlockCase{"T5", titleT5(0.691f, 1.7f, 0.321f, 32.0f, 3, 2),
                  {X(7) + "Width,A =" + " 0.6910" + inch + X(6) + "Sensitivity Analysis" + X(9) + "RES =" + "  1.700",
                   X(6) + "Height,B =" + " 0.3210" + inch + X(5) + runOf(22, '=') + X(2) + "Roughness =" + " 32.000" +
                       "micro" + inch,
                   X(34) + "(OPTION 3.2)"}},
        BlockCase{"T6", titleT6(0.691f, 1.7f, 0.321f, 32.0f, 1, 2),
                  {widthSynthesis, heightSynthesis, X(34) + "(OPTION 1.2)"}},
        // A width of 10 inches or more does not fit F7.4.
        BlockCase{"T6Wide", titleT6(12.5f, 1.7f, 0.321f, 32.0f, 3, 2),
                  {X(7) + "Width,A =" + "12.5000" + inch + X(6) + "Ridge Gap Synthesis" + X(10) + "RES =" + "  1.700",
                   heightSynthesis, X(34) + "(OPTION 3.2)"}},
        // The gap 1.0E8 of a synthesis that found none prints as seven asterisks.
        BlockCase{"T7NoGap", titleT7(0.691f, 1.7f, 0.321f, 32.0f, 1.0e8f, 2, 0.173f),
                  {widthSynthesis, heightSynthesis,
                   X(9) + "Gap,D =" + "*******" + inch + X(10) + "(OPTION 2)" + X(11) + "Ridge,S =" + " 0.1730" + inch}},
        BlockCase{"T8", titleT8(0.691f, 1.7f, 0.321f, 32.0f, 0.0306f, 3, 1, 0.173f),
                  {widthSynthesis, heightSynthesis,
                   X(9) + "Gap,D =" + " 0.0306" + inch + X(10) + "(OPTION 3.1)" + X(9) + "Ridge,S =" + " 0.1730" + inch}},
        BlockCase{"T8NoGap", titleT8(0.691f, 1.7f, 0.321f, 32.0f, 1.0e8f, 3, 1, 0.173f),
                  {widthSynthesis, heightSynthesis,
                   X(9) + "Gap,D =" + "*******" + inch + X(10) + "(OPTION 3.1)" + X(9) + "Ridge,S =" + " 0.1730" + inch}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six blanks and 72 dashes, 78 characters; it closes headings H1 to H3, appears in each report
// header, and equals what ruleLine() is expected to return.
const std::string rule72 = X(6) + runOf(72, '-');
// Eleven blanks and 61 dashes, 72 characters, closing the narrower headings H5 and H6.
const std::string rule61 = X(11) + runOf(61, '-');

// Every heading starts with an empty line. The frequency taken by H2 and H6 is written F7.3 ("
// 6.500", " 10.000"), the one in the title of H5 F6.2 ("  6.50"); the ImpedanceKind argument picks
// which Z label the heading names.
INSTANTIATE_TEST_SUITE_P(
    Headings, Blocks,
    ::testing::Values(
        BlockCase{"H1", headingH1(),
                  {"",
                   X(8) + "Normal" + X(31) + "Results at Infinite Frequency",
                   X(8) + "-ized" + X(2) + "Ridge" + X(3) + "Bandwidth Results" + X(3) + runOf(33, '-'),
                   X(8) + "Ridge" + X(2) + "Width" + X(2) + runOf(20, '-') + X(3) + "Guide Impedances" + X(4) +
                       "Peak  Ridge",
                   X(8) + "Width" + X(4) + "S" + X(5) + "LC10" + X(3) + "FC10" + X(3) + "FC20" + X(2) + "Z(P,I)" + X(1) +
                       "Z(V,I)" + X(1) + "Z(P,V)" + X(2) + "Power" + X(1) + "Power",
                   X(9) + "S/A" + X(3) + "(In.)" + X(3) + "(In.)" + X(2) + "(GHz)" + X(2) + "(GHz)" + X(1) + "(Ohms)" +
                       X(1) + "(Ohms)" + X(1) + "(Ohms)" + X(3) + "(kW)" + X(2) + "(%)",
                   rule72}},
        // The label part and the first line of the column part share one line.
        BlockCase{"H2", headingH2(ImpedanceKind::voltageCurrent, 10.0f),
                  {"",
                   X(22) + "Z(V,I)" + X(3) + "Bandwidth" + X(5) + "Results at Infinite Frequency",
                   X(8) + "Ridge" + X(2) + "Ridge" + X(4) + "at" + X(6) + "Results" + X(4) + runOf(33, '-'),
                   X(9) + "Gap" + X(3) + "Width" + X(1) + " 10.000" + X(1) + runOf(13, '-') + X(3) + "Guide Impedances" +
                       X(4) + "Peak" + X(2) + "Ridge",
                   X(10) + "D" + X(6) + "S" + X(5) + "GHz" + X(4) + "FC10" + X(3) + "FC20" + X(2) + "Z(P,I)" + X(1) +
                       "Z(V,I)" + X(1) + "Z(P,V)" + X(2) + "Power" + X(1) + "Power",
                   X(8) + "(In.)" + X(2) + "(In.)" + X(2) + "(Ohms)" + X(2) + "(GHz)" + X(2) + "(GHz)" + X(1) + "(Ohms)" +
                       X(1) + "(Ohms)" + X(1) + "(Ohms)" + X(3) + "(kW)" + X(2) + "(%)",
                   rule72}},
        BlockCase{"H3", headingH3(),
                  {"",
                   X(17) + "Wavelength" + X(7) + "Guide Impedances",
                   X(8) + "Fre-" + X(3) + runOf(15, '-') + X(1) + runOf(23, '-') + X(3) + "Total" + X(3) + "Peak" + X(2) +
                       "Point",
                   X(7) + "quency" + X(2) + "Free-Sp" + X(2) + "Guide" + X(3) + "Z(P,I)" + X(2) + "Z(V,I)" + X(2) +
                       "Z(P,V)" + X(3) + "Loss" + X(4) + "Power of CP",
                   X(8) + "(GHz)" + X(3) + "(In.)" + X(3) + "(In.)" + X(3) + "(Ohms)" + X(2) + "(Ohms)" + X(2) + "(Ohms)" +
                       X(2) + "(dB/Ft)" + X(2) + "(kW)" + X(2) + "(In.)",
                   rule72}},
        BlockCase{"H4", headingH4(ImpedanceKind::powerVoltage),
                  {"",
                   X(50) + "Sensitivity of Z(P,V) to:",
                   X(11) + "Frequency" + X(7) + "Wavelength" + X(11) + runOf(29, '-'),
                   X(7) + runOf(17, '-') + X(1) + runOf(15, '-') + X(11) + "W/G" + X(4) + "W/G" + X(3) + "Ridge" + X(2) +
                       "Ridge",
                   X(7) + "Analysis" + X(3) + "Cutoff" + X(1) + "Free-Sp" + X(2) + "Guide" + X(3) + "Z(P,V)" + X(2) +
                       "Width" + X(2) + "Height" + X(2) + "Gap" + X(3) + "Width",
                   X(9) + "(GHz)" + X(4) + "(GHz)" + X(3) + "(In.)" + X(3) + "(In.)" + X(3) + "(Ohms)" + X(4) + "A" +
                       X(6) + "B" + X(6) + "D" + X(6) + "S",
                   X(7) + runOf(70, '-')}},
        BlockCase{"H5", headingH5(6.5f),
                  {"",
                   X(32) + "Ridge Waveguide Data at " + "  6.50" + " GHz:",
                   X(26) + runOf(46, '-'),
                   X(12) + "Ridge" + X(2) + "Ridge" + X(2) + "Guide" + X(6) + "Guide Impedances",
                   X(13) + "Gap" + X(3) + "Width" + X(2) + "Wave-" + X(3) + runOf(22, '-') + X(3) + "Total" + X(3) + "Peak",
                   X(14) + "D" + X(6) + "S" + X(4) + "length" + X(2) + "Z(P,I)" + X(2) + "Z(V,I)" + X(2) + "Z(P,V)" +
                       X(3) + "Loss" + X(4) + "Power",
                   X(12) + "(In.)" + X(2) + "(In.)" + X(2) + "(In.)" + X(3) + "(Ohms)" + X(2) + "(Ohms)" + X(2) + "(Ohms)" +
                       X(2) + "(dB/Ft)" + X(2) + "(kW)",
                   rule61}},
        BlockCase{"H6", headingH6(ImpedanceKind::powerCurrent, 6.5f),
                  {"",
                   X(50) + "Sensitivity of",
                   X(36) + "Z(P,I)" + X(2) + "Z(P,I) at " + "  6.500" + " GHz to :",
                   X(22) + "Ridge" + X(2) + "Ridge" + X(4) + "at" + X(3) + runOf(29, '-'),
                   X(13) + "Cutoff" + X(4) + "Gap" + X(3) + "Width" + X(1) + "  6.500" + X(3) + "W/G" + X(4) + "W/G" + X(3) +
                       "Ridge" + X(2) + "Ridge",
                   X(12) + "Frequency" + X(3) + "D" + X(6) + "S" + X(5) + "GHz" + X(4) + "Width" + X(2) + "Height" + X(2) +
                       "Gap" + X(3) + "Width",
                   X(14) + "(GHz)" + X(3) + "(In.)" + X(2) + "(In.)" + X(2) + "(Ohms)" + X(4) + "A" + X(6) + "B" + X(6) +
                       "D" + X(6) + "S",
                   rule61}}),
    [](const auto& info) { return std::string(info.param.name); });

// In reportHeader the date and time fields are two characters wide and the year four, joined by /
// and :, and the last argument gives the DOUBLE wording for 1 and SINGLE for 2. Each header block
// starts and ends with an empty line.
INSTANTIATE_TEST_SUITE_P(
    Frame, Blocks,
    ::testing::Values(
        // One-digit stamp fields are padded with blanks, not zeros.
        BlockCase{"ReportHeaderDouble", reportHeader(Blk1{"", "R.TXT", 3, 7, 2026, 9, 5, 1}, 1),
                  {"", rule72,
                   X(8) + "Ridgecal (v. 1.2)" + X(20) + "Date:" + " 3" + "/" + " 7" + "/" + "2026" + " at " + " 9" + ":" +
                       " 5" + ":" + " 1" + " Hours",
                   X(14) + "RF/Microwave Computer-Aided Engineering Design Data For",
                   X(20) + "DOUBLE Ridge Waveguide Transmission Lines:", ""}},
        BlockCase{"ReportHeaderSingle", reportHeader(Blk1{"", "R.TXT", 12, 31, 2026, 23, 59, 58}, 2),
                  {"", rule72,
                   X(8) + "Ridgecal (v. 1.2)" + X(20) + "Date:" + "12" + "/" + "31" + "/" + "2026" + " at " + "23" + ":" +
                       "59" + ":" + "58" + " Hours",
                   X(14) + "RF/Microwave Computer-Aided Engineering Design Data For",
                   X(20) + "SINGLE Ridge Waveguide Transmission Lines:", ""}},
        BlockCase{"NextOperationMenu", nextOperationMenu(),
                  {"", X(6) + "Ridge Waveguide calculations completed. Select next operation:",
                   X(15) + "1. Select new OPTION.", X(15) + "2. RECYCLE and CONTINUE.",
                   X(14) + "*3. EXIT to operating system."}},
        // Preceded by an empty line.
        BlockCase{"CpNoteWithoutRidge", cpNote(0),
                  {"", X(10) + "Circular polarization points are on broadwall without ridge."}},
        BlockCase{"CpNoteWithRidge", cpNote(1),
                  {"", X(10) + "Circular polarization points are on broadwall with ridge."}}),
    [](const auto& info) { return std::string(info.param.name); });

// One case of the SingleLines suite, for layouts that return one string; the fields have the same
// roles as in BlockCase.
struct LineCase {
    const char* name;
    std::string actual;
    std::string expected;
};

// Second value-parameterized fixture, instantiated as Frame, Rows and ExceptionRows; Frame is also
// the prefix of a Blocks instantiation, which gtest allows because the fixture names differ.
class SingleLines : public ::testing::TestWithParam<LineCase> {};

// Exact string equality, so trailing blanks count: the storage line must end with the 15 blanks
// that pad R.TXT to 20 characters.
TEST_P(SingleLines, StandInTheirColumns) {
    const LineCase& c = GetParam();
    EXPECT_EQ(c.actual, c.expected);
}

// The values show the field rounding: 123.45678 becomes " 123.4568" in F9.4, 0.5 becomes "
// 0.5000", and 6.18691 becomes " 6.187" in F6.3; a value too wide for its field, like 1000000 in
// F6.3, fills it with asterisks.
INSTANTIATE_TEST_SUITE_P(
    Frame, SingleLines,
    ::testing::Values(
        LineCase{"Rule", ruleLine(), X(6) + runOf(72, '-')},
        // The file name fills its A20 field with blanks.
        LineCase{"Storage", storageLine("R.TXT"), X(6) + "Output Data stored in User filename: " + "R.TXT" + X(15)},
        LineCase{"Prompt", std::string(nextOperationPrompt), X(6) + "OPERATION selected= "},
        LineCase{"DesiredImpedance", desiredImpedanceLine(ImpedanceKind::powerCurrent, 50.0f, 10.0f),
                 X(9) + "Z(P,I)= " + "  50.0000" + " Ohms at " + " 10.000" + " GHz"},
        LineCase{"DesiredImpedanceVI", desiredImpedanceLine(ImpedanceKind::voltageCurrent, 123.45678f, 9.5f),
                 X(9) + "Z(V,I)= " + " 123.4568" + " Ohms at " + "  9.500" + " GHz"},
        LineCase{"DesiredImpedancePV", desiredImpedanceLine(ImpedanceKind::powerVoltage, 0.5f, 100.0f),
                 X(9) + "Z(P,V)= " + "   0.5000" + " Ohms at " + "100.000" + " GHz"},
        // A TE20 cutoff of 100 GHz or more, the failed search's 1000000
        // included, does not fit F6.3.
        LineCase{"Cutoff", cutoffLine(6.18691f, 18.4449f),
                 X(10) + "FC10 =" + " 6.187" + " GHz" + X(32) + "FC20 =" + "18.445" + " GHz"},
        LineCase{"CutoffTooWide", cutoffLine(0.5f, 1000000.0f),
                 X(10) + "FC10 =" + " 0.500" + " GHz" + X(32) + "FC20 =" + "******" + " GHz"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values shorter than a field get leading blanks (0.173 as "0.1730" in F6.4, 70.12 as "  70.1" in
// F6.1), values that fill it get none (100.0 as "100.0" in F5.1, 2123.4 as "2123.40" in F7.2), and
// 1000000 in F6.3 becomes six asterisks. R3 drops its last column for a point of -1 as well as 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, SingleLines,
    ::testing::Values(
        LineCase{"R1", rowR1(0.250362f, 0.173f, 1.90766f, 6.18701f, 18.4449f, 136.47f, 156.32f, 179.06f, 70.12f, 73.94f),
                 X(7) + "0.2504" + X(1) + "0.1730" + X(1) + " 1.9077" + X(1) + " 6.187" + X(1) + "18.445" + X(1) +
                     "136.47" + X(1) + "156.32" + X(1) + "179.06" + X(1) + "  70.1" + X(1) + " 73.9"},
        LineCase{"R2", rowR2(0.0306f, 0.173f, 50.0f, 3.3649f, 21.2129f, 47.09f, 49.06f, 51.11f, 12.4f, 92.7f),
                 X(7) + "0.0306" + X(1) + "0.1730" + X(1) + "  50.00" + X(1) + " 3.365" + X(1) + "21.213" + X(1) +
                     " 47.09" + X(1) + " 49.06" + X(1) + " 51.11" + X(1) + "  12.4" + X(1) + " 92.7"},
        LineCase{"R2FullGapAndSentinel", rowR2(0.321f, 0.173f, 415.04f, 8.5404f, 1000000.0f, 215.91f, 274.90f, 350.02f,
                                               199.66f, 100.0f),
                 X(7) + "0.3210" + X(1) + "0.1730" + X(1) + " 415.04" + X(1) + " 8.540" + X(1) + "******" + X(1) +
                     "215.91" + X(1) + "274.90" + X(1) + "350.02" + X(1) + " 199.7" + X(1) + "100.0"},
        LineCase{"R3WithCpPoint",
                 rowR3(6.0f, 1.96714f, 6.7752f, 416.05f, 469.22f, 529.19f, 0.22f, 23.70f, 0.1429f),
                 X(6) + "  6.0000" + X(1) + " 1.9671" + X(1) + " 6.7752" + X(1) + " 416.05" + X(1) + " 469.22" + X(1) +
                     " 529.19" + X(2) + "0.2200" + X(1) + "  23.70" + X(1) + "0.1429"},
        // Without a point (x <= 0) the row ends after the peak power.
        LineCase{"R3WithoutCpPoint",
                 rowR3(10.0f, 1.18029f, 1.5023f, 173.71f, 198.98f, 227.92f, 0.0875f, 55.04f, 0.0f),
                 X(6) + " 10.0000" + X(1) + " 1.1803" + X(1) + " 1.5023" + X(1) + " 173.71" + X(1) + " 198.98" + X(1) +
                     " 227.92" + X(2) + "0.0875" + X(1) + "  55.04"},
        LineCase{"R3JustAboveCutoff",
                 rowR3(6.2f, 1.90369f, 30.1f, 2123.4f, 2432.1f, 2786.0f, 1.23456f, 4.55f, -1.0f),
                 X(6) + "  6.2000" + X(1) + " 1.9037" + X(1) + "30.1000" + X(1) + "2123.40" + X(1) + "2432.10" + X(1) +
                     "2786.00" + X(2) + "1.2346" + X(1) + "   4.55"},
        // A negative sensitivity below 1 in magnitude still has room for its zero.
        LineCase{"R4", rowR4(8.0f, 6.1869f, 1.47536f, 2.3272f, 246.58f, -1.750f, -0.610f, 1.355f, -0.478f),
                 X(7) + "  8.0000" + X(1) + "  6.1869" + X(1) + " 1.4754" + X(1) + " 2.3272" + X(1) + " 246.58" + X(1) +
                     "-1.750" + X(1) + "-0.610" + X(1) + " 1.355" + X(1) + "-0.478"},
        LineCase{"R5", rowR5(0.136f, 0.173f, 5.9223f, 445.12f, 509.85f, 584.0f, 0.2091f, 21.48f),
                 X(11) + "0.1360" + X(1) + "0.1730" + X(1) + " 5.9223" + X(1) + " 445.12" + X(1) + " 509.85" + X(1) +
                     " 584.00" + X(1) + "0.20910" + X(1) + "  21.48"},
        LineCase{"R6", rowR6(3.1271f, 0.0149f, 0.073f, 50.0f, -0.256f, 0.036f, 0.737f, -0.625f),
                 X(12) + "  3.1271" + X(1) + "0.0149" + X(1) + "0.0730" + X(1) + "  50.00" + X(1) + "-0.256" + X(1) +
                     " 0.036" + X(1) + " 0.737" + X(1) + "-0.625"}),
    [](const auto& info) { return std::string(info.param.name); });

// Exception rows; each is as wide as the row it replaces.
INSTANTIATE_TEST_SUITE_P(
    ExceptionRows, SingleLines,
    ::testing::Values(
        LineCase{"E1", exceptionE1(0.173f),
                 X(8) + runOf(5, '-') + X(1) + "0.1730" + X(1) + runOf(12, '-') + "Desired Impedance Requires D>B" +
                     runOf(11, '-')},
        LineCase{"E1Low", exceptionE1Low(0.173f),
                 X(8) + runOf(5, '-') + X(1) + "0.1730" + X(1) + runOf(12, '-') + "Desired Impedance Too Low for D>0" +
                     runOf(8, '-')},
        LineCase{"E2", exceptionE2(5.5f, 2.14597f, 5.74151f),
                 X(10) + "  5.5000" + X(1) + " 2.1460" + X(1) + runOf(5, '-') + "Guide in Cutoff (FC10 = " + "  5.7415" +
                     " GHz)" + runOf(5, '-')},
        LineCase{"E3", exceptionE3(), X(10) + runOf(16, '-') + "Desired Impedance requires D>B" + runOf(17, '-')},
        LineCase{"E3Low", exceptionE3Low(), X(10) + runOf(16, '-') + "Desired Impedance too low for D>0" + runOf(14, '-')},
        LineCase{"E4", exceptionE4(6.0f, 6.1869f, 1.96714f),
                 X(7) + "  6.0000" + X(1) + "  6.1869" + X(1) + " 1.9671" + X(1) + runOf(10, '-') + "Guide in Cutoff" +
                     runOf(11, '-')},
        LineCase{"E4Near", exceptionE4Near(6.19f, 6.1869f, 1.90676f),
                 X(7) + "  6.1900" + X(1) + "  6.1869" + X(1) + " 1.9068" + X(1) + runOf(9, '-') + "Guide near Cutoff" +
                     runOf(10, '-')},
        LineCase{"E5", exceptionE5(), X(7) + "Desired Impedance requires D>B"},
        LineCase{"E5Low", exceptionE5Low(), X(7) + "Desired Impedance too low for D>0"},
        LineCase{"E6", exceptionE6(0.136f, 0.073f, 6.69963f),
                 X(11) + "0.1360" + X(1) + "0.0730" + X(1) + runOf(5, '-') + "Guide in Cutoff (FC10 = " + "  6.6996" +
                     " GHz)" + runOf(5, '-')},
        LineCase{"E7", exceptionE7(0.273f),
                 X(12) + runOf(15, '-') + X(1) + "0.2730" + X(1) + runOf(3, '-') + "Desired Impedance requires D>B" +
                     runOf(4, '-')},
        LineCase{"E7Low", exceptionE7Low(0.273f),
                 X(12) + runOf(15, '-') + X(1) + "0.2730" + X(1) + runOf(3, '-') + "Desired Impedance too low for D>0" +
                     runOf(1, '-')},
        LineCase{"E8", exceptionE8(6.69963f, 0.136f, 0.073f),
                 X(12) + "  6.6996" + X(1) + "0.1360" + X(1) + "0.0730" + X(1) + runOf(11, '-') + "Guide in Cutoff" +
                     runOf(11, '-')},
        LineCase{"E8Near", exceptionE8Near(6.69963f, 0.136f, 0.073f),
                 X(12) + "  6.6996" + X(1) + "0.1360" + X(1) + "0.0730" + X(1) + runOf(10, '-') + "Guide near Cutoff" +
                     runOf(10, '-')}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows for a target too low and for a guide near cutoff are as wide as
// the exception rows they stand beside.
TEST(ExceptionRows, AreAsWideAsTheirNeighbours) {
    // The arguments are values that fit their fields, so only the fixed text and the dash runs
    // decide the sizes; for E1, 33 characters of text plus 8 dashes match 30 plus 11.
    EXPECT_EQ(exceptionE1Low(0.1f).size(), exceptionE1(0.1f).size());
    // After the leading blanks, 16 + 33 + 14 = 16 + 30 + 17 = 63 characters.
    EXPECT_EQ(exceptionE3Low().size(), exceptionE3().size());
    // "Guide near Cutoff" (17) between 9 and 10 dashes matches "Guide in Cutoff" (15) between 10
    // and 11: 36 characters each.
    EXPECT_EQ(exceptionE4Near(1.0f, 1.0f, 1.0f).size(), exceptionE4(1.0f, 1.0f, 1.0f).size());
    // After the width field, 3 + 33 + 1 = 3 + 30 + 4 = 37 characters.
    EXPECT_EQ(exceptionE7Low(0.1f).size(), exceptionE7(0.1f).size());
    // After the three fields, 10 + 17 + 10 = 11 + 15 + 11 = 37 characters.
    EXPECT_EQ(exceptionE8Near(1.0f, 0.1f, 0.1f).size(), exceptionE8(1.0f, 0.1f, 0.1f).size());
}

}  // namespace
}  // namespace ridgecal::layout
