// One number in printf notation, for error messages.
#pragma once

#include <cstdio>
#include <string>

namespace ridgecal::fullwave {

inline std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace ridgecal::fullwave
