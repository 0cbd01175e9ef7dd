/*
 * Sizes the per-class solves after the first mesh and checks afterwards that the reduced counts
 * lost no reported mode. keepLowestModes trims a class solution to such a count.
 */
#include "fullwave/mode_counts.h"

#include <algorithm>
#include <cstddef>

namespace ridgecal::fullwave {

std::vector<int> modesPerClass(const std::vector<std::vector<double>>& firstCutoffs, int modes) {
    std::vector<double> all;
    for (const std::vector<double>& cutoffs : firstCutoffs) all.insert(all.end(), cutoffs.begin(), cutoffs.end());
    std::sort(all.begin(), all.end());
    // This is the cutoff of the modes-th lowest mode over all classes, or the highest if fewer
    // exist. With modes 3 and classes [1,2,5] and [1.5,6,7], last is 2 and reach is 2.2, so the
    // counts become 3 and 2.
    const double last = all[static_cast<std::size_t>(std::min<int>(modes, static_cast<int>(all.size())) - 1)];
    const double reach = (1.0 + candidateMargin) * last;
    std::vector<int> counts;
    for (const std::vector<double>& cutoffs : firstCutoffs) {
        const auto candidates = std::count_if(cutoffs.begin(), cutoffs.end(), [&](double f) { return f <= reach; });
        counts.push_back(std::min(modes, static_cast<int>(candidates) + 1));
    }
    return counts;
}

bool guardsAboveReported(const std::vector<RankedMode>& ranked, const std::vector<int>& counts, int modes) {
    for (int k = 0; k < modes && k < static_cast<int>(ranked.size()); ++k) {
        const ModeSource& source = ranked[static_cast<std::size_t>(k)].source;
        const int count = counts[static_cast<std::size_t>(source.symmetryClass)];
        // Column count-1 is the class's guard. A class whose count equals modes has no guard and
        // is never flagged.
        if (count < modes && source.column == count - 1) return false;
    }
    return true;
}

void keepLowestModes(ClassSolution& solution, int count) {
    const std::size_t kept = static_cast<std::size_t>(count);
    solution.cutoffWavenumber2.resize(kept);
    solution.heightShare.resize(kept);
    solution.fields.conservativeResize(Eigen::NoChange, count);
}

}  // namespace ridgecal::fullwave
