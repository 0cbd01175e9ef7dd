// The conductor loss and phase shift of TE10 from the wall integrals and the
// walls' surface impedances (wall_loss.h): the empty guide's textbook loss,
// the independent solver's reference losses, exact scaling with metal and
// size, two metals, the exact guide with impedance walls, and the closed
// form's rule for Rs and roughness.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "fullwave/mode_solver.h"
#include "fullwave/wall_loss.h"
#include "model/constants.h"
#include "model/reference_tables.h"
#include "model/wrdlos.h"
#include "ridgecal/units.h"
#include "tests/fullwave/guides.h"

namespace ridgecal::fullwave {
namespace {

using namespace testing;
using std::numbers::pi;

constexpr double copper = 1.7e-8;    // ohm m: 1.7 micro-ohm cm
constexpr double silver = 1.6e-8;    // ohm m
constexpr double aluminium = 4.0e-8; // ohm m
constexpr double dbPerFoot = units::decibelsPerNeper * units::metresPerFoot;  // Np/m to dB/ft

// The solver's permeability of free space, H/m.
const double mu0 = eta0 / speedOfLight;

Estimate sum(const Estimate& p, const Estimate& q) {
    return {p.value + q.value, p.error + q.error};
}

// The TE10 cutoff: the lowest mode of each guide here.
const Estimate& te10Cutoff(const Solution& s) {
    EXPECT_EQ(s.modes.front().type, ModeType::te10);
    return s.modes.front().cutoff;
}

// The TE10 shift of a solved guide with one wall on every side.
Te10WallShift oneMetal(const Solution& s, const Geometry& g, double frequency, const Wall& wall) {
    const SurfaceImpedance z = wallImpedance(wall, frequency);
    return te10WallShift(s.te10Walls, g.width, te10Cutoff(s), frequency, {z, z});
}

Solution solveTe10(const Geometry& g) {
    Settings settings;
    settings.modes = 1;
    return solve(g, settings);
}

TEST(FullWaveWallLoss, EmptyGuideIsTheTextbookAtEveryFrequency) {
    // alpha = Rs / (eta0 b sqrt(1 - (fc/f)^2)) (1 + (2b/a) (fc/f)^2), and a
    // smooth wall's Xs = Rs shifts the phase by as much. The integrals and the
    // cutoff are exact to 1e-10 here (wall_integrals_test.cpp): 1e-8 bounds
    // the loss, and its estimate must bound the actual error.
    constexpr double textbookTolerance = 1e-8;
    const double a = 0.9 * inch;
    const double b = 0.4 * inch;
    const double fc = speedOfLight / (2.0 * a);
    for (RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
        const Geometry guide{.width = a, .height = b, .ridgeGap = b, .ridgeWidth = 0.5 * a, .ridges = ridges};
        SCOPED_TRACE(describe(guide));
        const Solution solution = solveTe10(guide);
        for (double above : {1.05, 1.5, 2.0, 3.0}) {
            const double f = above * fc;
            SCOPED_TRACE("f = " + std::to_string(above) + " fc");
            const double rs = smoothSurfaceResistance(copper, f);
            const double r = fc / f;
            const double textbook = rs / (eta0 * b * std::sqrt(1.0 - r * r)) * (1.0 + 2.0 * b / a * r * r);
            const Te10WallShift shift = oneMetal(solution, guide, f, {.resistivity = copper});
            EXPECT_NEAR(shift.total.attenuation.value, textbook, textbookTolerance * textbook);
            EXPECT_LE(std::abs(shift.total.attenuation.value - textbook), shift.total.attenuation.error);
            EXPECT_DOUBLE_EQ(shift.total.phaseShift.value, shift.total.attenuation.value);
            // a ridge of no height: its face is the broad walls' strip, a share of the whole
            EXPECT_GT(shift.ridges.attenuation.value, 0.0);
            EXPECT_LT(shift.ridges.attenuation.value, shift.total.attenuation.value);
        }
    }
}

struct ReferenceLoss {
    Geometry geometry;
    double gigahertz;
    double decibelsPerFoot;  // 1.7 micro-ohm cm, smooth
};

TEST(FullWaveWallLoss, ReferenceLossesOfTheIndependentSolver) {
    // The independent solver's perturbation integral, 1.7 micro-ohm cm smooth,
    // at 1.5 times its TE10 cutoff (/work/shared: four figures, "good to about
    // 0.2 %" with the order it observed, 0.66 to 0.72): 0.2 % plus the half
    // unit of the last figure. The solver here agrees within 1e-4 on all six.
    constexpr double tabulatedTolerance = 2.5e-3;
    const std::vector<ReferenceLoss> tabulated = {
        {inches(0.691, 0.321, 0.136, 0.173, RidgeType::singleRidge), 8.5973, 0.06537},
        {inches(0.471, 0.219, 0.093, 0.118, RidgeType::doubleRidge), 13.6265, 0.12372},
        {inches(1.655, 0.715, 0.15, 0.44, RidgeType::doubleRidge), 2.9062, 0.02643},
        {inches(1.48, 0.688, 0.292, 0.37, RidgeType::doubleRidge), 4.3365, 0.02222},
        {inches(1.0, 0.5, 0.1, 0.15, RidgeType::doubleRidge), 5.0825, 0.05170},
        {inches(1.0, 0.8, 0.2, 0.3, RidgeType::singleRidge), 4.0961, 0.02824},
    };
    // Two more points of the same solver, three figures, from the issue: the
    // double ridge 1 x 0.45 in (ridge 0.25, gap 0.03) at 3 GHz, 0.104 dB/ft,
    // and WRD-750 at 10 GHz, 0.0691 dB/ft. Both read 0.6 % and 0.7 % below
    // this solver, more than their last figure, where the six above agree to
    // 1e-4: as the reference's mesh sequences do when extrapolated with h^2
    // (0.65 % low for the 1.0 x 0.5 double ridge above), which it says reads
    // up to 1 % low. 1 % holds them.
    constexpr double quotedTolerance = 1e-2;
    const std::vector<ReferenceLoss> quoted = {
        {inches(1.0, 0.45, 0.03, 0.25, RidgeType::doubleRidge), 3.0, 0.104},
        {inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge), 10.0, 0.0691},
    };
    for (const auto& [references, tolerance] : {std::pair{tabulated, tabulatedTolerance},
                                                 std::pair{quoted, quotedTolerance}})
        for (const ReferenceLoss& reference : references) {
            SCOPED_TRACE(describe(reference.geometry));
            const double f = reference.gigahertz * units::hertzPerGigahertz;
            const Solution solution = solveTe10(reference.geometry);
            const Te10WallShift shift = oneMetal(solution, reference.geometry, f, {.resistivity = copper});
            EXPECT_NEAR(shift.total.attenuation.value * dbPerFoot, reference.decibelsPerFoot,
                        tolerance * reference.decibelsPerFoot);
        }
}

TEST(FullWaveWallLoss, LossAtTheDefaultToleranceIsThatOfAConvergedSolve) {
    // WRD-750 at the check's settings against its TE10 mode alone to the
    // smallest tolerance (100,000 unknowns at most): within the loose solve's
    // estimate (less the converged one's), and within 1e-5 (5e-7 and 2e-7
    // seen, the estimates 6e-6 and 2.5e-6), well inside the 1e-4 the cutoffs
    // aim at.
    constexpr double convergedTolerance = 1e-5;
    for (RidgeType ridges : {RidgeType::doubleRidge, RidgeType::singleRidge}) {
        const Geometry guide = inches(0.691, 0.321, 0.136, 0.173, ridges);
        SCOPED_TRACE(describe(guide));
        const double f = 10e9;
        Settings settings;
        const Solution loose = solve(guide, settings);
        settings.modes = 1;
        settings.tolerance = smallestTolerance;
        settings.maxUnknowns = 100'000;
        const Solution tight = solve(guide, settings);
        const Estimate solved = oneMetal(loose, guide, f, {.resistivity = copper}).total.attenuation;
        const Estimate converged = oneMetal(tight, guide, f, {.resistivity = copper}).total.attenuation;
        EXPECT_NEAR(solved.value, converged.value, convergedTolerance * converged.value);
        EXPECT_LE(std::abs(solved.value - converged.value) - converged.error, solved.error);
        EXPECT_LT(solved.error, convergedTolerance * solved.value);
    }
}

TEST(FullWaveWallLoss, LossFollowsMetalAndSizeExactly) {
    // alpha is Rs times wall integrals that hold for any metal and frequency:
    // four times the resistivity is twice the loss, to rounding. A guide
    // scaled by s has the same integrals (the solver meshes it in widths) and
    // at f/s the same fc/f, so alpha ~ Rs / a goes as s^(-3/2).
    constexpr double rounding = 1e-13;
    // The scaled guide's meshes are the same but for rounding of the sizes in
    // widths, which the eigen-solve may carry to 1e-10.
    constexpr double scaledTolerance = 1e-9;
    const Geometry guide = inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge);
    const Solution solution = solveTe10(guide);
    const double f = 10e9;
    const Te10WallShift one = oneMetal(solution, guide, f, {.resistivity = copper});
    const Te10WallShift four = oneMetal(solution, guide, f, {.resistivity = 4.0 * copper});
    EXPECT_NEAR(four.total.attenuation.value, 2.0 * one.total.attenuation.value,
                rounding * one.total.attenuation.value);
    EXPECT_NEAR(four.ridges.phaseShift.value, 2.0 * one.ridges.phaseShift.value, rounding * one.ridges.phaseShift.value);

