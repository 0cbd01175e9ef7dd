#include "fullwave/validation.h"

#include <cmath>
#include <string>

#include "fullwave/formatted.h"

namespace ridgecal::fullwave {

namespace {

std::string number(double value) {
    return std::isnan(value) ? "NaN" : formatted("%.6g", value);
}

void requirePositiveSize(const char* name, double value) {
    if (!std::isfinite(value) || value <= 0.0)
        throw Error(std::string(name) + " " + number(value) + " m must be a positive finite size");
}

}  // namespace

void validateGeometry(const Geometry& g) {
    requirePositiveSize("width a =", g.width);
    requirePositiveSize("height b =", g.height);
    requirePositiveSize("ridge width s =", g.ridgeWidth);
    requirePositiveSize("ridge gap d =", g.ridgeGap);
    if (g.ridgeWidth >= g.width)
        throw Error("ridge width s = " + number(g.ridgeWidth) + " m must be less than the width a = " +
                    number(g.width) + " m");
    if (g.ridgeGap > g.height)
        throw Error("ridge gap d = " + number(g.ridgeGap) + " m must not exceed the height b = " +
                    number(g.height) + " m");
    if (g.ridges != 1 && g.ridges != 2)
        throw Error("ridges = " + std::to_string(g.ridges) + " must be 1 (double ridge) or 2 (single ridge)");
}

void validateSettings(const Settings& s) {
    if (s.modes < 1 || s.modes > maxModes)
        throw Error("modes = " + std::to_string(s.modes) + " must lie between 1 and " + std::to_string(maxModes));
    if (!(s.tolerance >= minTolerance && s.tolerance <= maxTolerance))
        throw Error("tolerance = " + number(s.tolerance) + " must lie between " + number(minTolerance) + " and " +
                    number(maxTolerance));
    if (s.maxUnknowns < minUnknownCap || s.maxUnknowns > maxUnknownCap)
        throw Error("maxUnknowns = " + std::to_string(s.maxUnknowns) + " must lie between " +
                    std::to_string(minUnknownCap) + " and " + std::to_string(maxUnknownCap));
    if (!std::isfinite(s.timeLimit) || s.timeLimit <= 0.0)
        throw Error("timeLimit = " + number(s.timeLimit) + " s must be positive and finite");
}

}  // namespace ridgecal::fullwave
