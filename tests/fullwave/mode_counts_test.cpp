// Modes per class after the first mesh: the candidates for the lowest, one
// guard each, and the check that no guard is among the reported modes.
#include <gtest/gtest.h>

#include <vector>

#include "fullwave/mode_counts.h"

namespace ridgecal::fullwave {
namespace {

TEST(FullWaveModeCounts, CandidatesWithinTheMarginAndOneGuardPerClass) {
    struct Case {
        const char* what;
        std::vector<std::vector<double>> cutoffs;  // [class][mode], ascending
        int modes;
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {"three lowest spread over two classes", {{1.0, 4.0, 9.0}, {2.0, 3.0, 8.0}}, 3, {2, 3}},
        // 3.25 is within 10 % above the third lowest (3.0): a candidate.
        {"a near candidate is kept", {{1.0, 3.25, 9.0}, {2.0, 3.0, 8.0}}, 3, {3, 3}},
        {"a class far above keeps its guard alone", {{1.0, 2.0, 3.0}, {7.0, 8.0, 9.0}}, 3, {3, 1}},
        {"never more than the modes asked for", {{1.0, 1.1, 1.2}, {1.3, 1.4, 1.5}}, 3, {3, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(modesPerClass(c.cutoffs, c.modes), c.counts) << c.what;
}

TEST(FullWaveModeCounts, AGuardAmongTheReportedModesIsCaught) {
    const std::vector<int> counts = {2, 1};  // class 0: track 1 is its guard; class 1: track 0
    const auto ranked = [](std::vector<ModeSource> sources) {
        std::vector<RankedMode> modes;
        for (const ModeSource& s : sources) modes.push_back({{}, s});
        return modes;
    };
    // Two reported modes: class 0's track 0, then class 1's guard: caught.
    EXPECT_FALSE(guardsAboveReported(ranked({{0, 0}, {1, 0}, {0, 1}}), counts, 2));
    // One reported mode: both guards above it.
    EXPECT_TRUE(guardsAboveReported(ranked({{0, 0}, {1, 0}, {0, 1}}), counts, 1));
    // A class solved with every mode asked for has no guard.
    EXPECT_TRUE(guardsAboveReported(ranked({{0, 0}, {0, 1}}), {2, 2}, 2));
}

}  // namespace
}  // namespace ridgecal::fullwave
