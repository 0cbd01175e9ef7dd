// Rows of a stepped range as the command line and the Python module count
// them: trunc((to − from)/step + 0.0001) + 1 in single precision, with the
// dialog's own rule beside it for the ranges the dialog takes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "input/step_count.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal {
namespace {

struct Case {
    const char* what;
    double from, to, step;
    std::uint64_t rows;
};

TEST(ApiSteps, RowsOfARange) {
    const std::vector<Case> cases = {
        {"one row", 10.0, 10.0, 0.5, 1},
        {"whole steps", 2.0, 18.0, 2.0, 9},
        {"a last step the quotient falls just short of", 1.0, 1.3, 0.1, 4},
        {"a part step is not a row", 0.0, 1.0, 0.3, 4},
        {"GHz sweep of the README", 7.5, 18.0, 0.5, 22},
        {"at the row limit", 0.0, 9'999'999.0, 1.0, mostRows},
        {"one past the row limit", 0.0, 10'000'000.0, 1.0, mostRows + 1},
        {"too many to count", 0.0, 1e30, 1e-30, uncountableRows},
        {"a step below single precision", 0.0, 1.0, 1e-300, uncountableRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rowCount(c.from, c.to, c.step), c.rows);
        // The dialog counts steps, one less than rows, by the same rule.
        if (c.rows < mostRows) {
            EXPECT_EQ(static_cast<std::uint64_t>(stepCount(static_cast<float>(c.from), static_cast<float>(c.to),
                                                           static_cast<float>(c.step))) + 1,
                      c.rows);
        }
    }
}

TEST(ApiSteps, RangesThatAreNoRangeAreRefusedByName) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<Case, const char*>> refusals = {
        {{"to below from", 2.0, 1.0, 0.1, 0}, "to"},
        {{"zero step", 1.0, 2.0, 0.0, 0}, "step"},
        {{"negative step", 1.0, 2.0, -0.1, 0}, "step"},
        {{"step not a number", 1.0, 2.0, nan, 0}, "step"},
        {{"infinite to", 1.0, inf, 0.1, 0}, "to"},
        {{"from not a number", nan, 2.0, 0.1, 0}, "from"},
    };
    for (const auto& [c, field] : refusals) {
        SCOPED_TRACE(c.what);
        try {
            rowCount(c.from, c.to, c.step);
            ADD_FAILURE() << "taken";
        } catch (const InvalidInput& e) {
            EXPECT_EQ(e.field(), field);
        }
    }
}

}  // namespace
}  // namespace ridgecal
