// Two modes of one symmetry class near a crossing. Modes of one class do
// not cross: where two come close they bend away from each other, and each
// cutoff turns sharply, too sharply for a cubic between nodes. Their sum and
// the square of their difference stay smooth through the near-crossing
// (the eigenvalues of a 2 × 2 block (A, c; c, B) are (A + B)/2 ± the square
// root of ((A − B)/2)² + c², with A, B, c smooth), so these two are
// interpolated and the lower mode is rebuilt from them.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "atlas/data.h"
#include "atlas/quantities.h"

namespace ridgecal::atlas {

// The lower mode of a pair and its partner in the same symmetry class.
struct ModePair {
    Quantity lower;
    Quantity upper;
};

// A double ridge's pairs: each type, the lowest of its class (by the parities
// about both centre planes), and the next mode of that class.
inline constexpr std::array<ModePair, 3> doubleRidgePairs{{
    {Quantity::te20Cutoff, Quantity::te20ClassSecondCutoff},
    {Quantity::te01Cutoff, Quantity::te01ClassSecondCutoff},
    {Quantity::te11Cutoff, Quantity::te11ClassSecondCutoff},
}};

// A single ridge's pairs, by family (the parity about the vertical centre
// plane only): TE20's first and second mode, TE10's second and third (its
// first, TE10, lies far below).
inline constexpr std::array<ModePair, 2> singleRidgePairs{{
    {Quantity::te20FamilyCutoff, Quantity::te20FamilySecondCutoff},
    {Quantity::te10FamilySecondCutoff, Quantity::te10FamilyThirdCutoff},
}};

// The pairs of a ridge type (doubleRidges or singleRidges).
std::span<const ModePair> modePairs(std::size_t ridgeType);
inline constexpr std::size_t mostPairs = doubleRidgePairs.size();

// A pair is rebuilt where at some node of the stencil its spread is below
// this, its cutoffs within a factor 1.39; elsewhere the lower mode's own
// column interpolates it better, a lone smooth mode. Measured with
// tools/atlas-accuracy (300, 600 and 1000 points): the second mode's largest
// error 0.022 / 0.049 / 0.063 % with this, 0.046 / 0.049 / 0.107 % with every
// pair rebuilt, 0.18 / 0.38 / 0.66 % with 0.01.
inline constexpr double closePairSpread = 0.1;

// What is interpolated of a pair of cutoffs f1 <= f2 (Hz·m), with the
// eigenvalues l = f^2: the logarithm of the sum l1 + l2 (near a power law in
// the gap, like each cutoff), and the spread ((l2 − l1) / (l1 + l2))^2, from
// 0 where they meet to below 1, smooth through the near-crossing.
struct PairFigures {
    double logSum = 0.0;
    double spread = 0.0;
};

PairFigures pairFigures(double lowerCutoff, double upperCutoff);

// The lower cutoff (Hz·m) of a pair from its interpolated figures; a
// spread interpolated below 0, as it may be near a crossing, counts as 0.
double lowerCutoff(const PairFigures& pair);

}  // namespace ridgecal::atlas