    const double s = 2.5;
    const Geometry scaled{.width = s * guide.width, .height = s * guide.height, .ridgeGap = s * guide.ridgeGap,
                          .ridgeWidth = s * guide.ridgeWidth, .ridges = guide.ridges};
    const Solution scaledSolution = solveTe10(scaled);
    const std::vector<std::pair<Estimate, Estimate>> integrals = {
        {solution.te10Walls.housing.circumferential, scaledSolution.te10Walls.housing.circumferential},
        {solution.te10Walls.housing.longitudinal, scaledSolution.te10Walls.housing.longitudinal},
        {solution.te10Walls.ridges.circumferential, scaledSolution.te10Walls.ridges.circumferential},
        {solution.te10Walls.ridges.longitudinal, scaledSolution.te10Walls.ridges.longitudinal}};
    for (const auto& [original, copy] : integrals) EXPECT_NEAR(copy.value, original.value, scaledTolerance * original.value);
    const Te10WallShift scaledShift = oneMetal(scaledSolution, scaled, f / s, {.resistivity = copper});
    EXPECT_NEAR(scaledShift.total.attenuation.value, std::pow(s, -1.5) * one.total.attenuation.value,
                scaledTolerance * one.total.attenuation.value);
}

// The ridges' share of the loss.
double ridgeShare(const Te10WallShift& shift) {
    return shift.ridges.attenuation.value / shift.total.attenuation.value;
}

