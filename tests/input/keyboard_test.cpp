// The keyboard entry convention: prompts without line end or echo, numbers
// from columns 1 to 13, menu selections, text entries, and the fatal stops.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "input/fatal_error.h"
#include "input/keyboard.h"

namespace ridgecal {
namespace {

// One line of typed input for number(); where number is empty, number() must throw FatalError and
// its what() must equal message exactly.
struct EntryCase {
    const char* name;
    std::string typed;            // what the input stream holds
    std::optional<float> number;  // nothing: the program stops
    std::string message;          // the stop's message
};

class NumberEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(NumberEntryTest, ReadsOrStops) {
    const EntryCase& c = GetParam();
    std::istringstream in(c.typed);
    std::ostringstream out;
    Keyboard keyboard(in, out);
    if (c.number) {
        EXPECT_EQ(keyboard.number("      Value = "), *c.number);
    } else {
        // FAIL inside the try catches a number() that returns a value where a stop is expected.
        try {
            keyboard.number("      Value = ");
            FAIL() << "no stop";
        } catch (const FatalError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // This check runs after both branches, so a stop must still have written the prompt exactly
    // once.
    EXPECT_EQ(out.str(), "      Value = ");  // the prompt only: no echo, no line end
}

// Only columns 1 to 13 are read: the long line is quoted as the 13 characters "1.5 inches wi", and
// the 14 digits keep 13, giving 1234567890123. Blanks inside the field are dropped, so " 1 2 . 5 "
// reads 12.5, and an empty or blank line reads 0. 1E39 lies beyond the largest float and stops.
// Messages quote the prompt without its trailing blanks. The last argument names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Convention, NumberEntryTest,
    ::testing::Values(
        EntryCase{"DescriptionFromColumn14", "1.655        A.  guide width\n", 1.655f, ""},
        EntryCase{"FourteenDigits", "12345678901234\n", 1234567890123.0f, ""},
        EntryCase{"ExponentD", "1.5D2\n", 150.0f, ""},
        EntryCase{"ExponentE", "1.5e2\n", 150.0f, ""},
        EntryCase{"EmbeddedBlanks", " 1 2 . 5 \n", 12.5f, ""},
        EntryCase{"CarriageReturnLineFeed", "2.5\r\n", 2.5f, ""},
        EntryCase{"LastLineWithoutLineEnd", "7", 7.0f, ""},
        EntryCase{"EmptyLine", "\n", 0.0f, ""},
        EntryCase{"BlankLine", "      \r\n", 0.0f, ""},
        EntryCase{"Letters", "abc\n", std::nullopt, "expected a number at \"Value =\" but read \"abc\""},
        EntryCase{"LettersWithCarriageReturn", "x1\r\n", std::nullopt,
                  "expected a number at \"Value =\" but read \"x1\""},
        EntryCase{"BeyondSinglePrecision", "1E39\n", std::nullopt,
                  "expected a number at \"Value =\" but read \"1E39\""},
        EntryCase{"LettersOnALongLine", "1.5 inches wide, measured twice\n", std::nullopt,
                  "expected a number at \"Value =\" but read \"1.5 inches wi\""},
        EntryCase{"EndOfInput", "", std::nullopt,
                  "input ended at \"Value =\" while a number was expected"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// selection() reads a number and rounds it: 1.6 gives 2, 2.5 gives 3, -1.5 gives -2, 0.4 gives 0,
// and a blank line reads 0.
TEST(Keyboard, SelectionIsTheNearestIntegerHalvesAwayFromZero) {
    std::istringstream in("1.6\n2.5\n-1.5\n0.4\n\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    EXPECT_EQ(keyboard.selection("p"), 2);
    EXPECT_EQ(keyboard.selection("p"), 3);
    EXPECT_EQ(keyboard.selection("p"), -2);
    EXPECT_EQ(keyboard.selection("p"), 0);
    EXPECT_EQ(keyboard.selection("p"), 0);
}

// A shorter entry is padded with blanks to 20 columns, a longer one is cut at column 20, the
// carriage return is dropped, and an empty line is 20 blanks. The stop's message trims the
// prompt's blanks on both sides.
TEST(Keyboard, TextEntryIsColumnsOneToWidthFilledWithBlanks) {
    std::istringstream in("report.txt\r\n123 Main Street report file.txt\n\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    EXPECT_EQ(keyboard.text("Name: ", 20), "report.txt          ");
    EXPECT_EQ(keyboard.text("Name: ", 20), "123 Main Street repo");  // letters are a name
    EXPECT_EQ(keyboard.text("Name: ", 20), std::string(20, ' '));
    try {
        keyboard.text("   Name: ", 20);
        FAIL() << "no stop";
    } catch (const FatalError& e) {
        EXPECT_EQ(std::string(e.what()), "input ended at \"Name:\" while a text entry was expected");
    }
}

// number() writes no line end, so whatever is written next, through line() or straight to out(),
// continues the prompt line.
TEST(Keyboard, NextOutputContinuesThePromptLine) {
    std::istringstream in("1\n2\n");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    keyboard.number("A = ");
    keyboard.line("after");
    keyboard.number("B = ");
    keyboard.out() << "tail";
    EXPECT_EQ(out.str(), "A = after\nB = tail");
}

// A final line without a line end still counts as one entry; only the read after it stops.
TEST(Keyboard, EndOfInputAfterALastLineWithoutLineEnd) {
    std::istringstream in("3");
    std::ostringstream out;
    Keyboard keyboard(in, out);
    EXPECT_EQ(keyboard.number("N = "), 3.0f);
    EXPECT_THROW(keyboard.number("N = "), FatalError);
}

}  // namespace
}  // namespace ridgecal
