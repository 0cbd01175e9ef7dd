// Limits shared by the programs over the library: the command line, the
// interactive dialog, the Python module and the full-wave solver read them
// from here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ridgecal {

// Rows of one swept range, and cells of one map, at most.
inline constexpr std::uint64_t mostRows = 10'000'000;

// The largest width, height, gap or ridge width of a guide, m. The model
// computes the peak power, and the impedances that read it, in single
// precision from products of three lengths with the breakdown field squared;
// from some 10^9 m on they overflow, and a guide of that size would analyse
// with its impedances empty. A kilometre leaves a margin of 10^6 in size.
inline constexpr double largestDimension = 1000.0;

// The largest breakdown field a peak power is computed for, V/m. The peak
// power grows with the field squared and the width squared: the largest
// guide (largestDimension) at the default field (about 1.45e6 V/m) carries
// some 1e16 W, and at this field some 1e28 W (1e25 kW), which single
// precision, the smallest form a front end prints or stores it in, holds with
// a margin of 10^13 (it ends near 3.4e38). No gap holds a field a hundred
// times the field inside an atom (about 5e11 V/m): the limit refuses nothing
// that is physics, and every peak power below it is a number.
inline constexpr double largestBreakdownField = 1e12;

// Full-wave modes a check finds: at least TE10 and the mode that ends its
// single-mode band; at most 20, beyond which the higher modes' estimates
// need meshes far past the unknowns cap.
inline constexpr int fewestModes = 2;
inline constexpr int mostModes = 20;

// Relative error aimed at on the full-wave cutoffs. Below 1e-7 the
// extrapolated cutoffs meet the rounding of the eigen-solve in double.
inline constexpr double smallestTolerance = 1e-7;
inline constexpr double largestTolerance = 0.1;

// The largest estimated relative error of a full-wave figure that is given
// as a number: the loosest tolerance a check may aim at. Where the meshes
// reach the cap on unknowns first, a figure can be far from converged (a
// peak power of 1e32 kW, estimated to 66,000 %); such a figure is not known,
// and a status or warning says why.
inline constexpr double largestTrustedError = largestTolerance;

// Unknowns of the largest eigenproblem of one symmetry class. Fewer than 1000
// leave no room for the four meshes of an error estimate; the factorization of a
// class larger than 4,000,000 would take tens of gigabytes.
inline constexpr std::size_t fewestUnknowns = 1000;
inline constexpr std::size_t mostUnknowns = 4'000'000;

// Grid points of a mode's field map, per axis.
inline constexpr int fewestFieldPoints = 2;
inline constexpr int mostFieldPoints = 2000;

}  // namespace ridgecal
