/*
 * Rescales the guide to a width of 1, derives its fundamental domain, mesh plan and symmetry
 * classes, and compares the unknowns of the largest class at the fourth mesh's level with the cap;
 * a refusal is built only when they exceed it.
 */
#include "fullwave/resolvable.h"

#include "fullwave/domain.h"
#include "fullwave/mesh.h"
#include "fullwave/mesh_sequence.h"
#include "fullwave/richardson.h"

namespace ridgecal::fullwave {

std::optional<Unresolvable> unresolvable(const Geometry& g, const Settings& settings) {
    // In units of the width, as the refinement loop meshes it.
    const Geometry inWidths{.width = 1.0,
                            .height = g.height / g.width,
                            .ridgeGap = g.ridgeGap / g.width,
                            .ridgeWidth = g.ridgeWidth / g.width,
                            .ridges = g.ridges};
    const Domain domain = fundamentalDomain(inWidths);
    const MeshPlan plan = planMesh(domain);
    const std::vector<SymmetryClass> classes = symmetryClasses(domain);
    const int coarsest = coarsestLevel(plan, domain, classes, settings.modes);
    // The fourth mesh is meshesForEstimate - 1 levels of the sequence past the coarsest.
    const int estimateLevel = levelOfMesh(coarsest, meshesForEstimate - 1);
    const double needed = largestClassUnknowns(plan, domain, classes, estimateLevel);
    // Needing exactly the cap still fits.
    if (needed <= static_cast<double>(settings.maxUnknowns)) return std::nullopt;
    const MeshRefusal refusal = meshRefusal(g, domain, settings.maxUnknowns, needed);
    return Unresolvable{refusal.field, refusal.reason};
}

}  // namespace ridgecal::fullwave
