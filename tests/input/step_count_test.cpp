// The step count of a swept range, in single precision and never through an
// undefined conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "input/step_count.h"

namespace ridgecal {
namespace {

struct StepCase {
    float start, stop, step;
    std::int32_t l;
};

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

TEST(StepCount, CountsWholeStepsOfTheRange) {
    const StepCase cases[] = {
        {1.0f, 1.3f, 0.1f, 3},      // quotient just below 3
        {2.0f, 4.6f, 0.2f, 13},     // quotient just below 13
        {40.0f, 120.0f, 5.0f, 16},
        {0.1f, 0.3f, 0.05f, 4},
        {8.0f, 8.0f, 0.5f, 0},      // one row
        {1.0f, 1.34f, 0.1f, 3},     // a part step does not count
        {1.3f, 1.0f, 0.1f, 0},      // a negative quotient
        {0.0f, 1.0f, 1e-10f, int32Max},
        {0.0f, 3e38f, 1e-30f, int32Max},          // an infinite quotient
        {0.0f, 0.0f, 0.0f, int32Max},             // not a number
        {0.0f, 2147483520.0f, 1.0f, 2147483520},  // the largest float below 2^31
        {0.0f, 2147483648.0f, 1.0f, int32Max},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(stepCount(c.start, c.stop, c.step), c.l) << c.start << " " << c.stop << " " << c.step;
    }
}

// A step that gives more rows than a table may have (10,000,000, the command
// line's limit) is out of range: the fallback step replaces it, and where that
// one gives too many rows as well the range keeps its first row.
TEST(BoundedRange, AStepBeyondTheRowLimitReadsAsTheFallback) {
    struct Case {
        float start, stop, step, fallback;
        float takenStep;
        std::int32_t steps;
    };
    const Case cases[] = {
        {30.0f, 60.0f, 5.0f, 1.0f, 5.0f, 6},                 // within the limit: kept
        {30.0f, 60.0f, 1e-30f, 5.0f, 5.0f, 6},               // 2^31 steps and more
        {0.0f, 9999999.0f, 1.0f, 5.0f, 1.0f, 9'999'999},     // 10,000,000 rows: the limit
        {0.0f, 10000000.0f, 1.0f, 5.0f, 5.0f, 2'000'000},    // one row beyond it
        {30.0f, 60.0f, 0.0f, 5.0f, 5.0f, 6},                 // an infinite quotient
        {0.0f, 1e9f, 1e-3f, 1e-3f, 1e-3f, 0},                // the fallback too: first row only
        {8.0f, 8.0f, 1e-30f, 0.5f, 1e-30f, 0},               // no span: one row for any step
    };
    for (const Case& c : cases) {
        const SweptRange r = boundedRange(c.start, c.stop, c.step, c.fallback);
        EXPECT_EQ(r.step, c.takenStep) << c.start << " " << c.stop << " " << c.step;
        EXPECT_EQ(r.steps, c.steps) << c.start << " " << c.stop << " " << c.step;
        EXPECT_LE(static_cast<std::uint64_t>(r.steps) + 1, mostRows);
    }
}

}  // namespace
}  // namespace ridgecal
