// The candidates for a guide's real second mode, and the pairs they are
// interpolated in. Two modes of one symmetry class do not cross: where two
// come close they bend away from each other, and each cutoff turns sharply,
// too sharply for a cubic between nodes. Their sum and the square of their
// difference stay smooth through the near-crossing (the eigenvalues of a
// 2 × 2 block (A, c; c, B) are (A + B)/2 ± the square root of ((A − B)/2)² +
// c², with A, B, c smooth), so these two are interpolated and the lower mode
// is rebuilt from them.
#pragma once

#include <array>
#include <cstddef>

#include "atlas/quantities.h"

namespace ridgecal::atlas {

// A mode's symmetry class (quantities.h), named after its lowest-order mode
// in the rectangular guide.
enum class SymmetryClass { te10, te20, te01, te11 };

// A candidate for the real second mode: a class's lowest mode other than
// TE10, the next mode of its class (its partner in a pair), and its height
// share. A single ridge has no TE01 or TE11 class: those are NaN in its rows.
struct Candidate {
    SymmetryClass symmetryClass;
    Quantity cutoff;
    Quantity partner;
    Quantity heightShare;
};

inline constexpr std::array<Candidate, 4> candidates{{
    {SymmetryClass::te20, Quantity::te20ClassFirst, Quantity::te20ClassSecond, Quantity::te20ClassFirstShare},
    {SymmetryClass::te01, Quantity::te01ClassFirst, Quantity::te01ClassSecond, Quantity::te01ClassFirstShare},
    {SymmetryClass::te11, Quantity::te11ClassFirst, Quantity::te11ClassSecond, Quantity::te11ClassFirstShare},
    {SymmetryClass::te10, Quantity::te10ClassSecond, Quantity::te10ClassThird, Quantity::te10ClassSecondShare},
}};
inline constexpr std::size_t candidateCount = candidates.size();

// A candidate is rebuilt from its pair where at some node of the stencil the
// pair's spread is below this, its cutoffs within a factor 1.39; elsewhere
// its own column interpolates it better, a lone smooth mode. Measured with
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
