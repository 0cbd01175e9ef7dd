/*
 * Chooses the refinement levels of a mesh sequence and explains why a guide is refused.
 * coarsestLevel raises the level from 1 until every class has at least minCoarseUnknowns unknowns.
 * nextLevel and levelOfMesh then step the level up by about levelGrowth per mesh.
 * largestClassUnknowns counts a level's biggest eigenproblem without building its mesh.
 * meshRefusal maps the geometry onto the input to blame.
 */
#include "fullwave/mesh_sequence.h"

#include <algorithm>
#include <cmath>

#include "fullwave/formatted.h"
#include "ridgecal/message_number.h"
#include "fullwave/q2_space.h"

namespace ridgecal::fullwave {

namespace {

// Levels beyond this for the coarsest mesh would mean a degenerate plan.
constexpr int maxCoarsestLevel = 64;

// A feature shorter than this share of the longest stretch of the solved
// region is named as the cause when the meshes do not fit under the cap.
constexpr double smallFeatureShare = 0.05;

double smallestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                             int level) {
    // The search starts from the first class, so classes must not be empty. The minimum over all
    // classes decides, since the coarsest mesh must suit each class.
    double smallest = countUnknowns(plan, domain, classes.front(), level);
    for (const SymmetryClass& symmetry : classes)
        smallest = std::min(smallest, countUnknowns(plan, domain, symmetry, level));
    return smallest;
}

}  // namespace

int nextLevel(int level) {
    // Rounding alone would stall at low levels: level 1 gives lround(1.25) = 1, so the max forces
    // 2. Level 4 gives 5 either way, and level 8 gives 10.
    return std::max(level + 1, static_cast<int>(std::lround(levelGrowth * level)));
}

int levelOfMesh(int coarsest, int index) {
    int level = coarsest;
    // Stepping stops after maxMeshes steps, so a larger index returns the level of the last
    // allowed mesh.
    for (int k = 0; k < index && k < maxMeshes; ++k) level = nextLevel(level);
    return level;
}

int minCoarseUnknowns(int modes) {
    // For 10 modes this is 150 + 250 = 400 unknowns.
    return 150 + 25 * modes;
}

int coarsestLevel(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes, int modes) {
    int level = 1;
    // With 400 needed, the level rises until the smallest class reaches 400. It stops at
    // maxCoarsestLevel even if that class is still short.
    while (level < maxCoarsestLevel && smallestClassUnknowns(plan, domain, classes, level) < minCoarseUnknowns(modes))
        ++level;
    return level;
}

double largestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                            int level) {
    double largest = 0.0;
    for (const SymmetryClass& symmetry : classes)
        largest = std::max(largest, countUnknowns(plan, domain, symmetry, level));
    return largest;
}

MeshRefusal meshRefusal(const Geometry& g, const Domain& d, std::size_t cap, double needed) {
    const std::string atCap = " is too small for the mesh at the cap of " + std::to_string(cap) + " unknowns";
    if (!d.hasRidge()) {
        // Taking the smaller of both ratios treats a guide far wider than high like one far taller
        // than wide. Height 0.01 and width 1 give 0.01, below 0.05, so the height is blamed.
        const double aspect = std::min(g.height / g.width, g.width / g.height);
        if (aspect < smallFeatureShare) return {"height", "height-to-width ratio " + messageNumber(aspect) + atCap};
    } else {
        const double sideGap = d.xCorner;
        const double ridgeHalf = d.xSym - d.xCorner;
        const double ridgeHeight = d.yCorner;
        const double gapHalf = d.yTop - d.yCorner;
        const double shortest = std::min({sideGap, ridgeHalf, ridgeHeight, gapHalf});
        const double longest = std::max({sideGap, ridgeHalf, ridgeHeight, gapHalf});
        if (shortest < smallFeatureShare * longest) {
            // The checks run in this order, so on a tie the gap is named before the ridge height,
            // ridge width and side gap. The ridge height is reported under ridgeGap because it is
            // the height minus the gap.
            if (shortest == gapHalf)
                return {"ridgeGap", "ridge gap " + messageNumber(g.ridgeGap / g.height) + " of the height" + atCap};
            if (shortest == ridgeHeight)
                return {"ridgeGap", "ridge height " + messageNumber((g.height - g.ridgeGap) / g.height) +
                                        " of the height (b - d)" + atCap};
            if (shortest == ridgeHalf)
                return {"ridgeWidth", "ridge width " + messageNumber(g.ridgeWidth / g.width) + " of the width" + atCap};
            return {"ridgeWidth",
                    "side gap " + messageNumber((g.width - g.ridgeWidth) / g.width) + " of the width (a - s)" + atCap};
        }
    }
    // This is reached when no feature is under 5 % of the longest one, or the empty guide's aspect
    // is moderate; the cap itself is then blamed.
    return {"maxUnknowns", "the cap of " + std::to_string(cap) + " unknowns is below the " + formatted("%.0f", needed) +
                               " that the last mesh of a first error estimate needs"};
}

}  // namespace ridgecal::fullwave
