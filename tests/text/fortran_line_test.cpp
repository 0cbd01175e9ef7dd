// Fortran-style field writing: each case is written from the field rules
// (width, decimals, asterisks, leading zero), not from the program's output.
#include <gtest/gtest.h>

#include <limits>

#include "text/fortran_line.h"

namespace ridgecal::text {
namespace {

struct FCase {
    float value;
    int w;
    int d;
    const char* expected;
};

class FormatFTest : public ::testing::TestWithParam<FCase> {};

TEST_P(FormatFTest, WritesTheField) {
    const FCase& c = GetParam();
    EXPECT_EQ(formatF(c.value, c.w, c.d), c.expected) << c.value << " in F" << c.w << "." << c.d;
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatFTest,
    ::testing::Values(
        // right alignment and rounding
        FCase{0.691f, 7, 4, " 0.6910"}, FCase{1.655f, 5, 3, "1.655"}, FCase{2.6f, 5, 2, " 2.60"},
        FCase{11.0f, 5, 2, "11.00"}, FCase{6.1912f, 6, 3, " 6.191"},
        // the zero before the point only where the field has room
        FCase{0.44f, 5, 3, "0.440"}, FCase{0.1234f, 6, 4, "0.1234"}, FCase{0.12345f, 5, 4, ".1235"},
        FCase{-0.5f, 5, 3, "-.500"}, FCase{-0.5f, 6, 3, "-0.500"},
        // a negative value that rounds to zero keeps its sign
        FCase{-0.0001f, 6, 3, "-0.000"}, FCase{-0.0001f, 5, 3, "-.000"}, FCase{0.0f, 6, 3, " 0.000"},
        // exact binary ties round to even, as printf does
        FCase{0.125f, 5, 2, " 0.12"}, FCase{0.375f, 5, 2, " 0.38"}, FCase{2.5f, 3, 0, " 2."},
        // just below and above each field's limit
        FCase{99.99994f, 7, 4, "99.9999"}, FCase{99.99996f, 7, 4, "*******"}, FCase{1.0E8f, 7, 4, "*******"},
        FCase{9.99994f, 6, 4, "9.9999"}, FCase{9.99996f, 6, 4, "******"},
        FCase{9999.994f, 7, 2, "9999.99"}, FCase{9999.996f, 7, 2, "*******"},
        FCase{-999.994f, 7, 2, "-999.99"}, FCase{-999.996f, 7, 2, "*******"},
        FCase{99.94f, 5, 1, " 99.9"}, FCase{999.94f, 5, 1, "999.9"}, FCase{999.96f, 5, 1, "*****"},
        FCase{100.0f, 6, 3, "******"}, FCase{99.9994f, 6, 3, "99.999"},
        // values that are not finite, as the Fortran runtime writes them
        FCase{inf, 8, 4, "Infinity"}, FCase{inf, 7, 2, "    Inf"}, FCase{-inf, 9, 4, "-Infinity"},
        FCase{-inf, 8, 4, "    -Inf"}, FCase{nan, 6, 4, "   NaN"}, FCase{inf, 2, 0, "**"},
        FCase{-inf, 3, 1, "***"}, FCase{nan, 2, 1, "**"}));

TEST(FormatI, RightAlignsOrFillsWithAsterisks) {
    EXPECT_EQ(formatI(5, 2), " 5");
    EXPECT_EQ(formatI(12, 2), "12");
    EXPECT_EQ(formatI(2026, 4), "2026");
    EXPECT_EQ(formatI(12, 1), "*");
    EXPECT_EQ(formatI(-3, 2), "-3");
    EXPECT_EQ(formatI(-3, 1), "*");
}

TEST(FormatA, PadsOrCuts) {
    EXPECT_EQ(formatA("B.", 11), "B.         ");
    EXPECT_EQ(formatA("RIDGECAL.TXT", 5), "RIDGE");
}

TEST(Line, ItemsFollowEachOtherAndNothingTrails) {
    const Line line = Line().x(7).t("Width,A =").f(0.691f, 7, 4).inch().x(2).run(3, '=').i(7, 2);
    EXPECT_EQ(line.str(), "       Width,A = 0.6910\"  === 7");
    EXPECT_EQ(Line().a("FN.", 11).str(), "FN.        ");  // an A field keeps its padding
    EXPECT_EQ(Line().str(), "");
}

}  // namespace
}  // namespace ridgecal::text
