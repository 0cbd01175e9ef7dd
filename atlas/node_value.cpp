// Node ratios of a grid axis, spaced as the format says.
#include <cmath>

#include "atlas/data.h"

namespace ridgecal::atlas {

double nodeValue(const Axis& axis, int index) {
    if (axis.count < 2 || index == 0) return axis.first;
    const double share = static_cast<double>(index) / static_cast<double>(axis.count - 1);
    if (index == axis.count - 1) return axis.last;  // the end point exactly, not a rounding of it
    // evenly spaced, in the logarithm for a logarithmic axis
    if (axis.logarithmic) return std::exp(std::log(axis.first) + share * (std::log(axis.last) - std::log(axis.first)));
    return axis.first + share * (axis.last - axis.first);
}

}  // namespace ridgecal::atlas