TEST(FullWaveWallLoss, RidgesAndHousingMayBeOfTwoMetals) {
    const Geometry guide = inches(0.691, 0.321, 0.136, 0.173, RidgeType::doubleRidge);
    const Solution solution = solveTe10(guide);
    const double f = 10e9;
    const Estimate& fc = te10Cutoff(solution);
    const SurfaceImpedance silverWall = wallImpedance({.resistivity = silver}, f);
    const SurfaceImpedance aluminiumWall = wallImpedance({.resistivity = aluminium}, f);
    const Te10Walls& w = solution.te10Walls;

    // One metal: the groups add up to the integrals over every wall as one group.
    const Te10Walls allWalls{.housing = {sum(w.housing.circumferential, w.ridges.circumferential),
                                         sum(w.housing.longitudinal, w.ridges.longitudinal)},
                             .ridges = {}};
    const Te10WallShift split = te10WallShift(w, guide.width, fc, f, {aluminiumWall, aluminiumWall});
    const Te10WallShift whole = te10WallShift(allWalls, guide.width, fc, f, {aluminiumWall, {}});
    EXPECT_NEAR(split.total.attenuation.value, whole.total.attenuation.value, 1e-14 * whole.total.attenuation.value);
    EXPECT_NEAR(split.total.phaseShift.value, whole.total.phaseShift.value, 1e-14 * whole.total.phaseShift.value);

    // A silver-plated ridge in an aluminium body: the housing's aluminium loss
    // and the ridges' silver loss, between the all-silver and all-aluminium guides.
    const Te10WallShift plated = te10WallShift(w, guide.width, fc, f, {aluminiumWall, silverWall});
    const Te10WallShift allSilver = te10WallShift(w, guide.width, fc, f, {silverWall, silverWall});
    EXPECT_DOUBLE_EQ(plated.housing.attenuation.value, split.housing.attenuation.value);
    EXPECT_DOUBLE_EQ(plated.ridges.attenuation.value, allSilver.ridges.attenuation.value);
    EXPECT_GT(plated.total.attenuation.value, allSilver.total.attenuation.value);
    EXPECT_LT(plated.total.attenuation.value, split.total.attenuation.value);
    // A perfect conductor on one group leaves the other's loss alone.
    const Te10WallShift perfectRidge = te10WallShift(w, guide.width, fc, f, {aluminiumWall, {}});
    EXPECT_EQ(perfectRidge.total.attenuation.value, split.housing.attenuation.value);
    EXPECT_EQ(perfectRidge.ridges.attenuation.value, 0.0);
}

