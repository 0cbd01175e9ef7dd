/*
 * Checks one band design row by solving its guide directly and setting the direct figures beside
 * the atlas's. checkedFigures runs the full-wave check and takes from it the TE10 cutoff, the real
 * band's second cutoff and mode, the three impedances and the peak power rescaled to the requested
 * field. verified gets the figures from the given DirectSolve when there is one and from
 * checkedFigures otherwise, finds the largest relative difference, then picks one status in a
 * fixed order: margins lost first, then the impedance off its target, then any figure off the
 * atlas, else verified.
 */
#include "api/band_verify.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "api/band_problem.h"
#include "ridgecal/check.h"
#include "ridgecal/message_number.h"

namespace ridgecal::detail::band {
namespace {

// An empty result covers three cases alike: no comparison for the figure, a full wave that did not
// converge, or a value that is NaN or infinite.
std::optional<double> fullWaveOf(const Check& check, ComparedFigure figure) {
    const Comparison* c = check.comparison(figure);
    if (c == nullptr || c->status == ComparisonStatus::fullwaveNotConverged || !std::isfinite(c->fullwave))
        return std::nullopt;
    return c->fullwave;
}

// The impedance of the request's definition at its frequency, a TE mode's
// Z∞ / √(1 − (fc10/f)²); empty at or below the cutoff.
std::optional<double> impedanceAt(const BandRequest& request, const Impedances& infinite, double te10) {
    const double z = infinite.of(request.definition);
    // An infinite frequency asks for Z∞ itself, with no cutoff factor.
    if (request.frequency == std::numeric_limits<double>::infinity()) return z;
    const double x = te10 / request.frequency;
    // Written as !(x < 1) so a NaN ratio is refused too. For example TE10 at 10 GHz and a request
    // at 12 GHz give x = 0.833, a factor √(1 − 0.694) = 0.553, so 50 ohm becomes about 90.4 ohm.
    if (!(x < 1.0)) return std::nullopt;
    return z / std::sqrt(1.0 - x * x);
}

// A share, not a percent: a direct 105 against an atlas 100 gives 0.05.
double relative(double direct, double atlas) { return std::fabs(direct / atlas - 1.0); }

std::string percent(double share) { return messageNumber(100.0 * share) + " %"; }

BandVerification notSolved(BandVerification v, std::string reason) {
    v.status = VerificationStatus::notSolved;
    v.reason = std::move(reason);
    return v;
}

}  // namespace

DirectFigures checkedFigures(const Guide& guide, double breakdownField) {
    const Check c = check(guide);
    DirectFigures f;
    f.te10Cutoff = fullWaveOf(c, ComparedFigure::te10Cutoff);
    if (c.realBand.status == BandStatus::found) {
        f.secondCutoff = c.realBand.high;
        f.secondMode = c.realBand.second;
    }
    const std::optional<double> pv = fullWaveOf(c, ComparedFigure::powerVoltage);
    const std::optional<double> vi = fullWaveOf(c, ComparedFigure::voltageCurrent);
    const std::optional<double> pi = fullWaveOf(c, ComparedFigure::powerCurrent);
    // The impedances are filled only when all three are present, stored in the order P-I, V-I,
    // P-V.
    if (pv && vi && pi) f.impedance = Impedances{*pi, *vi, *pv};
    // the check's peak power is at the default breakdown field; it goes with the field squared
    const double scale = breakdownField / defaultBreakdownField;
    // Twice the default field gives four times the check's peak power.
    if (const std::optional<double> p = fullWaveOf(c, ComparedFigure::peakPower)) f.peakPower = *p * scale * scale;
    return f;
}

BandVerification verified(const BandRequest& request, const BandDesignRow& row, const DirectSolve& solve) {
    BandVerification v;
    try {
        // Any exception from either solve becomes a row not solved, with its message; v.direct is
        // then left at its defaults.
        v.direct = solve ? solve(row.guide, request.breakdownField) : checkedFigures(row.guide, request.breakdownField);
    } catch (const std::exception& e) {
        return notSolved(v, std::string("the direct solve failed: ") + e.what());
    }
    const DirectFigures& d = v.direct;
    // A direct solve missing any one of the four figures is not solved, so every dereference below
    // is of a present value.
    if (!d.te10Cutoff || !d.secondCutoff || !d.impedance || !d.peakPower)
        return notSolved(v, "the direct solve has not every figure (TE10, the second mode, the impedances, the peak power)");
    const std::optional<double> z = impedanceAt(request, *d.impedance, *d.te10Cutoff);
    if (!z) return notSolved(v, "the direct solve's TE10 cutoff lies at or above the impedance's frequency");
    const double atlasZ = row.impedance.of(request.definition);
    const std::array<std::pair<const char*, double>, 4> differences{{
        {"TE10 cutoff", relative(*d.te10Cutoff, row.te10Cutoff)},
        {"second-mode cutoff", relative(*d.secondCutoff, row.secondCutoff)},
        {"impedance", relative(*z, atlasZ)},
        {"peak power", relative(*d.peakPower, row.peakPowerInfinite)},
    }};
    for (const auto& [figure, difference] : differences) {
        // Only a strictly larger difference replaces, so of equal differences the earlier one in
        // the list names the figure, and a NaN after the first never replaces it.
        if (v.largestDifference && !(difference > *v.largestDifference)) continue;
        v.largestDifference = difference;
        v.figure = figure;
    }
    const double tolerance = request.impedanceTolerance;
    // For example a band starting at 10 GHz with marginLow 1.1 allows the direct TE10 at most 9.09
    // GHz.
    const double te10Limit = row.bandLow / request.marginLow;
    const double secondLimit = row.bandHigh / request.marginHigh;
    if (*d.te10Cutoff > te10Limit || *d.secondCutoff < secondLimit) {
        v.status = VerificationStatus::marginLost;
        v.reason = "the direct solve's TE10 at " + gigahertzWords(*d.te10Cutoff) + " and second mode at " +
                   gigahertzWords(*d.secondCutoff) + " do not hold the margins (TE10 at most " + gigahertzWords(te10Limit) +
                   ", the second mode at least " + gigahertzWords(secondLimit) + ")";
    } else if (relative(*z, row.targetImpedance) > tolerance) {
        v.status = VerificationStatus::impedanceOff;
        v.reason = "the direct solve's impedance " + messageNumber(*z) + " ohm is " +
                   percent(relative(*z, row.targetImpedance)) + " from the target " +
                   messageNumber(row.targetImpedance) + " ohm (tolerance " + percent(tolerance) + ")";
    } else if (*v.largestDifference > tolerance) {
        v.status = VerificationStatus::figureOff;
        v.reason = "the direct solve's " + v.figure + " is " + percent(*v.largestDifference) +
                   " from the atlas's (tolerance " + percent(tolerance) + ")";
    } else {
        v.status = VerificationStatus::verified;
    }
    return v;
}

}  // namespace ridgecal::detail::band
