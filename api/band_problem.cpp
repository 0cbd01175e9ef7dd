/*
 * Scores one shape for the band search. It reads the shape's figures once from the atlas at a
 * width of 1 m, then scales them to any width: cutoffs divide by the width and peak power
 * multiplies by its square. scored() is the entry point. It checks the figures are usable, narrows
 * the allowed widths with widthRange(), and picks a width with chosenWidth() or nearestWidth(). It
 * then ranks the design by impedance error, width conflict or the goal's objective, in that order
 * of tiers.
 */
#include "api/band_problem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "api/atlas_section.h"
#include "api/full_wave_loss.h"
#include "ridgecal/design.h"
#include "ridgecal/units.h"

namespace ridgecal::detail::band {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Two widths within this share are one: a fixed width and a fixed height
// pin the same width through b/a, up to the rounding of the ratio.
constexpr double sameWidthShare = 1e-9;

// A logarithmic axis stores the logarithm of its ratio, so coordinate 0 there is a ratio of 1.
double ratioAt(const atlas::AxisView& axis, double coordinate) {
    return axis.logarithmic ? std::exp(coordinate) : coordinate;
}

// Whether the search can score the shape: its figures, and the wall
// integrals when the loss is the objective.
bool usable(const Problem& problem, const UnitFigures& unit) {
    if (!unit.known()) return false;
    // Only the loss objective needs wall integrals, so a shape without them is still usable for
    // power or width.
    return problem.request.objective != BandObjective::loss || unit.section.wallIntegrals.has_value();
}

}  // namespace

Shape shapeAt(const atlas::AtlasView& atlas, RidgeType ridges, const Point& x) {
    // Axes 0, 1 and 2 hold b/a, s/a and d/b; x is kept as given so the search can move it.
    return {ridges, x, ratioAt(atlas.axes[0], x[0]), ratioAt(atlas.axes[1], x[1]), ratioAt(atlas.axes[2], x[2])};
}

UnitFigures unitFigures(const Problem& problem, const Shape& shape) {
    // a = 1 m: b = b/a, d = (d/b)·b, s = s/a
    const Guide unit{1.0, shape.heightWidth, shape.gapHeight * shape.heightWidth, shape.ridgeWidthWidth, shape.ridges};
    // With a = 1 m, b/a 0.5 and d/b 0.2 give b = 0.5 m and d = 0.1 m.
    return {atlasSectionOf(*problem.atlas, unit, problem.request.breakdownField)};
}

bool UnitFigures::known() const {
    // Every optional figure checked here is later dereferenced without a check, so known() must
    // hold before widthRange(), impedanceAt() or scored() read them.
    return section.status == AtlasStatus::inside && section.te10Cutoff && section.secondCutoff && section.impedance &&
           section.peakPower;
}

WidthRange widthRange(const Problem& problem, const Shape& shape, const UnitFigures& unit) {
    const BandRequest& r = problem.request;
    const BandEnvelope& e = r.envelope;
    const double te10 = *unit.section.te10Cutoff;      // Hz·m
    const double second = *unit.section.secondCutoff;  // Hz·m
    // Starts unbounded; each constraint only raises lowest or lowers highest, so conflicting
    // constraints leave lowest > highest.
    WidthRange w{0.0, infinity};
    const auto atLeast = [&w](double a) { w.lowest = std::max(w.lowest, a); };
    const auto atMost = [&w](double a) { w.highest = std::min(w.highest, a); };
    // fc10 = te10 / a at most F1 / marginLow; the second mode's second / a at
    // least F2 / marginHigh. The widest band places its band itself.
    if (problem.goal != Goal::widestBand) {
        // fc10 = te10 / a must stay at most low / marginLow. For example, te10 1.5e8 Hz·m,
        // marginLow 1.1 and low 2e9 Hz give a ≥ 0.0825 m before the guard.
        atLeast(te10 * r.marginLow * (1.0 + marginGuard) / r.low);
        atMost(second * r.marginHigh / ((1.0 + marginGuard) * r.high));
    }
    // A fixed width pins both ends to one value.
    if (e.width) {
        atLeast(*e.width);
        atMost(*e.width);
    }
    if (e.height) {  // b = (b/a)·a
        atLeast(*e.height / shape.heightWidth);
        atMost(*e.height / shape.heightWidth);
    }
    if (e.maxWidth) atMost(*e.maxWidth);
    if (e.maxHeight) atMost(*e.maxHeight / shape.heightWidth);
    if (e.minGap) atLeast(*e.minGap / (shape.gapHeight * shape.heightWidth));  // d = (d/b)·(b/a)·a
    if (e.minRidgeWidth) atLeast(*e.minRidgeWidth / shape.ridgeWidthWidth);    // s = (s/a)·a
    return w;
}

double upperEdgeWidth(const Problem& problem, const UnitFigures& unit) {
    const BandRequest& r = problem.request;
    return *unit.section.secondCutoff * r.marginHigh / ((1.0 + marginGuard) * r.high);
}

double chosenWidth(const Problem& problem, const UnitFigures& unit, const WidthRange& range) {
    if (problem.goal == Goal::widestBand) return std::clamp(upperEdgeWidth(problem, unit), range.lowest, range.highest);
    // The width objective takes the smallest width; loss and peak power take the largest.
    return problem.request.objective == BandObjective::width ? range.lowest : range.highest;
}

double impedanceAt(const Problem& problem, const UnitFigures& unit, double width) {
    const double infinite = unit.section.impedance->of(problem.request.definition);
    const double f = problem.request.frequency;
    // At infinite frequency the impedance does not depend on the width.
    if (f == infinity) return infinite;
    const double x = *unit.section.te10Cutoff / (width * f);  // fc10 / f
    // The negated test also sends NaN to +infinity. Below that, for example, Z∞ 50 ohm and x 0.6
    // give 50 / 0.8 = 62.5 ohm.
    if (!(x < 1.0)) return infinity;
    return infinite / std::sqrt(1.0 - x * x);  // a TE mode: Z∞ / √(1 − (fc/f)²)
}