TEST(FullWaveWallLoss, RidgeShareGrowsAsTheGapClosesFromTheBroadWallsStrip) {
    // WRD-750's envelope with ever smaller gaps: the field and its currents
    // crowd onto the ridges, whose share of the loss grows toward all of it.
    // As the ridges' height h goes to 0 their faces become the strips
    // |x - a/2| <= s/2 of the empty guide's broad walls, whose share of its
    // loss is, with Hz = cos(pi x/a), kc = pi/a and u = sin(pi s/a)/pi,
    //   [kc^2 (s - a u) + beta^2 (s + a u)] / [kc^2 (a + 2b) + beta^2 a].
    // The ridges' low sides and the field's change under them add to it in
    // proportion to h (1.8 h/b seen): from h = 0.005 b and 0.0025 b the
    // straight line to h = 0 must meet the strip's share within 1 % (0.5 %
    // seen; the h^2 left over).
    constexpr double stripTolerance = 0.01;
    const double a = 0.691 * inch;
    const double b = 0.321 * inch;
    const double s = 0.173 * inch;
    const double f = 10e9;  // above the empty envelope's cutoff, 8.54 GHz
    const double k = 2.0 * pi * f / speedOfLight;
    const double kc = pi / a;
    const double beta2 = k * k - kc * kc;
    const double u = std::sin(pi * s / a) / pi;
    const double stripShare =
        (kc * kc * (s - a * u) + beta2 * (s + a * u)) / (kc * kc * (a + 2.0 * b) + beta2 * a);

    std::vector<double> shares;
    for (double gapShare : {0.995, 0.99, 0.8, 0.5, 0.136 / 0.321, 0.2, 0.05}) {
        const Geometry guide{.width = a, .height = b, .ridgeGap = gapShare * b, .ridgeWidth = s,
                             .ridges = RidgeType::doubleRidge};
        SCOPED_TRACE(describe(guide));
        shares.push_back(ridgeShare(oneMetal(solveTe10(guide), guide, f, {.resistivity = copper})));
        EXPECT_GT(shares.back(), shares.size() > 1 ? shares[shares.size() - 2] : stripShare);
    }
    EXPECT_NEAR(2.0 * shares[0] - shares[1], stripShare, stripTolerance * stripShare);
    EXPECT_GT(shares.back(), 0.9);  // the smallest gap: nearly all the loss is on the ridges
}

