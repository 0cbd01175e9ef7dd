// Richardson extrapolation of a figure from its values on successive meshes
// of levels n1 < n2 < n3 < ... (mesh size h = 1/n; the meshes need not be
// nested nor equally spaced). If the error behaves like C h^p, the observed
// order p solves (h1^p - h2^p) / (h2^p - h3^p) = (q1 - q2) / (q2 - q3), and the
// limit is q3 + (q3 - q2) / ((h2/h3)^p - 1).
//
// The error estimate is of the extrapolated value itself, not of the finest
// value: from the last four meshes, three extrapolations of the limit that
// should agree if the meshes are in the asymptotic range,
//   E  (observed order, last three meshes: the reported value),
//   E' (observed order, the three before),
//   T, T' (the Q2 elements' order 4 from the last two meshes, and the two before),
// and the estimate is safetyFactor times the largest of |E - E'|, |E - T| and
// |T - T'|. Each is near the error of the coarser extrapolation when the
// higher-order terms dominate, and near the order's uncertainty when the
// observed order wanders; taking the largest keeps the estimate above the
// true error when one of them vanishes by chance (estimate_test.cpp holds the
// table of guides on which it is measured).
#pragma once

#include <span>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Bounds on the observed order: below the lowest the extrapolation step
// would exceed the last change many times over; above the highest the
// observed order is noise, and the bound keeps the step cautious.
inline constexpr double minObservedOrder = 1.0;
inline constexpr double maxObservedOrder = 8.0;

// The order of the eigenvalue error of Q2 elements on the graded mesh (mesh.h).
inline constexpr double elementOrder = 4.0;

// Factor on the spread of the extrapolations: over nine guides of every kind
// (52 figures solved on levels 3 to 6 against levels 12 and 24) the spread
// alone was at least 1.25 times the true error, 3 times in the median; the
// factor leaves room for guides outside that table.
inline constexpr double safetyFactor = 1.5;

// Meshes an estimate needs.
inline constexpr int meshesForEstimate = 4;

// A figure on one mesh of the sequence.
struct MeshValue {
    double level = 1.0;  // the mesh's refinement level; its size is 1/level
    double value = 0.0;
};

// The observed order from three meshes, within [minObservedOrder,
// maxObservedOrder]; 0 if the changes alternate in sign or vanish (no
// asymptotic behaviour to extrapolate).
double observedOrder(const MeshValue& coarse, const MeshValue& middle, const MeshValue& fine);

// The limit from three meshes with the observed order; the finest value if
// the order is 0.
double limitOfObservedOrder(const MeshValue& coarse, const MeshValue& middle, const MeshValue& fine);

// The limit from two meshes with a given order.
double limitOfOrder(const MeshValue& coarse, const MeshValue& fine, double order);

// The extrapolated value and its error estimate from the last
// meshesForEstimate values, coarsest first.
Estimate extrapolate(std::span<const MeshValue> meshes);

}  // namespace ridgecal::fullwave
