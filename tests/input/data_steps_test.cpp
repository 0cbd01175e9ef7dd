// The data steps: fallbacks for blank, zero and negative entries, and the
// corrections of dimensions and ranges that do not fit the guide.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/data_steps.h"
#include "input/defaults_file.h"
#include "input/keyboard.h"
#include "tests/input/input_fixture.h"

namespace ridgecal {
namespace {

using testing::X;

// The record as the test defaults leave it.
DesignRecord loadedRecord() {
    // Joins the test defaults into one newline-ended text so readDefaults reads them as a file.
    // The expectation requires readDefaults to return no value, so every test below starts from a
    // record that the defaults filled without a complaint.
    std::string file;
    for (const std::string& line : testing::testDefaults()) file += line + "\n";
    std::istringstream in(file);
    DesignRecord rec;
    EXPECT_FALSE(readDefaults(in, rec).has_value());
    return rec;
}

// Runs one step over the typed lines; the step must read them all.
template <typename Step>
std::string runStep(Step step, DesignRecord& rec, const std::vector<std::string>& typed) {
    // Each typed entry becomes one line ending in a newline, so a blank entry "" is an empty line.
    // That is the case in which the steps below take their fallbacks.
    std::string input;
    for (const std::string& line : typed) input += line + "\n";
    std::istringstream in(input);
    std::ostringstream out;
    // The keyboard takes answers from in and writes to out, so the returned text holds the prompts
    // and none of the typed entries.
    Keyboard keyboard(in, out);
    step(rec, keyboard);
    // After the step the next character must be the end of input. A step that reads fewer lines
    // than the case lists fails here, so each case lists exactly the entries its step asks for.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << "lines left unread";
    return out.str();
}

TEST(DimensionsStep, GapTallerThanTheHeightBecomesAThird) {
    DesignRecord rec = loadedRecord();
    // With ifunc 1 the step asks for the gap as a fourth entry; with 2 it does not, as the
    // synthesis test below shows.
    rec.blk2.ifunc = 1;
    // Entries follow prompt order: ridge type, width A, height B, gap D. The gap 0.9 is above the
    // height 0.6, so the step stores 0.6 / 3 = 0.2 in its place.
    runStep(dimensionsStep, rec, {"2", "1.0", "0.6", "0.9"});
    EXPECT_EQ(rec.blk3.m, 2);
    EXPECT_EQ(rec.blk2.a, 1.0f);
    EXPECT_EQ(rec.blk2.b, 0.6f);
    EXPECT_EQ(rec.blk2.ddef, 0.2f);
}

TEST(DimensionsStep, BlankZeroAndNegativeEntriesGiveTheFallbacks) {
    DesignRecord rec = loadedRecord();
    rec.blk2.ifunc = 1;
    // The fields are first set to 9.0, so results equal to the test defaults show that the
    // fallbacks do not come from the values the record currently holds.
    rec.blk2.a = 9.0f;
    rec.blk2.b = 9.0f;
    rec.blk2.ddef = 9.0f;
    // The entries are ridge type 7, width 0, height -3 and a blank gap. A zero or negative number
    // is handled like a blank line, giving 0.5, 0.25 and 0.25.
    runStep(dimensionsStep, rec, {"7", "0", "-3", ""});
    EXPECT_EQ(rec.blk3.m, 1);  // anything but 2 is a double ridge
    EXPECT_EQ(rec.blk2.a, 0.5f);
    EXPECT_EQ(rec.blk2.b, 0.25f);
    EXPECT_EQ(rec.blk2.ddef, 0.25f);
}

TEST(DimensionsStep, SynthesisDoesNotAskTheGap) {
    DesignRecord rec = loadedRecord();
    rec.blk2.ifunc = 2;
    // The gap is preset to 0.07, so finding it unchanged shows the step leaves ddef alone when it
    // does not ask for it.
    rec.blk2.ddef = 0.07f;
    // Only three entries are typed: a blank ridge type, width 0.2 and height 0.3. A fourth line
    // would be left unread and fail the end-of-input check.
    const std::string shown = runStep(dimensionsStep, rec, {"", "0.2", "0.3"});
    EXPECT_EQ(rec.blk2.ddef, 0.07f);
    // find returns npos, so the prompt text never mentions the gap.
    EXPECT_EQ(shown.find("Ridge Gap"), std::string::npos);
    EXPECT_EQ(rec.blk2.a, 0.2f);
    EXPECT_EQ(rec.blk2.b, 0.3f);  // a height above the width is accepted
}

TEST(RidgeWidthStep, RidgeWiderThanTheGuideBecomesAQuarter) {
    DesignRecord rec = loadedRecord();
    rec.blk2.a = 1.0f;
    // The width 1.2 is above the guide width 1.0, so the ridge width becomes 1.0 / 4 = 0.25.
    runStep(ridgeWidthStep, rec, {"1.2"});
    EXPECT_EQ(rec.blk3.sdef, 0.25f);
    // Zero gives 0.125, the test default ridge width, and not 1.0 / 4 = 0.25. So zero is read like
    // a blank entry rather than as a width out of range.
    runStep(ridgeWidthStep, rec, {"0"});
    EXPECT_EQ(rec.blk3.sdef, 0.125f);  // a width of 0 cannot be entered
}

TEST(WidthRangeStep, WidthsBeyondTheGuideAreCorrected) {
    // Each case gives the typed Smin, Smax and Sstep with the Smin and step count l the step must
    // leave; an l of 0 means one row.
    struct Case {
        std::vector<std::string> typed;
        float smin;
        std::int32_t l;
    };
    // Worked counts with A = 1.0: Smin 1.5 lies beyond A and becomes 0.1, Smax 2 is cut to 0.5,
    // and (0.5 - 0.1) / 0.05 = 8. In the last case (0.4 - 0.1) / 0.1 = 3.
    const Case cases[] = {
        {{"1.5", "2", "0.05"}, 0.1f, 8},   // largest width a / 2 = 0.5
        {{"0.3", "0.2", "0.1"}, 0.3f, 0},  // largest width raised to smin: one row
        {{"", "", ""}, 0.1f, 4},           // fallbacks 0.1 to 0.3 in steps of 0.05
        {{"0.1", "0.4", "0.1"}, 0.1f, 3},
    };
    for (const Case& c : cases) {
        DesignRecord rec = loadedRecord();
        // The guide width is fixed at 1.0 so the limits are round numbers: a tenth is 0.1 and half
        // is 0.5.
        rec.blk2.a = 1.0f;
        const std::string shown = runStep(widthRangeStep, rec, c.typed);
        // The three prompts follow one another with no line ends between them, and the text is the
        // same whatever was typed.
        EXPECT_EQ(shown, X(11) + "-Minimum Ridge Width(Smin), Inches = " + X(11) +
                             "-Maximum Ridge Width(Smax), Inches = " + X(11) +
                             "-Width Step Size   (Sstep), Inches = ");
        // Streaming the first typed entry names the failing case in the message.
        EXPECT_EQ(rec.blk4.smin, c.smin) << c.typed[0];
        EXPECT_EQ(rec.blk3.l, c.l) << c.typed[0];
    }
}

TEST(FrequencyRangeStep, CountsStepsAndRaisesAStopBelowTheStart) {
    struct Case {
        std::vector<std::string> typed;
        float fmin, fstep;
        std::int32_t l;
    };
    // Counts are (stop - start) / step: (1.3 - 1) / 0.1 = 3 and (4.6 - 2) / 0.2 = 13. Blank, zero
    // and negative entries all take the test defaults 8, 12 and 0.5, giving (12 - 8) / 0.5 = 8.
    const Case cases[] = {
        {{"1", "1.3", "0.1"}, 1.0f, 0.1f, 3},
        {{"2", "4.6", "0.2"}, 2.0f, 0.2f, 13},
        {{"9", "8", "0.5"}, 9.0f, 0.5f, 0},  // stop below start
        {{"", "", ""}, 8.0f, 0.5f, 8},       // 8 to 12 GHz in steps of 0.5
        {{"-1", "0", "-2"}, 8.0f, 0.5f, 8},
    };
    for (const Case& c : cases) {
        DesignRecord rec = loadedRecord();
        // The cutoffs start at 0 for every case; this test checks only the record.
        float fc10 = 0.0f;
        float fc20 = 0.0f;
        // The step also reports two cutoffs through references, but runStep passes only the record
        // and the keyboard, so a lambda binds them.
        runStep([&](DesignRecord& r, Keyboard& k) { frequencyRangeStep(r, k, fc10, fc20); }, rec, c.typed);
        EXPECT_EQ(rec.blk2.fmin, c.fmin) << c.typed[0];
        EXPECT_EQ(rec.blk2.fstep, c.fstep) << c.typed[0];
        EXPECT_EQ(rec.blk3.l, c.l) << c.typed[0];
    }
}

// Each range step takes a step that gives more rows than a table may have as
// it takes a step of 0: the file's step; and when the file's step gives too
// many rows as well, the range keeps its first row.
TEST(RangeSteps, AStepBeyondTheRowLimitReadsAsTheFileStep) {
    struct Case {
        const char* range;
        std::vector<std::string> typed;
        float fileStepFactor;  // the file's step is multiplied by this
        float step;            // the step taken
        std::int32_t l;
    };
    // With the file steps unscaled, the counts are 4 / 0.5 = 8, 0.2 / 0.05 = 4 and 30 / 5 = 6.
    // Scaled down, the file step itself gives tens of millions of rows or more, so the step is
    // kept but l stays 0.
    const Case cases[] = {
        {"frequency", {"8", "12", "1e-9"}, 1.0f, 0.5f, 8},
        {"frequency", {"8", "12", "0.0000001"}, 1.0f, 0.5f, 8},  // 40,000,000 steps
        {"frequency", {"8", "12", "1e-9"}, 1e-7f, 0.5f * 1e-7f, 0},
        {"width", {"0.1", "0.3", "1e-12"}, 1.0f, 0.05f, 4},
        {"width", {"0.1", "0.3", "1e-12"}, 1e-8f, 0.05f * 1e-8f, 0},
        {"impedance", {"", "30", "60", "1e-30"}, 1.0f, 5.0f, 6},
        {"impedance", {"", "30", "60", "1e-30"}, 1e-7f, 5.0f * 1e-7f, 0},
    };
    for (const Case& c : cases) {
        DesignRecord rec = loadedRecord();
        // A guide width of 1.0 keeps the width range 0.1 to 0.3 inside the limits the guide sets.
        rec.blk2.a = 1.0f;
        // All three file steps are scaled in every case; only the one belonging to the range under
        // test matters to its case.
        rec.blk6.fstepdef *= c.fileStepFactor;
        rec.blk5.sstepdef *= c.fileStepFactor;
        rec.blk6.zstepdef *= c.fileStepFactor;
        float fc10 = 0.0f;
        float fc20 = 0.0f;
        const std::string range = c.range;
        float step = 0.0f;
        if (range == "frequency") {
            runStep([&](DesignRecord& r, Keyboard& k) { frequencyRangeStep(r, k, fc10, fc20); }, rec, c.typed);
            step = rec.blk2.fstep;
        } else if (range == "width") {
            runStep(widthRangeStep, rec, c.typed);
            step = rec.blk4.sstep;
        } else {
            // The impedance step's first entry, left blank here, is the operating frequency; the
            // next three entries are the range.
            runStep(impedanceRangeStep, rec, c.typed);
            step = rec.blk4.zstep;
        }
        // The last typed entry, the step, names the failing case.
        EXPECT_EQ(step, c.step) << range << " " << c.typed.back();
        EXPECT_EQ(rec.blk3.l, c.l) << range << " " << c.typed.back();
    }
}

TEST(FrequencyRangeStep, ShowsTheCutoffOfTheEnteredGuide) {
    DesignRecord rec = loadedRecord();
    rec.blk2.a = 0.05f;  // an empty guide of this width cuts off above 100 GHz
    // The gap equals the height, as in the test defaults, matching the empty guide of the comment
    // above.
    rec.blk2.b = 0.25f;
    rec.blk2.ddef = 0.25f;
    float fc10 = 0.0f;
    float fc20 = 0.0f;
    const std::string shown =
        runStep([&](DesignRecord& r, Keyboard& k) { frequencyRangeStep(r, k, fc10, fc20); }, rec,
                {"", "", ""});
    // 11.802855 GHz is the cutoff of the 0.5 inch guide used elsewhere. Dividing it by 0.1, twice
    // this width, gives ten times that value, about 118.03 GHz.
    EXPECT_EQ(fc10, 11.802855f / 0.1f);
    // That value does not fit the printed field, so the first line shows asterisks in place of the
    // number. The 11.8029 of a 0.5 inch guide prints in full.
    EXPECT_EQ(shown.substr(0, shown.find('\n') + 1),
              X(11) + "-Waveguide`s Cut-off Frequency = ******* GHz\n");
}

TEST(ImpedanceRangeStep, ShowsTheFrequencyInEachPromptAndCounts) {
    DesignRecord rec = loadedRecord();
    // The entries are frequency 9.5, then Zmin 40, Zmax 120 and step 5, so (120 - 40) / 5 = 16.
    const std::string shown = runStep(impedanceRangeStep, rec, {"9.5", "40", "120", "5"});
    // The entered frequency appears as "  9.50" in each of the three impedance prompts that follow
    // it.
    EXPECT_EQ(shown, std::string("\n") + X(6) + "Enter Operating FREQUENCY where IMPEDANCE level exists:\n" + X(11) +
                         "-Operating Frequency, GHz     = " + X(11) + "-Minimum Impedance at   9.50GHz,Ohms = " +
                         X(11) + "-Maximum Impedance at   9.50GHz,Ohms = " + X(11) +
                         "-Imped. Step Size  at   9.50GHz,Ohms = ");
    EXPECT_EQ(rec.blk2.fdef, 9.5f);
    EXPECT_EQ(rec.blk4.zmin, 40.0f);
    EXPECT_EQ(rec.blk4.zstep, 5.0f);
    EXPECT_EQ(rec.blk3.l, 16);

    // The blank frequency and step take the test defaults 10 and 5. With the stop raised to the
    // start, no steps are counted.
    runStep(impedanceRangeStep, rec, {"", "70", "", ""});  // largest 60 raised to 70
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    EXPECT_EQ(rec.blk4.zmin, 70.0f);
    EXPECT_EQ(rec.blk3.l, 0);
}

TEST(ImpedanceLevelStep, BlankFrequencyGivesTheFileValueEvenAfterAnotherEntry) {
    DesignRecord rec = loadedRecord();
    // The first run enters 12 GHz and 75 ohms, and both fields take them.
    runStep(impedanceLevelStep, rec, {"12", "75"});
    EXPECT_EQ(rec.blk2.fdef, 12.0f);
    EXPECT_EQ(rec.blk4.zodef, 75.0f);
    // Blank entries on the second run give 10 and 50 from the test defaults, not the 12 and 75 the
    // record now holds. The prompt shows the 10 it will use.
    const std::string shown = runStep(impedanceLevelStep, rec, {"", ""});
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    EXPECT_EQ(rec.blk4.zodef, 50.0f);
    EXPECT_EQ(shown, std::string("\n") + X(6) + "Enter Operating FREQUENCY where IMPEDANCE level exists:\n" + X(11) +
                         "-Operating Frequency, GHz     = " + X(11) + "-Impedance at  10.00 GHz,Ohms = ");
}

TEST(ImpedanceTypeMenu, SelectionsAndTheFileDefault) {
    struct Case {
        const char* typed;
        std::int32_t iz;
    };
    // Selections round to the nearest whole number, so 0.6 is 1 and 3.5 is 4. Blank, zero and
    // negative entries take the test defaults' IZ of 2, and a result above 3 gives 1.
    const Case cases[] = {{"", 2}, {"0", 2}, {"-1", 2}, {"0.6", 1}, {"1", 1},
                          {"2", 2}, {"3", 3}, {"4", 1}, {"3.5", 1}};
    for (const Case& c : cases) {
        DesignRecord rec = loadedRecord();
        rec.blk2.iop = 1;
        runStep(impedanceTypeMenu, rec, {c.typed});
        EXPECT_EQ(rec.blk3.iz, c.iz) << c.typed;
    }
}

TEST(PolarizationQuestion, AskedForASingleRidgeOnly) {
    struct Case {
        std::int32_t m;
        std::vector<std::string> typed;
        std::int32_t icp;
    };
    // The question's text ends with the frequency-range heading, so that heading is printed only
    // when the question is asked.
    const std::string question = X(11) + "-Enter 1 to find C.P. on broadwall\n" + X(11) +
                                 " without ridge, enter 2 to find C.P.\n" + X(11) +
                                 " on broadwall with single ridge    : " + std::string("\n") + X(6) +
                                 "Please enter Frequency range for IMPEDANCE ANALYSIS:\n";
    // For ridge type 2, an answer of 1 sets icp to 0 and any other answer, blank included, sets 1.
    // For type 1 nothing is read and icp becomes 1.
    const Case cases[] = {{2, {"1"}, 0}, {2, {"2"}, 1}, {2, {""}, 1}, {2, {"3"}, 1}, {1, {}, 1}};
    for (const Case& c : cases) {
        DesignRecord rec = loadedRecord();
        rec.blk3.m = c.m;
        // icp is preset to 7, so each case shows that the step writes it even when no question is
        // asked.
        rec.blk2.icp = 7;
        const std::string shown = runStep(polarizationQuestion, rec, c.typed);
        EXPECT_EQ(rec.blk2.icp, c.icp);
        EXPECT_EQ(shown, c.m == 2 ? question : "");
    }
}

}  // namespace
}  // namespace ridgecal
