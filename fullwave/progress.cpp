#include "fullwave/progress.h"

#include <cmath>
#include <string>

#include "fullwave/mesh_sequence.h"
#include "fullwave/richardson.h"

namespace ridgecal::fullwave {

namespace {

constexpr double firstEstimateShare = 0.9;

// Relative cost of a mesh of a level: unknowns grow like level^2.
double meshCost(int level) {
    return std::pow(static_cast<double>(level), 2.0 * costExponent);
}

}  // namespace

double ProgressReport::shareAtStart(int meshIndex) const {
    if (meshIndex > meshesForEstimate)
        return 1.0 - (1.0 - firstEstimateShare) * std::pow(0.5, meshIndex - meshesForEstimate);
    double before = 0.0;
    double all = 0.0;
    for (int k = 0; k < meshesForEstimate; ++k) {
        const double cost = meshCost(levelOfMesh(coarsest_, k));
        all += cost;
        if (k < meshIndex) before += cost;
    }
    return firstEstimateShare * before / all;
}

void ProgressReport::classSolved(int meshIndex, int classIndex, int classes) const {
    if (!callback_) return;
    const double start = shareAtStart(meshIndex);
    const double span = shareAtStart(meshIndex + 1) - start;
    const double done = start + span * (classIndex + 1) / classes;
    const std::string stage = "mesh " + std::to_string(meshIndex + 1) + ", symmetry class " +
                              std::to_string(classIndex + 1) + " of " + std::to_string(classes);
    callback_(done, stage);
}

void ProgressReport::finished() const {
    if (callback_) callback_(1.0, "done");
}

}  // namespace ridgecal::fullwave
