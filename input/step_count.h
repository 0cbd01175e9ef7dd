#pragma once

#include <cstdint>

#include "ridgecal/limits.h"

namespace ridgecal {

// Number of steps of a swept range: the integer part of
// ((stop - start) / step + 0.0001), in single precision. The 0.0001 keeps a
// last step that the quotient falls just short of. A negative quotient gives
// 0; one at or beyond the 32-bit range, or not a number, gives INT32_MAX.
std::int32_t stepCount(float start, float stop, float step);

// Steps (rows less one) of one range at most: a table of the dialog has no
// more rows than one of the command line (ridgecal/limits.h).
inline constexpr std::int32_t mostSteps = static_cast<std::int32_t>(mostRows - 1);

// A swept range as the dialog takes it: its step and number of steps.
struct SweptRange {
    float step = 0.0f;
    std::int32_t steps = 0;
};

// The range from start to stop in steps of `step`. A step that gives more
// than mostSteps steps is out of range and, like a step at or below zero,
// reads as the fallback; where the fallback gives too many as well, the range
// keeps its first row only (0 steps), as one whose stop is below its start.
SweptRange boundedRange(float start, float stop, float step, float fallback);

}  // namespace ridgecal
