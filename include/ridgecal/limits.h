// Limits shared by the programs over the library: the command line, the
// interactive dialog and the Python module read them from here.
#pragma once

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

}  // namespace ridgecal
