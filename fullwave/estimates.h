// Estimating the error: every figure is known on each mesh of the sequence;
// from the last four, Richardson extrapolation gives its value and error
// (richardson.h). The modes of all classes are ranked by their extrapolated
// cutoffs.
#pragma once

#include <vector>

#include "fullwave/impedance.h"
#include "fullwave/mode_solver.h"
#include "fullwave/peak_power.h"
#include "fullwave/wall_integrals.h"

namespace ridgecal::fullwave {

// Every figure on one mesh.
struct MeshFigures {
    // [class][track], Hz: a track is one mode followed from mesh to mesh by
    // its field (mode_matching.h), so a class need not be ascending.
    std::vector<std::vector<double>> cutoffs;
    Te10ImpedanceValues impedances;
    Te10PowerValues power;
    Te10WallValues walls;
    double unknowns = 0.0;                     // all classes together
    double level = 1.0;                        // the mesh's refinement level (mesh.h)
};

// Where a mode lives: its class and its place in that class (its track in the
// history; its column of the finest fields once reported).
struct ModeSource {
    int symmetryClass = 0;
    int column = 0;
};

struct RankedMode {
    Estimate cutoff;  // Hz
    ModeSource source;
};

// All modes of all classes with their estimates, by ascending cutoff. Needs
// at least meshesForEstimate meshes in the history.
std::vector<RankedMode> rankModes(const std::vector<MeshFigures>& history);

// The TE10 impedances with their estimates; the flat-wall pair if asked for.
Te10Impedances impedanceEstimates(const std::vector<MeshFigures>& history, bool flatWall);

// The TE10 power figures with their estimates, from the same meshes. They do
// not drive refinement, which keeps the solver's speed that of the cutoffs
// and impedances. The field at the gap centre is a weighted mean over a disk
// (centre_field.h); where the cutoffs meet 1e-4 in WRD-750 the peak power's
// estimate is 5e-5 (double ridge) and 2.4e-4 (single), its actual error
// 3e-6 and 5e-5.
Te10Power powerEstimates(const std::vector<MeshFigures>& history);

// The TE10 wall integrals with their estimates, from the same meshes; like
// the power figures they do not drive refinement. They converge like the
// cutoffs (wall_integrals.h): where the cutoffs meet 1e-4 in WRD-750 (double
// ridge) the ridges' longitudinal integral, which carries most of the loss,
// has an estimate of 3.5e-6 relative and an actual error of 1e-6; the loss
// at 10 GHz an estimate of 6e-6 and an actual error of 5e-7.
Te10Walls wallEstimates(const std::vector<MeshFigures>& history);

// Whether the lowest `modes` cutoffs and every impedance have an estimated
// relative error within the tolerance.
bool converged(const std::vector<MeshFigures>& history, int modes, bool flatWall, double tolerance);

}  // namespace ridgecal::fullwave
