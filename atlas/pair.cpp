/*
 * Turns a pair of cutoffs into the figures that are interpolated, and rebuilds the lower cutoff
 * from them by inverting that map.
 */
#include "atlas/pair.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::atlas {

PairFigures pairFigures(double lowerCutoff, double upperCutoff) {
    const double l1 = lowerCutoff * lowerCutoff;
    const double l2 = upperCutoff * upperCutoff;
    const double sum = l1 + l2;
    const double relative = (l2 - l1) / sum;
    return {std::log(sum), relative * relative};
}

double lowerCutoff(const PairFigures& pair) {
    // l1 = (S − (l2 − l1)) / 2 = S (1 − sqrt(spread)) / 2
    const double sum = std::exp(pair.logSum);
    // Example: cutoffs 1 and 2 give sum 5 and spread 0.36, and sqrt(0.5·5·(1 − 0.6)) gives back 1.
    return std::sqrt(0.5 * sum * (1.0 - std::sqrt(std::max(pair.spread, 0.0))));
}

}  // namespace ridgecal::atlas
