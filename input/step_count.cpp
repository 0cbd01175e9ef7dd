/*
 * Counts the steps of a swept range and picks a step that keeps the count within mostSteps.
 */
#include "input/step_count.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace ridgecal {

std::int32_t stepCount(float start, float stop, float step) {
    // 2^31: the first float that no longer converts to a 32-bit integer.
    constexpr float firstBeyondInt32 = 2147483648.0f;
    const float span = stop - start;
    // For instance a span of 4 over a step of 0.5 gives 8.0001, which truncates to 8 steps.
    const float quotient = span / step + 0.0001f;
    // Converting NaN or a float beyond the int32 range is undefined, so those cases are answered
    // before the cast.
    if (std::isnan(quotient) || quotient >= firstBeyondInt32) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (quotient < 0.0f) return 0;
    return static_cast<std::int32_t>(quotient);  // truncated toward zero
}

SweptRange boundedRange(float start, float stop, float step, float fallback) {
    for (const float candidate : {step, fallback}) {
        const std::int32_t steps = stepCount(start, stop, candidate);
        if (steps <= mostSteps) return {candidate, steps};
    }
    return {fallback, 0};
}

}  // namespace ridgecal
