// Progress reports through Settings::progress: the share of the work done and
// the stage. The three meshes of the first estimate take 90 % of the share,
// each in proportion to its cost (about unknowns^costExponent, four times the
// unknowns per mesh); every further mesh takes half of what is left. The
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
    explicit ProgressReport(const Settings& settings) : callback_(settings.progress) {}

    // Class `classIndex` of `classes` on mesh `meshIndex` (all from 0) is solved.
    void classSolved(int meshIndex, int classIndex, int classes) const;
    void finished() const;

private:
    std::function<void(double, std::string_view)> callback_;
};

}  // namespace ridgecal::fullwave