// The propagation constant gamma = alpha + j beta of an empty guide a x b
// whose walls of one pair have the surface impedance Zs and the other pair
// are perfect: both problems separate, and their exact characteristic
// equations are solved by Newton's method from the first-order root.
// e^(j omega t); E_tan = Zs H x n on a wall, n into the metal.
using Complex = std::complex<double>;
constexpr Complex j{0.0, 1.0};
constexpr int newtonSteps = 50;  // quadratic convergence from the first-order root takes a few

// Impedance broad walls (y = 0, b): the mode stays TM to y (H_y = 0), Hz ~
// cos(pi x/a) cos(ky (y - b/2)) with ky tan(ky b/2) = j k Zs / eta0, and
// gamma^2 = (pi/a)^2 + ky^2 - k^2.
Complex broadWallGamma(double a, double b, double k, Complex zs) {
    Complex ky = std::sqrt(2.0 * j * k * zs / (eta0 * b));
    for (int step = 0; step < newtonSteps; ++step) {
        const Complex t = std::tan(ky * b / 2.0);
        const Complex residual = ky * t - j * k * zs / eta0;
        const Complex slope = t + ky * (b / 2.0) * (1.0 + t * t);
        const Complex change = residual / slope;
        ky -= change;
        if (std::abs(change) <= 1e-15 * std::abs(ky)) break;
    }
    const Complex gamma = std::sqrt(pi * pi / (a * a) + ky * ky - k * k);
    return gamma.imag() < 0.0 ? -gamma : gamma;
}

// Impedance side walls (x = 0, a): the mode stays TE, Hz ~ sin(kx (x - a/2))
// with cos(kx a/2) + j kx Zs sin(kx a/2) / (k eta0) = 0 and gamma^2 = kx^2 - k^2.
Complex sideWallGamma(double a, double k, Complex zs) {
    Complex kx = pi / a;
    for (int step = 0; step < newtonSteps; ++step) {
        const Complex c = std::cos(kx * a / 2.0);
        const Complex s = std::sin(kx * a / 2.0);
        const Complex residual = c + j * kx * zs * s / (k * eta0);
        const Complex slope = -s * a / 2.0 + j * zs / (k * eta0) * (s + kx * a / 2.0 * c);
        const Complex change = residual / slope;
        kx -= change;
        if (std::abs(change) <= 1e-15 * std::abs(kx)) break;
    }
    const Complex gamma = std::sqrt(kx * kx - k * k);
    return gamma.imag() < 0.0 ? -gamma : gamma;
}

TEST(FullWaveWallLoss, EmptyGuideShiftIsTheSlopeOfTheExactImpedanceWallGuide) {
    // To first order the shifts of the wall pairs add, so the sum of the two
    // exact shifts above is the exact guide's to second order, and the
    // first-order shift from the solver's integrals must meet it within the
    // expansion's own parameter |delta gamma| / beta (0.2 to 0.3 of it seen,
    // 1e-4 to 1e-3 of the shift for copper). That the difference is of
    // second order shows in its growth: with Zs four times larger the
    // relative difference is four times larger (3 to 5 is asked).
    const double a = 0.9 * inch;
    const double b = 0.4 * inch;
    const Geometry guide{.width = a, .height = b, .ridgeGap = b, .ridgeWidth = 0.5 * a, .ridges = RidgeType::doubleRidge};
    const Solution solution = solveTe10(guide);
    for (double gigahertz : {7.0, 10.0, 15.0}) {
        SCOPED_TRACE(std::to_string(gigahertz) + " GHz");
        const double f = gigahertz * units::hertzPerGigahertz;
        const double k = 2.0 * pi * f / speedOfLight;
        const double beta = std::sqrt(k * k - pi * pi / (a * a));
        double difference = 0.0;
        for (double resistivity : {copper, 16.0 * copper}) {
            const SurfaceImpedance z = wallImpedance({.resistivity = resistivity}, f);
            const Te10WallShift shift = te10WallShift(solution.te10Walls, a, te10Cutoff(solution), f, {z, z});
            const Complex firstOrder{shift.total.attenuation.value, shift.total.phaseShift.value};
            const Complex zs{z.resistance, z.reactance};
            const Complex exact = (broadWallGamma(a, b, k, zs) - j * beta) + (sideWallGamma(a, k, zs) - j * beta);
            const double relative = std::abs(firstOrder - exact) / std::abs(exact);
            EXPECT_LT(relative, std::abs(exact) / beta);
            if (difference > 0.0) {
                EXPECT_GT(relative / difference, 3.0);
                EXPECT_LT(relative / difference, 5.0);
            }
            difference = relative;
        }
    }
}

