// Ranges count and step their rows as the interactive program does: the
// count is trunc((to - from)/step + 0.0001) + 1 in single precision (so a
// last step that the quotient falls just short of is kept), and --points
// ends exactly at --to.
#include <gtest/gtest.h>

#include "cli/range_options.h"
#include "input/step_count.h"
#include "tests/cli/cli_run.h"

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

// A row's coordinate is computed in double from the decimals as typed, and
// reads as the user's decimal; the model keeps the interactive program's
// float of the same row.
TEST(CliCoordinates, ReadAsTheDecimalsTyped) {
    const Range range = rangeOf({"", "0.05", "0.45", "0.1", ""});
    ASSERT_EQ(range.count, 5u);
    const float typed[] = {0.05f, 0.15f, 0.25f, 0.35f, 0.45f};
    for (std::uint64_t i = 0; i < range.count; ++i) EXPECT_EQ(range.coordinate(i), typed[i]) << i;
    // The float steps add up to 0.45000002: the model's row, as the interactive program's.
    EXPECT_EQ(range.at(4), static_cast<float>(static_cast<double>(0.05f) + 4.0 * static_cast<double>(0.1f)));
    EXPECT_NE(range.at(4), 0.45f);
    const Range points = rangeOf({"", "0.1", "0.3", "", "5"});
    const float spaced[] = {0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    for (std::uint64_t i = 0; i < points.count; ++i) EXPECT_EQ(points.coordinate(i), spaced[i]) << i;
}

}  // namespace
}  // namespace ridgecal::cli

namespace ridgecal::testing {
namespace {

std::vector<std::string> csvRows(const std::string& text) {
    std::vector<std::string> rows;
    for (std::size_t from = 0, at = text.find("\r\n"); at != std::string::npos;
         from = at + 2, at = text.find("\r\n", from)) {
        rows.push_back(text.substr(from, at - from));
    }
    return rows;
}

// The map's grid in millimetres: the coordinates are the decimals typed, and
// every other cell is what the model gives at the interactive program's float
// of the row (0.45000002 mm for the last ridge width), to the digit.
TEST(CliCoordinates, MapInMillimetres) {
    const CliResult grid = runCli(words("map --size WRD-750 --unit mm --gap-from 0.5 --gap-to 0.5 --gap-points 1 "
                                        "--ridge-width-from 0.05 --ridge-width-to 0.45 --ridge-width-step 0.1 "
                                        "--format csv"));
    ASSERT_EQ(grid.status, 0) << grid.err;
    const std::vector<std::string> rows = csvRows(grid.out);
    ASSERT_EQ(rows.size(), 6u);
    const char* const widths[] = {"0.05", "0.15", "0.25", "0.35", "0.45"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i + 1].rfind("0.5," + std::string(widths[i]) + ",", 0), 0u) << rows[i + 1];
    }
    const CliResult one = runCli(words("map --size WRD-750 --unit mm --gap-from 0.5 --gap-to 0.5 --gap-points 1 "
                                       "--ridge-width-from 0.45000002 --ridge-width-to 0.45000002 "
                                       "--ridge-width-points 1 --format csv"));
    ASSERT_EQ(one.status, 0) << one.err;
    const std::vector<std::string> single = csvRows(one.out);
    ASSERT_EQ(single.size(), 2u);
    const std::string tail = single[1].substr(single[1].find(',', 4));
    EXPECT_EQ(rows[5], "0.5,0.45" + tail);
}

}  // namespace
}  // namespace ridgecal::testing
