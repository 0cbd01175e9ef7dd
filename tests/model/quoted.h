// Comparison with a value quoted to a few digits: the computed value must
// round to the quoted one, that is lie within half a unit of its last digit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ridgecal::testing {

// Half a unit of the last digit of a decimal number written as text ("6.19"
// gives 0.005, "156" gives 0.5).
inline double halfUnitOfLastDigit(const std::string& quoted) {
    const auto point = quoted.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(quoted.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

inline ::testing::AssertionResult roundsTo(float value, const std::string& quoted) {
    const double expected = std::stod(quoted);
    const double tolerance = halfUnitOfLastDigit(quoted);
    if (std::fabs(static_cast<double>(value) - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << value << " does not round to " << quoted << " (tolerance " << tolerance << ")";
}

}  // namespace ridgecal::testing
