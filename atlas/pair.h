// Two modes of one symmetry family near a crossing. Modes of one family do
// not cross: where two come close they bend away from each other, and each
// cutoff turns sharply, too sharply for a cubic between nodes. Their sum and
// the square of their difference stay smooth through the near-crossing
// (the eigenvalues of a 2 × 2 block (A, c; c, B) are (A + B)/2 ± the square
// root of ((A − B)/2)² + c², with A, B, c smooth), so these two are
// interpolated and the lower mode is rebuilt from them.
#pragma once

#include <array>

#include "atlas/quantities.h"

namespace ridgecal::atlas {

// The lower mode of a pair and its partner in the same family.
struct ModePair {
    Quantity lower;
    Quantity upper;
};

// A single ridge's pairs: TE20's family's first and second mode, TE10's
// family's second and third (its first, TE10, lies far below).
inline constexpr std::array<ModePair, 2> familyPairs{{
    {Quantity::te20FamilyCutoff, Quantity::te20FamilySecondCutoff},
    {Quantity::te10FamilySecondCutoff, Quantity::te10FamilyThirdCutoff},
}};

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
