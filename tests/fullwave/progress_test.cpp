// Progress reports: one per symmetry class solved on each mesh and a last
// one when done, with a share of the work that only grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fullwave/mode_solver.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;

struct Report {
    double done;
    std::string stage;
};

TEST(FullWaveProgress, ShareGrowsToOneWithAReportPerClassAndMesh) {
    std::vector<Report> reports;
    Settings settings;
    settings.modes = 1;
    settings.progress = [&](double done, std::string_view stage) { reports.push_back({done, std::string(stage)}); };
    const Solution solution = solve(inches(1.0, 0.8, 0.2, 0.3, RidgeType::singleRidge), settings);  // two classes

    ASSERT_EQ(reports.size(), static_cast<std::size_t>(2 * solution.refinements + 1));
    EXPECT_EQ(reports.front().stage, "mesh 1, symmetry class 1 of 2");
    EXPECT_EQ(reports[reports.size() - 2].stage,
              "mesh " + std::to_string(solution.refinements) + ", symmetry class 2 of 2");
    EXPECT_EQ(reports.back().stage, "done");
    EXPECT_EQ(reports.back().done, 1.0);
    EXPECT_GT(reports.front().done, 0.0);
    for (std::size_t k = 1; k < reports.size(); ++k) {
        EXPECT_GT(reports[k].done, reports[k - 1].done) << reports[k].stage;
        EXPECT_LE(reports[k].done, 1.0) << reports[k].stage;
    }
}

}  // namespace
}  // namespace ridgecal::fullwave
