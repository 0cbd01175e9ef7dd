// Guides of the API and full-wave tests, given in inches as the drawings give
// them. The API tests pass the model's floats (0.691f), so that the API's
// conversion back to inches gives exactly those floats.
#pragma once

#include <stdexcept>
#include <string>

#include "ridgecal/ridgecal.h"

namespace ridgecal::apitest {

// SI factors of the model's units.
constexpr double inch = 0.0254;
constexpr double gigahertz = 1e9;
constexpr double kilowatt = 1e3;
constexpr double foot = 0.3048;

inline double metres(float inches) { return static_cast<double>(inches) * 0.0254; }

// The guide's own order: width a, height b, ridge gap d, ridge width s.
inline Guide inches(double a, double b, double d, double s, RidgeType ridges = RidgeType::doubleRidge) {
    return {.width = a * inch, .height = b * inch, .ridgeGap = d * inch, .ridgeWidth = s * inch, .ridges = ridges};
}

// WRD-750, double and single ridge.
inline Guide wrd750(RidgeType ridges = RidgeType::doubleRidge) {
    return inches(0.691f, 0.321f, 0.136f, 0.173f, ridges);
}

// A value in the model's units from an SI value: float(si / factor).
inline float modelValue(double si, double factor) { return static_cast<float>(si / factor); }

// The check's comparison of a figure, which the guide must have.
inline const Comparison& comparisonOf(const Check& c, ComparedFigure figure) {
    const Comparison* found = c.comparison(figure);
    if (found == nullptr) throw std::logic_error("the check has no comparison of " + std::string(key(figure)));
    return *found;
}

}  // namespace ridgecal::apitest
