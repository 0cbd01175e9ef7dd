// How every message of the library prints a number: six significant digits,
// printf's %.6g ("0.0175514", "1e-07", "nan"). Refusals and warnings read it
// here so that a value reads the same wherever it is named.
#pragma once

#include <cstdio>
#include <string>

namespace ridgecal {

inline std::string messageNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace ridgecal
