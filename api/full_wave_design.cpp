// The design procedures by the full wave: the gap whose full-wave impedance
// is the target, and the sensitivities of the full-wave impedance.
#include "api/full_wave_design.h"

#include "api/models.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "api/resolvable.h"
#include "ridgecal/atlas.h"
#include "ridgecal/check.h"
#include "ridgecal/message_number.h"

namespace ridgecal::detail {
namespace {

// Steps of the gap search at most: each halves the bracket at worst, and
// 200 halvings of a decade of gaps pass the rounding of a double.
constexpr int mostGapSteps = 200;
// Each dimension moved by this share, up and down, for a sensitivity.
constexpr double sensitivityMove = 0.001;

// A full-wave section's impedances at f (Hz), a TE mode's: Z∞ / √(1 − (fc/f)²);
// empty at or below cutoff, or where they are not known.
std::optional<Impedances> impedanceAtFrequency(const CrossSection& x, double frequency) {
    if (!x.te10.frequency || !x.impedance || !(frequency > *x.te10.frequency)) return std::nullopt;
    const double ratio = *x.te10.frequency / frequency;
    const double dispersion = std::sqrt(1.0 - ratio * ratio);
    const Impedances& z = *x.impedance;
    return Impedances{z.powerCurrent / dispersion, z.voltageCurrent / dispersion, z.powerVoltage / dispersion};
}

// The full-wave impedance of `definition` at f (+∞: at infinite frequency);
// +∞ for a guide below cutoff at f, whose impedance is beyond any target.
double impedanceAt(const Guide& guide, ImpedanceDefinition definition, double frequency, double field,
                   const FullWaveOptions& options) {
    const CrossSection x = fullWaveModel.analyze(guide, field, options);
    const bool infinite = frequency == std::numeric_limits<double>::infinity();
    const std::optional<Impedances> z = infinite ? x.impedance : impedanceAtFrequency(x, frequency);
    if (!z) return std::numeric_limits<double>::infinity();
    return z->of(definition);
}

// The smallest gap/height the atlas holds: the search goes no lower.
double smallestGapShare() {
    const std::vector<AtlasAxis>& axes = atlasInfo().axes;
    if (axes.size() < 3) throw std::runtime_error("the atlas has no gap/height axis");
    return axes[2].first;
}

// The guide with one dimension scaled by `factor`, if the model takes it.
std::optional<Guide> moved(Guide guide, double Guide::*dimension, double factor) {
    guide.*dimension *= factor;
    try {
        validate(guide);
    } catch (const InvalidInput&) {
        return std::nullopt;
    }
    return guide;
}

const std::array<double Guide::*, 4> movedDimensions{&Guide::width, &Guide::height, &Guide::ridgeGap,
                                                     &Guide::ridgeWidth};

}  // namespace

void requireSensitivitySolvable(const Guide& guide, const FullWaveOptions& options) {
    requireSolvable(guide, options);
    const std::array<const char*, 4> names{"width", "height", "ridge gap", "ridge width"};
    for (std::size_t i = 0; i < movedDimensions.size(); ++i) {
        for (const double factor : {1.0 + sensitivityMove, 1.0 - sensitivityMove}) {
            const std::optional<Guide> g = moved(guide, movedDimensions[i], factor);
            if (!g) continue;
            try {
                requireSolvable(*g, options);
            } catch (const InvalidInput& refused) {
                // Named by the guide as given; the reason says which move it was.
                const double given = refused.field() == "ridgeGap"     ? guide.ridgeGap
                                     : refused.field() == "ridgeWidth" ? guide.ridgeWidth
                                     : refused.field() == "height"     ? guide.height
                                                                       : refused.value();
                throw InvalidInput(refused.field(), given, refused.unit(),
                                   refused.reason() + " (with the " + names[i] + (factor > 1.0 ? " up" : " down") +
                                       " by " + messageNumber(100.0 * sensitivityMove) + " % for the sensitivity)");
            }
        }
    }
}

void requireSynthesisSolvable(const Guide& guide, const FullWaveOptions& options) {
    // The ends of the search: the smallest gap needs the finest mesh.
    for (const double gap : {guide.height, smallestGapShare() * guide.height}) {
        Guide g = guide;
        g.ridgeGap = gap;
        try {
            requireSolvable(g, options);
        } catch (const InvalidInput& refused) {
            if (refused.field() != "ridgeGap") throw;
            // The gap is not an input here: the guide's height is what the search cannot span.
            throw InvalidInput("height", guide.height, "m",
                               refused.reason() + " (the search for the gap goes down to " +
                                   messageNumber(smallestGapShare()) + " of the height)");
        }
    }
}

GapSynthesis fullWaveSynthesis(const Guide& guide, ImpedanceDefinition definition, double target, double frequency,
                               double breakdownField, const FullWaveOptions& options) {
    requireSynthesisSolvable(guide, options);
    GapSynthesis result;
    result.guide = guide;
    const auto zAt = [&](double gap) {
        Guide g = guide;
        g.ridgeGap = gap;
        return impedanceAt(g, definition, frequency, breakdownField, options);
    };
    // The impedance rises with the gap: the empty guide gives the most.
    double high = guide.height;
    double zHigh = zAt(high);
    if (target > zHigh) {
        result.status = SynthesisStatus::aboveReach;
        return result;
    }
    double low = smallestGapShare() * guide.height;
    double zLow = zAt(low);
    if (target < zLow) {
        result.status = SynthesisStatus::belowReach;
        return result;
    }
    // Regula falsi on log z against log d (nearly straight), Illinois-style:
    // an end kept twice running has its weight halved, so the bracket shrinks
    // from both sides. Halving in log d while the high end is below cutoff.
    const double logTarget = std::log(target);
    double gap = high;
    double z = zHigh;
    double weightLow = 1.0;
    double weightHigh = 1.0;
    int lastMoved = 0;  // +1 the high end moved last, −1 the low end
    for (int step = 0; step < mostGapSteps; ++step) {
        if (std::fabs(z - target) <= fullWaveSynthesisTolerance * target) break;
        double t = 0.5;
        if (std::isfinite(zHigh)) {
            const double gLow = (std::log(zLow) - logTarget) * weightLow;
            const double gHigh = (std::log(zHigh) - logTarget) * weightHigh;
            if (gHigh > gLow) t = -gLow / (gHigh - gLow);
        }
        if (!(t > 0.0 && t < 1.0)) t = 0.5;
        gap = std::exp(std::log(low) + t * (std::log(high) - std::log(low)));
        if (!(gap > low && gap < high)) break;
        z = zAt(gap);
        if (z > target) {
            high = gap;
            zHigh = z;
            weightHigh = 1.0;
            if (lastMoved == 1) weightLow *= 0.5;
            lastMoved = 1;
        } else {
            low = gap;
            zLow = z;
            weightLow = 1.0;
            if (lastMoved == -1) weightHigh *= 0.5;
            lastMoved = -1;
        }
    }
    if (!(std::fabs(z - target) <= checkDefaults::tolerance * target)) {
        result.status = SynthesisStatus::belowReach;
        return result;
    }
    result.status = SynthesisStatus::found;
    result.guide.ridgeGap = gap;
    result.section = fullWaveModel.analyze(result.guide, breakdownField, options);
    result.impedance = z;
    return result;
}

Sensitivity fullWaveSensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency,
                                const FullWaveOptions& options) {
    requireSensitivitySolvable(guide, options);
    Sensitivity result;
    const CrossSection x = fullWaveModel.analyze(guide, defaultBreakdownField, options);
    if (!x.te10.frequency) {
        result.status = SensitivityStatus::unknown;
        return result;
    }
    result.te10Cutoff = x.te10.frequency;
    const std::optional<Impedances> nominal = impedanceAtFrequency(x, frequency);
    if (!nominal) {
        result.status = frequency <= *x.te10.frequency ? SensitivityStatus::belowCutoff : SensitivityStatus::unknown;
        return result;
    }
    const double z = nominal->of(definition);
    result.impedance = z;
    // (Δz / z) / (Δx / x) from the moves up and down (one-sided where a move
    // leaves the guides the model takes: a gap at the height cannot grow).
    const auto of = [&](double Guide::*dimension) -> std::optional<double> {
        const std::optional<Guide> up = moved(guide, dimension, 1.0 + sensitivityMove);
        const std::optional<Guide> down = moved(guide, dimension, 1.0 - sensitivityMove);
        const double zUp = up ? impedanceAt(*up, definition, frequency, defaultBreakdownField, options) : z;
        const double zDown = down ? impedanceAt(*down, definition, frequency, defaultBreakdownField, options) : z;
        const double span = (up ? sensitivityMove : 0.0) + (down ? sensitivityMove : 0.0);
        if (!std::isfinite(zUp) || !std::isfinite(zDown) || !(span > 0.0)) return std::nullopt;
        return (zUp - zDown) / z / span;
    };
    const std::array<std::optional<double>*, 4> targets{&result.width, &result.height, &result.ridgeGap,
                                                        &result.ridgeWidth};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        *targets[i] = of(movedDimensions[i]);
        if (!*targets[i]) {
            result.status = SensitivityStatus::nearCutoff;
            result.width = result.height = result.ridgeGap = result.ridgeWidth = std::nullopt;
            return result;
        }
    }
    result.status = SensitivityStatus::computed;
    return result;
}

}  // namespace ridgecal::detail
