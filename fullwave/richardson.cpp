/*
 * Finds the observed order by bisection on changeRatio, then extrapolates with it or with the
 * elements' fixed order; extrapolate compares four such limits from the last four meshes and
 * scales their largest disagreement into the error.
 */
#include "fullwave/richardson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ridgecal::fullwave {

namespace {

// Bisection steps for the observed order: the bracket [1, 8] shrinks below 1e-17.
constexpr int orderBisections = 60;

// (h1^p - h2^p) / (h2^p - h3^p) with h = 1/level: the ratio of successive
// changes that a pure power law of order p gives; increasing in p.
double changeRatio(double p, const MeshValue& coarse, const MeshValue& middle, const MeshValue& fine) {
    const double h1 = std::pow(coarse.level, -p);
    const double h2 = std::pow(middle.level, -p);
    const double h3 = std::pow(fine.level, -p);
    return (h1 - h2) / (h2 - h3);
}

}  // namespace

double observedOrder(const MeshValue& coarse, const MeshValue& middle, const MeshValue& fine) {
    const double firstChange = middle.value - coarse.value;
    const double lastChange = fine.value - middle.value;
    // A zero first change makes the product 0, so it also gives order 0, as do changes of opposite
    // sign.
    if (lastChange == 0.0 || firstChange * lastChange <= 0.0) return 0.0;
    // Example: values 1.0, 1.5 and 1.75 give changes 0.5 and 0.25, so the target ratio is 2.
    const double observed = firstChange / lastChange;
    double low = minObservedOrder;
    double high = maxObservedOrder;
    // changeRatio increases in p, so a target at or below the ratio at the low bound, or at or
    // above it at the high bound, clamps the order to that bound.
    if (changeRatio(low, coarse, middle, fine) >= observed) return low;
    if (changeRatio(high, coarse, middle, fine) <= observed) return high;
    // Each step keeps the target ratio between the ratios at low and high: a ratio below the
    // target means the order must rise.
    for (int step = 0; step < orderBisections; ++step) {
        const double p = 0.5 * (low + high);
        (changeRatio(p, coarse, middle, fine) < observed ? low : high) = p;
    }
    return 0.5 * (low + high);
}

double limitOfOrder(const MeshValue& coarse, const MeshValue& fine, double order) {
    // q = limit + C h^p on both meshes.
    return fine.value + (fine.value - coarse.value) / (std::pow(fine.level / coarse.level, order) - 1.0);
}

double limitOfObservedOrder(const MeshValue& coarse, const MeshValue& middle, const MeshValue& fine) {
    const double order = observedOrder(coarse, middle, fine);
    // Order 0 means no trend to follow, so the finest value stands unextrapolated.
    return order == 0.0 ? fine.value : limitOfOrder(middle, fine, order);
}

Estimate extrapolate(std::span<const MeshValue> meshes) {
    if (meshes.size() < static_cast<std::size_t>(meshesForEstimate))
        throw std::invalid_argument("an estimate needs four meshes");
    // Only the last four values count; a longer history is ignored.
    const auto q = meshes.last(meshesForEstimate);
    const double value = limitOfObservedOrder(q[1], q[2], q[3]);
    const double before = limitOfObservedOrder(q[0], q[1], q[2]);
    // Example: levels 4 and 5 at order 4 divide the last change by (5/4)^4 - 1, about 1.441.
    const double ofOrder = limitOfOrder(q[2], q[3], elementOrder);
    const double ofOrderBefore = limitOfOrder(q[1], q[2], elementOrder);
    const double spread =
        std::max({std::abs(value - before), std::abs(value - ofOrder), std::abs(ofOrder - ofOrderBefore)});
    return {value, safetyFactor * spread};
}

}  // namespace ridgecal::fullwave
