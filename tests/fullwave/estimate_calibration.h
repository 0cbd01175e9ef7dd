// How well an error estimate is calibrated: against a reference solved far
// tighter, each estimate must cover the actual error (less the reference's
// own estimate), and over many figures the median of estimate / actual
// error says whether it is a close bound or a crude one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave::testing {

// Expects every solved figure's estimate to cover its distance to the
// converged one, and appends estimate / actual error for each figure whose
// actual error stands above the converged figure's own estimate.
inline void expectEstimatesCover(const std::vector<Estimate>& solved, const std::vector<Estimate>& converged,
                                 std::vector<double>& ratios) {
    ASSERT_EQ(solved.size(), converged.size());
    for (std::size_t k = 0; k < solved.size(); ++k) {
        const double actual = std::abs(solved[k].value - converged[k].value);
        EXPECT_LE(actual - converged[k].error, solved[k].error) << "figure " << k;
        if (actual > converged[k].error) ratios.push_back(solved[k].error / actual);
    }
}

inline double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace ridgecal::fullwave::testing
