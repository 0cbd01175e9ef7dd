/*
 * Checks the raw geometry and settings and throws Error with a message built from the values
 * given. The geometry check refuses with one message that lists every size and the ridge type,
 * whichever test failed; the settings check stops at the first field out of range, in the order
 * modes, tolerance, unknowns cap, time limit.
 */
#include "fullwave/validation.h"

#include <cmath>
#include <string>

#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"

namespace ridgecal::fullwave {

namespace {

// NaN and infinities fail isfinite, so only a real positive number passes.
bool positiveSize(double value) { return std::isfinite(value) && value > 0.0; }

std::string described(const Geometry& g) {
    // An enum value outside the two known types still gets a printable phrase, since the message
    // is built from whatever was passed.
    const std::string ridges = g.ridges == RidgeType::doubleRidge   ? "double ridge"
                               : g.ridges == RidgeType::singleRidge ? "single ridge"
                                                                    : "unknown ridge type";
    return "width " + messageNumber(g.width) + " m, height " + messageNumber(g.height) + " m, ridge gap " +
           messageNumber(g.ridgeGap) + " m, ridge width " + messageNumber(g.ridgeWidth) + " m, " + ridges;
}

}  // namespace

void validateGeometry(const Geometry& g) {
    const bool knownType = g.ridges == RidgeType::doubleRidge || g.ridges == RidgeType::singleRidge;
    const bool sizes = positiveSize(g.width) && positiveSize(g.height) && positiveSize(g.ridgeGap) &&
                       positiveSize(g.ridgeWidth);
    // The gap may equal the height, but the ridge must be strictly narrower than the width.
    if (!knownType || !sizes || !(g.ridgeWidth < g.width) || !(g.ridgeGap <= g.height)) {
        throw Error("not a ridge guide (" + described(g) + "): validate(Guide) names what is wrong");
    }
}

void validateSettings(const Settings& s) {
    if (s.modes < 1 || s.modes > mostModes)
        throw Error("modes = " + std::to_string(s.modes) + " must lie between 1 and " + std::to_string(mostModes));
    // Written as a negated range test so that a NaN tolerance, which fails both comparisons, is
    // refused too.
    if (!(s.tolerance >= smallestTolerance && s.tolerance <= largestTolerance))
        throw Error("tolerance = " + messageNumber(s.tolerance) + " must lie between " +
                    messageNumber(smallestTolerance) + " and " + messageNumber(largestTolerance));
    if (s.maxUnknowns < fewestUnknowns || s.maxUnknowns > mostUnknowns)
        throw Error("maxUnknowns = " + std::to_string(s.maxUnknowns) + " must lie between " +
                    std::to_string(fewestUnknowns) + " and " + std::to_string(mostUnknowns));
    // Both zero and a negative or infinite limit are refused; NaN fails isfinite.
    if (!std::isfinite(s.timeLimit) || s.timeLimit <= 0.0)
        throw Error("timeLimit = " + messageNumber(s.timeLimit) + " s must be positive and finite");
}

}  // namespace ridgecal::fullwave
