// The sequence of meshes: where it starts, how it is refined, and the refusal
// of a guide whose meshes cannot fit under the cap on unknowns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fullwave/domain.h"
#include "fullwave/mesh.h"

namespace ridgecal::fullwave {

// Growth of the refinement level from one mesh to the next, at least one
// level: close meshes keep the extrapolations of the estimate close to each
// other (richardson.h) and the next mesh near the size the tolerance needs,
// at about 1.6 times the unknowns of the one before.
inline constexpr double levelGrowth = 1.25;
// Longest sequence: from any coarsest level the cap on unknowns
// (mostUnknowns) ends the sequence well before this.
inline constexpr int maxMeshes = 40;

// The refinement level of the mesh after one of level `level`. The meshes are
// not nested; the extrapolation takes their sizes as they are.
int nextLevel(int level);

// The level of mesh `index` (from 0) of a sequence starting at `coarsest`.
int levelOfMesh(int coarsest, int index);

// Unknowns of the coarsest mesh per class, at least: enough for the Lanczos
// basis of the modes sought and for the lowest modes to be roughly resolved,
// so that the meshes of the first estimate are in the asymptotic range.
int minCoarseUnknowns(int modes);

// The refinement level of the coarsest mesh: the lowest with at least
// minCoarseUnknowns in every class.
int coarsestLevel(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes, int modes);

// Unknowns of the largest class at a level, counted without building the mesh.
double largestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                            int level);

// Why the last mesh of the first estimate (`needed` unknowns) does not fit under the cap, in the
// words of the input: the smallest feature if it is small, else the cap; and
// the input at fault ("ridgeGap", "ridgeWidth", "height" or "maxUnknowns").
struct MeshRefusal {
    std::string field;
    std::string reason;
};
MeshRefusal meshRefusal(const Geometry& geometry, const Domain& domain, std::size_t cap, double needed);

}  // namespace ridgecal::fullwave
