// The refinement loop: every symmetry class is solved on a sequence of nested
// meshes, each refined by a factor of two (mesh_sequence.h); from the last
// three the cutoffs and impedances are extrapolated and given an error
// estimate (estimates.h), and refinement goes on until every reported cutoff
// and impedance is within the tolerance or a cap stops it.
//
// Caps. Before anything is solved, the third mesh must fit under
// Settings::maxUnknowns, else the guide is refused with an Error naming its
// smallest feature. Once three meshes are solved every figure has an
// estimate; from then on a mesh that would pass the unknown cap or (by the
// cost of the last mesh) the time limit is not started, one that runs past
// the time limit is dropped, and the result of the last three meshes is
// returned with its estimated errors, which then exceed the tolerance.
// Running out of time before the third mesh is an Error.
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
    std::vector<ModeSource> sources;    // where each reported mode lives in `finest`
};

// Validates the inputs, refines and extrapolates; throws Error as above. The
// meshes and matrices are in units of the guide's width, which keeps every
// figure of order one whatever the guide's size.
SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings);

}  // namespace ridgecal::fullwave
