// The fixed-column number field of the defaults file and of every keyboard
// entry: columns 1 to 13, blanks ignored, E or D exponents, 0 for a blank field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/number_field.h"

namespace ridgecal::text {
namespace {

// Each case pairs a typed line with the value it must read as; an empty expectation means
// readNumberField must refuse the entry rather than return any number.
struct NumberCase {
    const char* line;
    std::optional<float> expected;  // nothing: an unreadable entry
};

class NumberFieldTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFieldTest, ReadsColumnsOneToThirteen) {
    const NumberCase& c = GetParam();
    const std::optional<float> got = readNumberField(c.line);
    // ASSERT rather than EXPECT: when the presence of a value differs, the case stops here, before
    // *got would dereference an empty optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.line << '"';
    if (c.expected) {
        EXPECT_EQ(*got, *c.expected) << '"' << c.line << '"';
    }
}

// Blanks are removed before the pattern check, so " 1 . 5 E 2" reads as 150 but "1.5 inches"
// becomes "1.5inches" and is refused at the i. A tab is not a blank, so "\t1" is refused. Only 13
// columns are taken: "12345678901234" loses its last digit and reads 1234567890123. "1E39"
// overflows single precision and is refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, NumberFieldTest,
    ::testing::Values(
        NumberCase{"", 0.0f}, NumberCase{"             ", 0.0f}, NumberCase{"3", 3.0f},
        NumberCase{"259", 259.0f}, NumberCase{"-2", -2.0f}, NumberCase{"+.5", 0.5f},
        NumberCase{"1.655        A.  width, inches", 1.655f},
        NumberCase{"12345678901234", 1234567890123.0f},  // column 14 is not part of the number
        NumberCase{"1.5D2", 150.0f}, NumberCase{"1.5e2", 150.0f}, NumberCase{"1.5d-2", 0.015f},
        NumberCase{"2.5E+1", 25.0f}, NumberCase{" 1 . 5 E 2", 150.0f}, NumberCase{"1.", 1.0f},
        NumberCase{"1E38", 1E38f},
        NumberCase{"1E39", std::nullopt},   // beyond the single-precision range
        NumberCase{"abc", std::nullopt}, NumberCase{"1.5x", std::nullopt},
        NumberCase{"1.2.3", std::nullopt}, NumberCase{"--1", std::nullopt},
        NumberCase{"+", std::nullopt}, NumberCase{".", std::nullopt}, NumberCase{"1E", std::nullopt},
        NumberCase{"E5", std::nullopt}, NumberCase{"1.5 inches", std::nullopt},
        NumberCase{"\t1", std::nullopt}));

TEST(WithoutLineEnd, ACarriageReturnBelongsToTheLineEnd) {
    EXPECT_EQ(withoutLineEnd("1.5\r\n"), "1.5");
    EXPECT_EQ(withoutLineEnd("1.5\r"), "1.5");
    EXPECT_EQ(withoutLineEnd("1.5"), "1.5");
    // The carriage return must go before the field is read; left in, it would be a character
    // outside the number pattern and the entry would be refused.
    EXPECT_EQ(readNumberField(withoutLineEnd("2\r")), 2.0f);
}

TEST(ReadTextField, TakesTwentyColumnsFilledWithBlanks) {
    EXPECT_EQ(readTextField("report.txt", 20), "report.txt          ");
    EXPECT_EQ(readTextField("abcdefghijklmnopqrstuvwxyz", 20), "abcdefghijklmnopqrst");
}

TEST(NearestInt, HalvesAwayFromZeroAndStaysInRange) {
    EXPECT_EQ(nearestInt(1.4f), 1);
    EXPECT_EQ(nearestInt(1.5f), 2);
    EXPECT_EQ(nearestInt(2.5f), 3);
    EXPECT_EQ(nearestInt(-1.5f), -2);
    EXPECT_EQ(nearestInt(0.0f), 0);
    // 3.0e9 lies beyond the int range, so it clamps to 2147483647, and -3.0e9 clamps to the lowest
    // int.
    EXPECT_EQ(nearestInt(3.0e9f), 2147483647);
    EXPECT_EQ(nearestInt(-3.0e9f), -2147483647 - 1);
}

}  // namespace
}  // namespace ridgecal::text
