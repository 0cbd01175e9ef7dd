#pragma once

#include <string_view>

#include "input/keyboard.h"

namespace ridgecal {

// A value prompt: the entry when it is greater than 0, else the fallback
// (a blank line, 0 or a negative number).
inline float valueOrFallback(Keyboard& keyboard, std::string_view prompt, float fallback) {
    const float entry = keyboard.number(prompt);
    return entry > 0.0f ? entry : fallback;
}

}  // namespace ridgecal
