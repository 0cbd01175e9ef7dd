// How many modes each symmetry class solves. The first mesh solves the modes
// asked for in every class, since any one class may hold all of the lowest.
// The later meshes solve in each class only the modes that may be among the
// lowest (those of the first mesh up to candidateMargin above the last of
// them, room for the first mesh's error) and one more, the guard. Fewer Ritz
// pairs make a smaller Lanczos basis and fewer restarts.
//
// The guards check the choice: Q2 cutoffs bound the true ones from above and
// a class's modes come in order, so if every guard's cutoff ranks above the
// reported modes, no mode left unsolved can be among them. If a guard ranks
// among them, the guide is solved again with every mode in every class.
#pragma once

#include <vector>

#include "fullwave/class_solve.h"
#include "fullwave/estimates.h"

namespace ridgecal::fullwave {

// Share above the last of the lowest cutoffs on the first mesh within which a
// mode is still a candidate: the first mesh's cutoffs are within a few
// percent of their limits (mesh_sequence.h).
inline constexpr double candidateMargin = 0.1;

// Modes to solve per class on the later meshes, from the first mesh's
// cutoffs ([class][mode], ascending in each class); at most `modes` each.
std::vector<int> modesPerClass(const std::vector<std::vector<double>>& firstCutoffs, int modes);

// Whether no guard (the highest track of a class solved with fewer than
// `modes` modes) is among the lowest `modes` of the ranking.
bool guardsAboveReported(const std::vector<RankedMode>& ranked, const std::vector<int>& counts, int modes);

// Keeps the lowest `count` modes of a class solution.
void keepLowestModes(ClassSolution& solution, int count);

}  // namespace ridgecal::fullwave
