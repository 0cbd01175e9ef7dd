// Ranges count and step their rows as the interactive program does: the
// count is trunc((to - from)/step + 0.0001) + 1 in single precision (so a
// last step that the quotient falls just short of is kept), and --points
// ends exactly at --to.
#include <gtest/gtest.h>

#include "cli/range_options.h"
#include "input/step_count.h"

namespace ridgecal::cli {
namespace {

struct Stepped {
    const char* from;
    const char* to;
    const char* step;
    float last;  // the value of the last row
};

const Stepped stepped[] = {
    {"7.5", "18", "0.5", 18.0f},
    {"0.1", "0.3", "0.05", 0.3f},            // (0.3 - 0.1)/0.05 falls short of 4 in single precision
    {"6.1868", "6.1876", "0.0004", 6.1876f}, // the interactive near-cutoff case: three rows
    {"0.073", "0.273", "0.1", 0.273f},
    {"30", "60", "7", 58.0f},                // a step that does not reach --to
    {"10", "10", "3", 10.0f},                // one row
};

TEST(CliSteppedRange, CountsAsTheInteractiveProgram) {
    for (const Stepped& s : stepped) {
        const Range range = rangeOf({"", s.from, s.to, s.step, ""});
        const std::int32_t steps = stepCount(range.from, range.to, range.step);
        EXPECT_EQ(range.count, static_cast<std::uint64_t>(steps) + 1) << s.from << ".." << s.to << " by " << s.step;
        EXPECT_NEAR(range.last(), s.last, 1e-6f * s.last) << s.from << ".." << s.to << " by " << s.step;
    }
}

TEST(CliSteppedRange, RowsComeFromTheirIndexNotFromASum) {
    // 0.1 added 1000 times drifts; from the index it does not.
    const Range range = rangeOf({"", "0", "100", "0.1", ""});
    ASSERT_EQ(range.count, 1001u);
    EXPECT_EQ(range.at(1000), 100.0f);
    EXPECT_EQ(range.at(3), static_cast<float>(3.0 * static_cast<double>(0.1f)));
}

TEST(CliPointsRange, EndsExactlyAtTheLastValue) {
    const Range range = rangeOf({"gap-", "0.02", "0.3", "", "1000"});
    ASSERT_EQ(range.count, 1000u);
    EXPECT_EQ(range.at(0), 0.02f);
    EXPECT_EQ(range.last(), 0.3f);
    EXPECT_LT(range.at(998), 0.3f);
    const Range one = rangeOf({"", "5", "5", "", "1"});
    EXPECT_EQ(one.count, 1u);
    EXPECT_EQ(one.at(0), 5.0f);
}

TEST(CliSteppedRange, TheLimitIsTenMillionRows) {
    EXPECT_EQ(rangeOf({"", "0", "9999999", "1", ""}).count, 10'000'000u);
    EXPECT_THROW(rangeOf({"", "0", "10000000", "1", ""}), std::exception);
}

}  // namespace
}  // namespace ridgecal::cli
