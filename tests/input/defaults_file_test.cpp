// The defaults file: every entry read by position, the validity rules in
// file order, the two messages naming the entry at fault.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "input/defaults_file.h"
#include "input/fatal_error.h"
#include "tests/input/input_fixture.h"

namespace ridgecal {
namespace {

using testing::TempFolder;
using testing::testDefaults;
using testing::X;

using Lines = std::vector<std::string>;

// Builds the refusal text for an entry that was read but broke a rule. label11 is the entry's
// label padded to eleven characters, such as "B." followed by nine spaces.
std::string errorMessage(const std::string& label11) {
    return X(6) + "Error exists in RIDGE WAVEGUIDE default value data\n" + X(6) +
           "file (Ridgecal.DEF). Fix entry for variable " + label11 + "\n";
}

// Builds the refusal text for a file that ends before an entry. The empty file names "1st line.
// ", so the first line is itself an expected entry.
std::string endOfFileMessage(const std::string& label11) {
    return X(6) + "End of file in RIDGE WAVEGUIDE default value data \n" + X(6) +
           "file (Ridgecal.DEF). Entry missing for variable " + label11 + "\n";
}

// Line n (1-based) of the test defaults replaced.
Lines with(int n, const std::string& line) {
    Lines lines = testDefaults();
    lines[static_cast<std::size_t>(n - 1)] = line;
    return lines;
}

Lines firstLines(int count) {
    Lines lines = testDefaults();
    // Keeps only the first count lines, so the file ends just before line count + 1.
    lines.resize(static_cast<std::size_t>(count));
    return lines;
}

struct FileCase {
    const char* name;
    std::function<Lines()> lines;
    std::string message;  // empty: accepted
};

class DefaultsFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(DefaultsFileTest, RefusesWithTheLabelOrAccepts) {
    const FileCase& c = GetParam();
    TempFolder folder;
    // Writes the case's lines into the temporary folder as its defaults file.
    folder.writeDefaults(c.lines());
    DesignRecord rec;
    std::ostringstream out;
    // A file is loaded exactly when the case expects no message. The printed text must match that
    // message, or be empty, character for character.
    const bool loaded = loadDefaultsFile(folder.path(), rec, out);
    EXPECT_EQ(loaded, c.message.empty());
    EXPECT_EQ(out.str(), c.message);
    if (!loaded) {
        // nothing of a refused file is used
        EXPECT_EQ(rec.blk2.a, 0.0f);
        EXPECT_EQ(rec.blk5.adef, 0.0f);
        EXPECT_EQ(rec.blk1.fn, "");
    }
}

// Lines map to entries by position: 2 A, 3 B, 4 D, 5 F, 6 FMAX, 7 FMIN, 8 FSTEP, 9 IZ, 10 M, 11
// RES, 12 S, 13 SMAX, 14 SMIN, 15 SR, 16 SSTEP, 18 ZMIN, 20 ZSTEP and 21 FN. An unreadable number
// is refused with the same message as a broken rule. IZ is rounded before its check, so 2.6 passes
// as 3, while 3.5 and 0.4 become 4 and 0 and fail.
INSTANTIATE_TEST_SUITE_P(
    Entries, DefaultsFileTest,
    ::testing::Values(
        FileCase{"EmptyFile", [] { return Lines{}; }, endOfFileMessage("1st line.  ")},
        FileCase{"EndsAfterM", [] { return firstLines(10); }, endOfFileMessage("RES.       ")},
        FileCase{"EndsBeforeFileName", [] { return firstLines(20); }, endOfFileMessage("FN.        ")},
        FileCase{"LettersInLine3", [] { return with(3, "0.2x5        B."); }, errorMessage("B.         ")},
        FileCase{"GapAboveHeight", [] { return with(4, "0.26         D."); }, errorMessage("D.         ")},
        FileCase{"GapEqualToHeight", [] { return with(4, "0.25"); }, ""},
        FileCase{"WidthZero", [] { return with(2, "0"); }, errorMessage("A.         ")},
        FileCase{"StartAboveStopFrequency", [] { return with(7, "12.5"); }, errorMessage("FMIN.      ")},
        FileCase{"FrequencyStepZero", [] { return with(8, ""); }, errorMessage("FSTEP.     ")},
        FileCase{"ImpedanceType2_6IsThree", [] { return with(9, "2.6"); }, ""},
        FileCase{"ImpedanceType3_5IsFour", [] { return with(9, "3.5"); }, errorMessage("IZ.        ")},
        FileCase{"ImpedanceType0_4IsZero", [] { return with(9, "0.4"); }, errorMessage("IZ.        ")},
        FileCase{"RidgeType3", [] { return with(10, "3"); }, errorMessage("M.         ")},
        FileCase{"ResistivityZero", [] { return with(11, "0"); }, ""},
        FileCase{"ResistivityNegative", [] { return with(11, "-1"); }, errorMessage("RES.       ")},
        FileCase{"RidgeWidthZero", [] { return with(12, "0"); }, ""},
        FileCase{"RidgeWidthAboveWidth", [] { return with(12, "0.51"); }, errorMessage("S.         ")},
        FileCase{"LargestWidthAboveWidth", [] { return with(13, "0.6"); }, errorMessage("SMAX.      ")},
        FileCase{"SmallestWidthZero", [] { return with(14, "0"); }, ""},
        FileCase{"SmallestAboveLargestWidth", [] { return with(14, "0.31"); }, errorMessage("SMIN.      ")},
        FileCase{"RoughnessZero", [] { return with(15, "0"); }, ""},
        FileCase{"NegativeRoughnessUnreadableWidthStep",
                 [] {
                     Lines lines = with(15, "-5");
                     lines[15] = "0.0.5";
                     return lines;
                 },
                 errorMessage("SSTEP.     ")},
        FileCase{"NegativeRoughnessValidWidthStep", [] { return with(15, "-5"); }, errorMessage("SR.        ")},
        FileCase{"NegativeRoughnessWidthStepZero",
                 [] {
                     // A zero SSTEP beside the same negative roughness is also reported as SSTEP.
                     Lines lines = with(15, "-5");
                     lines[15] = "0";
                     return lines;
                 },
                 errorMessage("SSTEP.     ")},
        FileCase{"SmallestAboveLargestImpedance", [] { return with(18, "61"); }, errorMessage("ZMIN.      ")},
        FileCase{"ImpedanceStepZero", [] { return with(20, "0"); }, errorMessage("ZSTEP.     ")},
        FileCase{"BlankFileName", [] { return with(21, "                    FN."); }, errorMessage("FN.        ")},
        FileCase{"EmptyFileNameLine", [] { return with(21, ""); }, errorMessage("FN.        ")},
        FileCase{"LinesAfter21Ignored",
                 [] {
                     // An unreadable twenty-second line still loads, so reading stops after the
                     // file name line.
                     Lines lines = testDefaults();
                     lines.push_back("not a number");
                     return lines;
                 },
                 ""}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(DefaultsFile, EveryEntrySetsItsFields) {
    TempFolder folder;
    // IZ is written as 2.6 so the rounded 3 can be seen in both iz and izdef.
    folder.writeDefaults(with(9, "2.6"));
    DesignRecord rec;
    std::ostringstream out;
    ASSERT_TRUE(loadDefaultsFile(folder.path(), rec, out));
    EXPECT_EQ(out.str(), "");
    // Each entry fills a working field and, where the record has one, a second copy in another
    // block. Both must hold the same value.
    EXPECT_EQ(rec.blk2.a, 0.5f);
    EXPECT_EQ(rec.blk5.adef, 0.5f);
    EXPECT_EQ(rec.blk2.b, 0.25f);
    EXPECT_EQ(rec.blk5.bdef, 0.25f);
    EXPECT_EQ(rec.blk2.ddef, 0.25f);
    EXPECT_EQ(rec.blk3.ddefdef, 0.25f);
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    EXPECT_EQ(rec.blk4.fdefdef, 10.0f);
    EXPECT_EQ(rec.blk6.fmaxdef, 12.0f);
    EXPECT_EQ(rec.blk2.fmin, 8.0f);
    EXPECT_EQ(rec.blk6.fmindef, 8.0f);
    EXPECT_EQ(rec.blk2.fstep, 0.5f);
    EXPECT_EQ(rec.blk6.fstepdef, 0.5f);
    EXPECT_EQ(rec.blk3.iz, 3);
    EXPECT_EQ(rec.blk6.izdef, 3);
    EXPECT_EQ(rec.blk3.m, 1);
    EXPECT_EQ(rec.blk3.res1, 1.7f);
    EXPECT_EQ(rec.blk5.res1def, 1.7f);
    EXPECT_EQ(rec.blk3.res, 0.0f);  // only the material menu converts
    EXPECT_EQ(rec.blk3.sdef, 0.125f);
    EXPECT_EQ(rec.blk5.sdefdef, 0.125f);
    EXPECT_EQ(rec.blk5.smaxdef, 0.3f);
    EXPECT_EQ(rec.blk4.smin, 0.1f);
    EXPECT_EQ(rec.blk5.smindef, 0.1f);
    EXPECT_EQ(rec.blk4.sr1, 32.0f);
    EXPECT_EQ(rec.blk5.sr1def, 32.0f);
    // Like res, sr stays 0 after loading even though sr1 is 32.
    EXPECT_EQ(rec.blk4.sr, 0.0f);
    EXPECT_EQ(rec.blk4.sstep, 0.05f);
    EXPECT_EQ(rec.blk5.sstepdef, 0.05f);
    EXPECT_EQ(rec.blk6.zmaxdef, 60.0f);
    EXPECT_EQ(rec.blk4.zmin, 30.0f);
    EXPECT_EQ(rec.blk6.zmindef, 30.0f);
    EXPECT_EQ(rec.blk4.zodef, 50.0f);
    EXPECT_EQ(rec.blk4.zodefdef, 50.0f);
    EXPECT_EQ(rec.blk4.zstep, 5.0f);
    EXPECT_EQ(rec.blk6.zstepdef, 5.0f);
    // The file name keeps its padding to twenty characters.
    EXPECT_EQ(rec.blk1.fn, "DEFAULT.TXT         ");
}

TEST(DefaultsFile, CarriageReturnLineEndsReadTheSame) {
    TempFolder folder;
    // The same lines end in a carriage return and line feed. The values, the file name included,
    // come out without a carriage return.
    folder.writeDefaults(testDefaults(), "\r\n");
    DesignRecord rec;
    std::ostringstream out;
    ASSERT_TRUE(loadDefaultsFile(folder.path(), rec, out));
    EXPECT_EQ(rec.blk2.a, 0.5f);
    EXPECT_EQ(rec.blk6.zstepdef, 5.0f);
    EXPECT_EQ(rec.blk1.fn, "DEFAULT.TXT         ");
}

TEST(DefaultsFile, ALastLineWithoutLineEndIsRead) {
    TempFolder folder;
    Lines lines = testDefaults();
    const std::string last = lines.back();
    lines.pop_back();
    folder.writeDefaults(lines);
    // The last line is appended with no line end after it.
    std::ofstream(folder.path() / "Ridgecal.DEF", std::ios::app) << last;
    DesignRecord rec;
    std::ostringstream out;
    ASSERT_TRUE(loadDefaultsFile(folder.path(), rec, out));
    EXPECT_EQ(rec.blk1.fn, "DEFAULT.TXT         ");
}

TEST(DefaultsFile, NumbersAreReadFromColumnsOneToThirteen) {
    TempFolder folder;
    // The label and the trailing "guide width 0.9" lie past column 13, so they do not change A.
    Lines lines = with(2, "1.655        A.  guide width 0.9");
    lines[4] = "12345678901234";  // F: the fourteenth digit is not part of the number
    // A D before the exponent is read like E, so 1.5D13 is 1.5 × 10^13.
    lines[5] = "1.5D13";          // FMAX
    folder.writeDefaults(lines);
    DesignRecord rec;
    std::ostringstream out;
    // On failure, the refusal that was printed is shown with the assertion.
    ASSERT_TRUE(loadDefaultsFile(folder.path(), rec, out)) << out.str();
    EXPECT_EQ(rec.blk2.a, 1.655f);
    EXPECT_EQ(rec.blk2.fdef, 1234567890123.0f);
    EXPECT_EQ(rec.blk6.fmaxdef, 1.5e13f);
}

TEST(DefaultsFile, MissingFileStopsBeforeAnythingIsPrinted) {
    TempFolder folder;
    // Removing the file makes the open fail.
    std::filesystem::remove(folder.path() / "Ridgecal.DEF");
    DesignRecord rec;
    std::ostringstream out;
    try {
        loadDefaultsFile(folder.path(), rec, out);
        FAIL() << "no stop";
    } catch (const FatalError& e) {
        // The stop is a FatalError whose text names the file and gives the system's reason.
        EXPECT_EQ(std::string(e.what()),
                  "cannot open defaults file \"Ridgecal.DEF\": No such file or directory");
    }
    // Nothing reaches the output stream, so no refusal message is printed before the stop.
    EXPECT_EQ(out.str(), "");
}

TEST(DefaultsFile, AFolderInPlaceOfTheFileStops) {
    TempFolder folder;
    std::filesystem::remove(folder.path() / "Ridgecal.DEF");
    // A folder carrying the file's name also fails to open, with the system's reason "Is a
    // directory".
    std::filesystem::create_directory(folder.path() / "Ridgecal.DEF");
    DesignRecord rec;
    std::ostringstream out;
    try {
        loadDefaultsFile(folder.path(), rec, out);
        FAIL() << "no stop";
    } catch (const FatalError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open defaults file \"Ridgecal.DEF\": Is a directory");
    }
    EXPECT_EQ(out.str(), "");
}

TEST(DefaultsFile, TheSampleFileOfTheProgramLoads) {
    DesignRecord rec;
    std::ostringstream out;
    // Loads the defaults file kept in the folder named by RIDGECAL_SOURCE_DIR, so that file must
    // stay valid and keep these values.
    ASSERT_TRUE(loadDefaultsFile(RIDGECAL_SOURCE_DIR, rec, out)) << out.str();
    EXPECT_EQ(rec.blk2.a, 0.691f);
    EXPECT_EQ(rec.blk2.b, 0.321f);
    EXPECT_EQ(rec.blk2.ddef, 0.136f);
    EXPECT_EQ(rec.blk3.sdef, 0.173f);
    EXPECT_EQ(rec.blk2.fdef, 10.0f);
    EXPECT_EQ(rec.blk6.fmaxdef, 18.0f);
    EXPECT_EQ(rec.blk2.fmin, 7.5f);
    EXPECT_EQ(rec.blk2.fstep, 0.5f);
    EXPECT_EQ(rec.blk3.iz, 1);
    EXPECT_EQ(rec.blk3.m, 1);
    EXPECT_EQ(rec.blk3.res1, 1.7f);
    EXPECT_EQ(rec.blk5.smaxdef, 0.3f);
    EXPECT_EQ(rec.blk4.smin, 0.1f);
    EXPECT_EQ(rec.blk4.sr1, 32.0f);
    EXPECT_EQ(rec.blk4.sstep, 0.05f);
    EXPECT_EQ(rec.blk6.zmaxdef, 60.0f);
    EXPECT_EQ(rec.blk4.zmin, 30.0f);
    EXPECT_EQ(rec.blk4.zodef, 50.0f);
    EXPECT_EQ(rec.blk4.zstep, 5.0f);
    EXPECT_EQ(rec.blk1.fn, "RIDGECAL.TXT        ");
}

}  // namespace
}  // namespace ridgecal
