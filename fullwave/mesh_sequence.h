// The sequence of meshes: where it starts, how it is refined, and the refusal
// of a guide whose meshes cannot fit under the cap on unknowns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fullwave/domain.h"
#include "fullwave/mesh.h"

namespace ridgecal::fullwave {

// Mesh refinement factor between successive meshes.
inline constexpr int refinementRatio = 2;
// Meshes solved before the first extrapolation.
inline constexpr int meshesForEstimate = 3;
// Longest sequence: each mesh has four times the unknowns of the one before,
// so the cap on unknowns ends the sequence well before this.
inline constexpr int maxMeshes = 16;

// Unknowns of the coarsest mesh per class, at least: enough for the Lanczos
// basis of the modes sought and for the lowest modes to be roughly resolved,
// so that the three meshes of the first estimate are in the asymptotic range.
int minCoarseUnknowns(int modes);

// The refinement level of the coarsest mesh: the lowest with at least
// minCoarseUnknowns in every class.
int coarsestLevel(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes, int modes);

// Unknowns of the largest class at a level, counted without building the mesh.
double largestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                            int level);

// Why the third mesh (`needed` unknowns) does not fit under the cap, in the
// words of the input: the smallest feature if it is small, else the cap.
std::string refusal(const Geometry& geometry, const Domain& domain, std::size_t cap, double needed);

}  // namespace ridgecal::fullwave
