// Progress reports through Settings::progress: the share of the work done and
// the stage. The four meshes of the first estimate take 90 % of the share,
// each in proportion to its cost (about unknowns^costExponent); every further
// mesh takes half of what is left. The
// share only grows, and reaches 1 when the solve is done.
#pragma once

#include <functional>
#include <string_view>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Cost of a mesh grows about like unknowns^costExponent (sparse factorization
// in 2D).
inline constexpr double costExponent = 1.5;

class ProgressReport {
public:
    // `coarsest`: the refinement level of the first mesh (mesh_sequence.h).
    ProgressReport(const Settings& settings, int coarsest) : callback_(settings.progress), coarsest_(coarsest) {}

    // Class `classIndex` of `classes` on mesh `meshIndex` (all from 0) is solved.
    void classSolved(int meshIndex, int classIndex, int classes) const;
    void finished() const;

private:
    // Share of the work done when mesh `meshIndex` starts.
    double shareAtStart(int meshIndex) const;

    std::function<void(double, std::string_view)> callback_;
    int coarsest_ = 1;
};

}  // namespace ridgecal::fullwave
