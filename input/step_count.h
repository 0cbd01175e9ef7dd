#pragma once

#include <cstdint>

namespace ridgecal {

// Number of steps of a swept range: the integer part of
// ((stop - start) / step + 0.0001), in single precision. The 0.0001 keeps a
// last step that the quotient falls just short of. A negative quotient gives
// 0; one at or beyond the 32-bit range, or not a number, gives INT32_MAX.
std::int32_t stepCount(float start, float stop, float step);

}  // namespace ridgecal