TEST(FullWaveWallLoss, SurfaceResistanceAndRoughnessAreTheClosedFormsRule) {
    // The closed form's wall in single precision, as model/wrdlos.cpp
    // computes it (ohm-inches, inches, GHz, its mu0 of 31.92 nH/inch): the
    // double rule agrees to float accuracy, a few roundings of 6e-8 over its
    // handful of operations. mu0 = eta0/c here is the exact SI value, which
    // the closed form's 31.92 nH/inch rounds by 4.4e-5: the comparison takes
    // that ratio out (Rs ~ sqrt(mu0), delta ~ 1/sqrt(mu0)) and feeds the
    // roughness factor the closed form's own skin depth.
    constexpr double floatAccuracy = 1e-6;
    const double closedFormMu0 = static_cast<double>(ridgecal::uo) * 1e-9 / units::metresPerInch;  // H/m
    const double mu0Ratio = std::sqrt(closedFormMu0 / mu0);
    for (float gigahertz : {2.6f, 10.0f, 40.0f})
        for (float res1 : ro)
            for (float sr1 : rough) {
                const float res = resistivityOhmInch(res1);
                const float sr = roughnessInch(sr1);
                const float om = 2.0f * ridgecal::pi * gigahertz;
                const float sd = std::sqrt(2.0f * res / om / uo);
                const float rs = std::sqrt(om * uo * res / 2.0f);
                const float factor = 1.0f + 2.0f * std::atan(0.485f * sr / sd) / ridgecal::pi;

                const double rho = static_cast<double>(res1) * units::ohmMetresPerMicroOhmCm;
                const double f = static_cast<double>(gigahertz) * units::hertzPerGigahertz;
                const double closedSkinDepth = static_cast<double>(sd) * units::metresPerInch;
                EXPECT_NEAR(smoothSurfaceResistance(rho, f) * mu0Ratio, rs, floatAccuracy * rs);
                EXPECT_NEAR(skinDepth(rho, f) / mu0Ratio, closedSkinDepth, floatAccuracy * closedSkinDepth);
                EXPECT_NEAR(roughnessFactor(static_cast<double>(sr1) * units::metresPerMicroInch, closedSkinDepth),
                            factor, floatAccuracy * factor);
            }

    // The copy above is the rule the closed form applies: its loss with a
    // rough wall over its loss with a smooth one is the factor (WRD-750 at 10 GHz, copper).
    const float res = resistivityOhmInch(ro[1]);
    const float om = 2.0f * ridgecal::pi * 10.0f;
    const float sd = std::sqrt(2.0f * res / om / uo);
    for (float sr1 : rough) {
        const float sr = roughnessInch(sr1);
        Wrdlss smoothWall;
        Wrdlss roughWall;
        wrdlos(smoothWall, 0.691f, 0.321f, 1.0f, 0.136f, 10.0f, 1.9f, res, 0.173f, 0.0f);
        wrdlos(roughWall, 0.691f, 0.321f, 1.0f, 0.136f, 10.0f, 1.9f, res, 0.173f, sr);
        const float factor = 1.0f + 2.0f * std::atan(0.485f * sr / sd) / ridgecal::pi;
        EXPECT_NEAR(roughWall.ac / smoothWall.ac, factor, floatAccuracy * factor) << sr1 << " micro-inch";
    }
}

