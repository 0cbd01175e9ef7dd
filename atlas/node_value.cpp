// Node ratios of an evenly spaced grid axis.
#include <algorithm>
#include <cmath>

#include "atlas/data.h"

namespace ridgecal::atlas {

std::vector<double> evenlySpaced(double first, double last, int count, bool logarithmic) {
    std::vector<double> nodes(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        const double share = count < 2 ? 0.0 : static_cast<double>(index) / static_cast<double>(count - 1);
        // evenly spaced, in the logarithm for a logarithmic axis
        nodes[static_cast<std::size_t>(index)] =
            index == 0           ? first
            : index == count - 1 ? last
            : logarithmic        ? std::exp(std::log(first) + share * (std::log(last) - std::log(first)))
                                 : first + share * (last - first);
    }
    return nodes;
}

}  // namespace ridgecal::atlas
