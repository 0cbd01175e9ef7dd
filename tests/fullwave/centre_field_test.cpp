// The centre field's mean-value factor against its defining integral,
// (1/(pi r^2)) integral (1 - rho^2/r^2)^n J0(k rho) dA = integral from 0 to 1 of
// (1 - t)^n J0(kr sqrt(t)) dt (t = rho^2/r^2), taken by Simpson's rule.
#include <gtest/gtest.h>

#include <cmath>

#include "fullwave/centre_field.h"

namespace ridgecal::fullwave {
namespace {

// Simpson's rule on 2000 intervals of a smooth integrand: its error is
// (1/2000)^4 times a few derivatives of order one, below 1e-13; the series
// is summed to rounding.
constexpr double integralTolerance = 1e-12;

double meanFactorByQuadrature(double kr) {
    constexpr int intervals = 2000;
    const auto integrand = [kr](double t) {
        return std::pow(1.0 - t, diskWeightPower) * std::cyl_bessel_j(0.0, kr * std::sqrt(t));
    };
    const double h = 1.0 / intervals;
    double sum = integrand(0.0) + integrand(1.0);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * integrand(i * h);
    return sum * h / 3.0;
}

TEST(CentreField, MeanFactorIsTheWeightedMeanOfJ0) {
    // 0: the plain weighted mean 1/(n + 1); up to 4, beyond the half-gap of
    // any guide solved (kc r stays below pi/2 for TE10).
    for (const double kr : {0.0, 0.1, 0.5, 1.0, 1.6, 2.5, 4.0}) {
        SCOPED_TRACE(kr);
        EXPECT_NEAR(diskMeanFactor(kr), meanFactorByQuadrature(kr), integralTolerance);
    }
    EXPECT_EQ(diskMeanFactor(0.0), 1.0 / (diskWeightPower + 1));
}

}  // namespace
}  // namespace ridgecal::fullwave