TEST(FullWaveWallLoss, RoughnessScalesTheWholeImpedance) {
    // K (1 + j) Rs: a smooth wall's K is 1, a rough one's tends to 2; a
    // perfect conductor has no impedance however rough.
    const double f = 10e9;
    const double rs = smoothSurfaceResistance(copper, f);
    const SurfaceImpedance smooth = wallImpedance({.resistivity = copper}, f);
    EXPECT_EQ(smooth.resistance, rs);
    EXPECT_EQ(smooth.reactance, rs);
    const double roughness = 250e-6 * units::metresPerInch;  // milled
    const SurfaceImpedance milled = wallImpedance({.resistivity = copper, .roughness = roughness}, f);
    const double k = roughnessFactor(roughness, skinDepth(copper, f));
    EXPECT_GT(k, 1.8);  // 250 micro-inch over a skin depth of 26: 1.87
    EXPECT_LT(k, 2.0);
    EXPECT_DOUBLE_EQ(milled.resistance, k * rs);
    EXPECT_DOUBLE_EQ(milled.reactance, k * rs);
    const SurfaceImpedance perfect = wallImpedance({.resistivity = 0.0, .roughness = roughness}, f);
    EXPECT_EQ(perfect.resistance, 0.0);
    EXPECT_EQ(perfect.reactance, 0.0);
}

TEST(FullWaveWallLoss, ValuesOutOfRangeAreRefusedByName) {
    const Te10Walls walls{.housing = {{1.5, 1e-6}, {0.33, 1e-6}}, .ridges = {{0.25, 1e-6}, {11.1, 1e-5}}};
    const Estimate fc{6.187e9, 1e3};
    const SurfaceImpedance z{0.026, 0.026};
    const double a = 0.0175514;
    const auto refusal = [&](auto call) -> std::string {
        try {
            call();
        } catch (const Error& e) {
            return e.what();
        }
        return "accepted";
    };
    const auto startsWith = [](const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; };
    EXPECT_TRUE(startsWith(refusal([&] { te10WallShift(walls, a, fc, 6e9, {z, z}); }), "frequency = 6e+09 Hz"));
    EXPECT_TRUE(startsWith(refusal([&] { te10WallShift(walls, a, fc, fc.value, {z, z}); }), "frequency"));
    EXPECT_TRUE(startsWith(refusal([&] { te10WallShift(walls, -a, fc, 1e10, {z, z}); }), "width = -0.0175514 m"));
    EXPECT_TRUE(startsWith(refusal([&] { te10WallShift(walls, a, fc, 1e10, {z, {-1.0, 0.0}}); }),
                           "ridge resistance = -1 ohm"));
    EXPECT_TRUE(startsWith(refusal([&] { te10WallShift(walls, a, fc, 1e10, {{0.0, std::numeric_limits<double>::quiet_NaN()}, z}); }), "housing reactance"));
    EXPECT_TRUE(startsWith(refusal([&] { wallImpedance({.resistivity = -1e-8}, 1e10); }), "resistivity = -1e-08 ohm m"));
    EXPECT_TRUE(startsWith(refusal([&] { wallImpedance({.resistivity = copper, .roughness = -1e-6}, 1e10); }),
                           "roughness = -1e-06 m"));
    EXPECT_TRUE(startsWith(refusal([&] { skinDepth(copper, 0.0); }), "frequency = 0 Hz"));
    EXPECT_EQ(refusal([&] { te10WallShift(walls, a, fc, 1e10, {z, z}); }), "accepted");
}

}  // namespace
}  // namespace ridgecal::fullwave
