#include "fullwave/centre_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fullwave/q2_field.h"

namespace ridgecal::fullwave {

namespace {

// Terms of the series beyond which, for kr below about 4, a term is below
// the rounding of the sum.
constexpr int seriesTerms = 40;

// The disk's weight at rho^2 / r^2 = t: (1 - t)^n inside, 0 outside.
double diskWeight(double t) {
    return t < 1.0 ? std::pow(1.0 - t, diskWeightPower) : 0.0;
}

}  // namespace

double diskMeanFactor(double kr) {
    // integral (1 - rho^2/r^2)^n rho^(2m) dA = pi r^(2m+2) m! n! / (m + n + 1)!, and
    // J0(z) = sum (-1)^m (z/2)^(2m) / (m!)^2, so the factor is
    // sum (-1)^m (kr/2)^(2m) n! / (m! (m + n + 1)!).
    const double x = 0.25 * kr * kr;  // (kr/2)^2
    double term = 1.0 / (diskWeightPower + 1);  // m = 0: n! / (n + 1)!
    double sum = term;
    for (int m = 1; m < seriesTerms; ++m) {
        term *= -x / (m * (m + diskWeightPower + 1.0));
        sum += term;
    }
    return sum;
}

double centreSlope(const ClassSolution& solution, int column, const Domain& domain, double kc2) {
    const double xc = domain.xSym;
    const double yc = domain.gapCentreY();
    const double radius = std::min(yc - domain.yCorner, xc);  // the half-gap: the disk stays in air
    const double r2 = radius * radius;
    const auto weight = [&](double x, double y) {
        return diskWeight(((x - xc) * (x - xc) + (y - yc) * (y - yc)) / r2);
    };
    // The part of the disk in the solved region: half of it on x <= a/2, a
    // quarter in the double ridge's quarter. dHz/dx is even about both planes
    // (Hz is odd about x = a/2 and even about y = b/2), so that part holds the
    // same share of the integral as of the disk.
    const double share = domain.quarter ? 0.25 : 0.5;
    const double yTo = domain.quarter ? yc : yc + radius;
    const double integral = weightedSlopeIntegral(solution, column, {xc - radius, xc, yc - radius, yTo}, weight);
    const double kr = std::sqrt(kc2) * radius;
    return integral / (share * std::numbers::pi * r2 * diskMeanFactor(kr));
}

}  // namespace ridgecal::fullwave
