#include "fullwave/richardson.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::fullwave {

Estimate extrapolate(double coarse, double middle, double fine, double ratio) {
    const double firstChange = middle - coarse;
    const double lastChange = fine - middle;
    if (lastChange == 0.0) return {fine, 0.0};
    if (firstChange * lastChange <= 0.0) return {fine, std::abs(firstChange) + std::abs(lastChange)};
    const double observed = std::log(firstChange / lastChange) / std::log(ratio);
    const double order = std::clamp(observed, minObservedOrder, maxObservedOrder);
    const double step = lastChange / (std::pow(ratio, order) - 1.0);
    return {fine + step, std::abs(step)};
}

}  // namespace ridgecal::fullwave
