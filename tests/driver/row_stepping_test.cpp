// Row stepping: every row's value from its own index, start + i·step in
// double precision rounded once to single, for i = 0..l.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "driver/run_context.h"

namespace ridgecal {
namespace {

std::vector<float> rows(float start, float step, std::int32_t l) {
    std::vector<float> values;
    forEachRow(l, [&](std::int64_t i) { values.push_back(rowValue(start, step, i)); });
    return values;
}

TEST(RowStepping, OneRowAtTheStartForNoSteps) { EXPECT_EQ(rows(7.5f, 0.5f, 0), std::vector<float>{7.5f}); }

TEST(RowStepping, WidthsLandOnTheirDecimalValues) {
    EXPECT_EQ(rows(0.1f, 0.05f, 4), (std::vector<float>{0.1f, 0.15f, 0.2f, 0.25f, 0.3f}));
}

// 8 to 12 GHz in steps of 0.1: 41 rows, the last exactly at 12, where a
// running single-precision sum drifts away from it.
TEST(RowStepping, TheLastRowIsTheStopAndNotADriftedSum) {
    const std::vector<float> values = rows(8.0f, 0.1f, 40);
    ASSERT_EQ(values.size(), 41u);
    EXPECT_EQ(values.back(), 12.0f);
    float sum = 8.0f;
    for (int i = 0; i < 40; ++i) sum += 0.1f;
    EXPECT_NE(sum, 12.0f);
}

// The largest step count leaves the index and the value well defined.
TEST(RowStepping, TheLargestStepCountStaysDefined) {
    constexpr std::int32_t l = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(rowValue(0.0f, 1.0f, l), 2147483648.0f);
    EXPECT_FLOAT_EQ(rowValue(1.0f, 0.0001f, l), 214749.36f);
}

}  // namespace
}  // namespace ridgecal
