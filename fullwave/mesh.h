// The tensor-product mesh of the solved region. Each axis is cut at the ridge
// corner, so every element lies wholly in the air or wholly in the ridge, and
// each of the resulting stretches is graded toward the corner: with t the
// position along a stretch of length L, the distance of vertex j (of m) from
// the corner is L (j/m)^grading. Near a 270 degree corner Hz ~ r^(2/3); with
// biquadratic elements, grading >= 2/(2/3) = 3 restores the h^4 convergence of
// the eigenvalues that a smooth field would give (a uniform mesh gets h^(4/3)).
//
// Refinement multiplies every stretch's element count by the level, so the
// meshes of levels n and 2n are nested (the coarse vertices are every second
// fine vertex): the eigenvalues decrease monotonically under refinement and
// the error expansion in 1/n is the same for every stretch, which is what the
// extrapolation assumes.
#pragma once

#include <vector>

#include "fullwave/domain.h"

namespace ridgecal::fullwave {

enum class GradeToward { none, start, end };

// One stretch of an axis between two breakpoints.
struct AxisStretch {
    double start = 0.0;
    double end = 0.0;
    int baseElements = 1;  // elements at level 1
    GradeToward toward = GradeToward::none;
};

struct MeshPlan {
    std::vector<AxisStretch> x;
    std::vector<AxisStretch> y;
};

// Exponent of the grading toward the ridge corner: a little above 3, which
// avoids the logarithmic factor of the borderline grading.
inline constexpr double cornerGrading = 3.5;

// Largest ratio between the mean element lengths of two stretches. A feature
// far smaller than the guide (a gap of 1e-6 of the height) would otherwise
// give elements stretched ten thousand to one, whose matrices lose the digits
// the tolerance needs; this bound makes such a plan exceed the unknown cap, so
// the guide is refused at once instead of solved slowly and poorly.
inline constexpr double maxStretchRatio = 1000.0;

// The stretches of both axes with their element counts at level 1. The four
// stretches meeting at the ridge corner get counts growing like
// (length / shortest)^(1/grading), which makes the elements touching the
// corner square: the corner field is resolved on the scale of the smallest
// feature next to it (usually the gap); and at least length / (shortest
// maxStretchRatio).
MeshPlan planMesh(const Domain& domain);

// Element vertex coordinates along each axis, ascending.
struct TensorMesh {
    std::vector<double> x;
    std::vector<double> y;
};

// The mesh at a refinement level (>= 1): level times the base counts.
TensorMesh buildMesh(const MeshPlan& plan, int level);

// Elements along an axis at a refinement level.
long long elementCount(const std::vector<AxisStretch>& axis, int level);

}  // namespace ridgecal::fullwave
