// The refinement loop: every symmetry class is solved on a sequence of
// meshes, each a few levels finer than the one before (mesh_sequence.h);
// from the last four the cutoffs and impedances are extrapolated and given an
// error estimate (estimates.h), and refinement goes on until every reported
// cutoff and impedance is within the tolerance or a cap stops it.
//
// Caps. Before anything is solved, the fourth mesh must fit under
// Settings::maxUnknowns, else the guide is refused with an Error naming its
// smallest feature. Once four meshes are solved every figure has an
// estimate; from then on a mesh that would pass the unknown cap is not
// started, and the result of the last four meshes is returned with its
// estimated errors, which then exceed the tolerance. Which meshes are solved
// thus depends only on the guide and the settings, never on the machine's
// speed or load. Settings::timeLimit is a last guard (deadline.h): passing it
// is an Error that says so, wherever the solve stands.
#pragma once

#include <vector>

#include "fullwave/class_solve.h"
#include "fullwave/domain.h"
#include "fullwave/estimates.h"
#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

struct SolvedGuide {
    Solution solution;
    double unit = 1.0;                  // the solver's unit of length, m: the guide's width
    Domain domain;                      // in that unit
    std::vector<ClassSolution> finest;  // one per symmetry class, on the finest mesh
    // Per class, the column of `finest` of each mode as followed from the
    // coarsest mesh (mode_matching.h); the history's figures are by track.
    std::vector<std::vector<int>> columnOfTrack;
    std::vector<ModeSource> sources;    // where each reported mode lives in `finest`
};

// Validates the inputs, refines and extrapolates; throws Error as above. The
// meshes and matrices are in units of the guide's width, which keeps every
// figure of order one whatever the guide's size.
SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings);

}  // namespace ridgecal::fullwave