AtlasSection atWidth(const UnitFigures& unit, double width) {
    AtlasSection s = unit.section;
    if (s.te10Cutoff) *s.te10Cutoff /= width;
    if (s.secondCutoff) *s.secondCutoff /= width;
    if (s.peakPower) *s.peakPower *= width * width;
    return s;
}

double peakPowerAt(const UnitFigures& unit, double width, double frequency) {
    const double x = *unit.section.te10Cutoff / (width * frequency);
    // At or below cutoff no power propagates.
    if (!(x < 1.0)) return 0.0;
    return *unit.section.peakPower * width * width * std::sqrt(1.0 - x * x);
}

std::optional<double> lossAt(const Problem& problem, const UnitFigures& unit, double width, double frequency) {
    const std::optional<FullWaveLoss> loss = fullWaveLoss(atWidth(unit, width), width, problem.request.walls, frequency);
    if (!loss) return std::nullopt;
    return loss->attenuation * units::decibelsPerNeper;
}

std::optional<double> largestLoss(const Problem& problem, const UnitFigures& unit, double width, double low,
                                  double high) {
    std::optional<double> largest;
    for (int k = 0; k < bandLossSamples; ++k) {
        // Samples are spaced geometrically: with low 1 GHz and high 4 GHz, k = 4 of 0..8 gives 2
        // GHz.
        const double f = low * std::pow(high / low, static_cast<double>(k) / (bandLossSamples - 1));
        const std::optional<double> loss = lossAt(problem, unit, width, f);
        // One failed sample empties the whole result, which objectiveValue turns into +infinity.
        if (!loss) return std::nullopt;
        largest = std::max(largest.value_or(*loss), *loss);
    }
    return largest;
}

double objectiveValue(const Problem& problem, const UnitFigures& unit, double width) {
    switch (problem.request.objective) {
        case BandObjective::loss: {
            const std::optional<double> loss =
                largestLoss(problem, unit, width, problem.request.low, problem.request.high);
            return loss ? std::log(*loss) : infinity;
        }
        case BandObjective::width: return std::log(width);
        case BandObjective::peakPower: break;
    }
    // Power is negated so more power scores lower. Zero power at F1 gives +infinity.
    return -std::log(peakPowerAt(unit, width, problem.request.low));
}

namespace {

// The width of a shape whose impedance at the request's frequency comes
// nearest the target: Z(a) falls with a toward Z∞, so the target's own
// width where it lies in the range, else the nearer end.
double nearestWidth(const Problem& problem, const UnitFigures& unit, const WidthRange& range) {
    const double target = problem.request.impedance;
    if (problem.request.frequency == infinity) return chosenWidth(problem, unit, range);
    // Z falls as a grows, so if even the widest allowed guide is at or above the target, the
    // widest comes nearest.
    if (impedanceAt(problem, unit, range.highest) >= target) return range.highest;
    if (impedanceAt(problem, unit, range.lowest) <= target) return range.lowest;
    // Z∞ / √(1 − (A/(a f))²) = target
    const double infinite = unit.section.impedance->of(problem.request.definition);
    const double s = infinite / target;
    // Z∞ / √(1 − x²) = target gives x = √(1 − s²). For example, s = 0.8 gives x = 0.6 and a = te10
    // / (0.6 f).
    return *unit.section.te10Cutoff / (problem.request.frequency * std::sqrt(1.0 - s * s));
}

}  // namespace

Candidate scored(const Problem& problem, const Shape& shape, const UnitFigures& unit) {
    // The default Score is tier 3, so an unusable shape returns unscored with NaN slack.
    Candidate c{shape, unit, 0.0, std::numeric_limits<double>::quiet_NaN(), {}};
    if (!usable(problem, unit)) return c;  // tier 3
    const WidthRange range = widthRange(problem, shape, unit);
    // Widths 0.09 and 0.1 m give slack log(0.9) ≈ −0.105; a positive slack means no width fits.
    c.slack = std::log(range.lowest / range.highest);
    // The small positive allowance lets a fixed width and a fixed height that agree only up to
    // rounding still count as fitting.
    const bool widthsAllow = c.slack <= sameWidthShare;
    const double target = problem.request.impedance;
    if (problem.goal == Goal::nearestImpedance) {
        c.width = widthsAllow ? nearestWidth(problem, unit, range) : chosenWidth(problem, unit, range);
        c.score = widthsAllow ? Score{0, std::fabs(std::log(impedanceAt(problem, unit, c.width) / target))}
                              : Score{1, c.slack};
        return c;
    }
    c.width = chosenWidth(problem, unit, range);
    const double z = impedanceAt(problem, unit, c.width);
    // The negated comparison puts NaN and infinite z in tier 2 rather than letting them pass.
    if (!(std::fabs(z / target - 1.0) <= fullWaveSynthesisTolerance)) {
        c.score = {2, std::isfinite(z) ? std::fabs(std::log(z / target)) : infinity};
    } else if (!widthsAllow) {
        c.score = {1, c.slack};
    } else if (problem.goal == Goal::widestBand) {
        // A smaller fc10 / second ratio means a wider single-mode band, so a lower value ranks
        // first.
        c.score = {0, std::log(*unit.section.te10Cutoff / *unit.section.secondCutoff)};  // fc10 / second
    } else {
        c.score = {0, objectiveValue(problem, unit, c.width)};
    }
    return c;
}

}  // namespace ridgecal::detail::band
