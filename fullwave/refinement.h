// The refinement loop: every symmetry class is solved on a sequence of nested
// meshes, each refined by a factor of two; from the last three the cutoffs and
// impedances are extrapolated and given an error estimate, and refinement
// goes on until every reported cutoff and impedance is within the tolerance
// or a cap stops it (see refinement.cpp for what each cap does).
#pragma once

#include <vector>

#include "fullwave/class_solve.h"
#include "fullwave/domain.h"
#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Where a reported mode lives on the finest meshes.
struct ModeSource {
    int symmetryClass = 0;  // index into SolvedGuide::finest
    int column = 0;         // column of the class's fields
};

struct SolvedGuide {
    Solution solution;
    Domain domain;
    std::vector<ClassSolution> finest;  // one per symmetry class, on the finest mesh
    std::vector<ModeSource> sources;    // one per reported mode
};

// Validates the inputs, refines and extrapolates. Throws Error when the input
// is refused, when fewer than three meshes fit under the unknown cap, or when
// the time limit runs out before three meshes are solved.
SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings);

// Mesh refinement factor between successive levels.
inline constexpr int refinementRatio = 2;
// Meshes solved before the first extrapolation.
inline constexpr int meshesForEstimate = 3;

}  // namespace ridgecal::fullwave
