// Ridge-gap synthesis and impedance sensitivity in SI units, over the design
// procedures of the model.
#include "ridgecal/design.h"

#include <cmath>
#include <limits>
#include <optional>

#include "api/boundary.h"
#include "api/full_wave_design.h"
#include "design/sensitivity.h"
#include "design/synthesis.h"
#include "model/cutoff_search.h"
#include "model/design_record.h"

namespace ridgecal {
namespace {

// The synthesis's inputs as the model takes them; throws InvalidInput for any it cannot take.
struct SynthesisInputs {
    Dimensions g;
    ImpedanceKind kind;
    float zd = 0.0f;
    bool infinite = false;
    float f = 0.0f;
};

SynthesisInputs synthesisInputs(const Guide& guide, ImpedanceDefinition definition, double impedance,
                                double frequency, double breakdownField) {
    SynthesisInputs in;
    in.g = boundary::toModel(guide, true);
    in.kind = boundary::toModel(definition);
    boundary::requirePositive("impedance", impedance, "ohm");
    in.zd = static_cast<float>(impedance);
    if (!std::isfinite(in.zd)) {
        throw InvalidInput("impedance", impedance, "ohm",
                           "outside the range the model can compute with");
    }
    // +∞ asks for the impedance at infinite frequency, as the design chart uses it.
    in.infinite = frequency == std::numeric_limits<double>::infinity();
    in.f = in.infinite ? std::numeric_limits<float>::infinity() : boundary::toGigahertz(frequency);
    (void)boundary::powerScale(breakdownField);
    return in;
}

}  // namespace

void validateSynthesis(const Guide& guide, ImpedanceDefinition definition, double impedance, double frequency,
                       double breakdownField, Model model, const FullWaveOptions& options) {
    (void)synthesisInputs(guide, definition, impedance, frequency, breakdownField);
    if (model == Model::fullWave) detail::requireSynthesisSolvable(guide, options);
}

GapSynthesis synthesizeRidgeGap(const Guide& guide, ImpedanceDefinition definition,
                                double impedance, double frequency, double breakdownField, Model model,
                                const FullWaveOptions& options) {
    const SynthesisInputs in = synthesisInputs(guide, definition, impedance, frequency, breakdownField);
    const Dimensions g = in.g;
    const ImpedanceKind kind = in.kind;
    const float zd = in.zd;
    const bool infinite = in.infinite;
    const float f = in.f;
    if (model == Model::fullWave) {
        return detail::fullWaveSynthesis(guide, definition, impedance, frequency, breakdownField, options);
    }

    GapSynthesis result;
    result.guide = guide;
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    float d = g.b;
    int isyn = synthesisFound;
    synthesizeGap(kind, wrdzo1, wrdpow, g.a, g.b, d, f, isyn, g.m, g.s, zd);
    if (isyn == synthesisNeedsGapAboveHeight) {
        result.status = SynthesisStatus::aboveReach;
        return result;
    }
    if (isyn != synthesisFound) {
        result.status = SynthesisStatus::belowReach;
        return result;
    }
    // The gap found, exactly as the model's float; a gap that rounds to the
    // height is given as the height itself, the rectangular guide.
    Guide found = guide;
    found.ridgeGap = d == g.b ? guide.height : boundary::metres(d);
    const CrossSection section = analyze(found, breakdownField);
    const std::optional<Impedances> impedances =
        infinite ? section.impedance : atFrequency(section, Wall{}, frequency).impedance;
    // A gap so small that the model has no value for it (a gap of 1e-24
    // inches for a target of 1e-30 ohm) is no more use than none.
    if (!impedances) {
        result.status = SynthesisStatus::belowReach;
        return result;
    }
    // Found means within the search's band of the target, as this guide
    // evaluates: a gap that misses it is no more use than none.
    const auto z = static_cast<float>(impedances->of(definition));
    if (!withinSynthesisBand(z, zd)) {
        result.status = SynthesisStatus::belowReach;
        return result;
    }
    result.status = SynthesisStatus::found;
    result.guide = found;
    result.section = section;
    result.impedance = impedances->of(definition);
    return result;
}

Sensitivity sensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency, Model model,
                        const FullWaveOptions& options) {
    Dimensions g = boundary::toModel(guide);
    const ImpedanceKind kind = boundary::toModel(definition);
    const float f = boundary::toGigahertz(frequency);
    if (model == Model::fullWave) return detail::fullWaveSensitivity(guide, definition, frequency, options);

    Sensitivity result;
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    if (detail::wrdfcSearch(g.a, g.b, by01, g.d, fc10, lc10, g.m, g.s).outcome ==
        detail::SearchOutcome::gaveUp) {
        result.status = SensitivityStatus::unknown;
        return result;
    }

    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    Wrdsa wrdsa;
    float z = 0.0f;
    int ifa = sensitivityComputed;
    impedanceSensitivity(kind, wrdzo1, wrdpow, wrdsa, g.a, g.b, g.d, f, fc10, ifa, g.m, g.s, z);
    result.te10Cutoff = boundary::hertz(fc10);
    if (ifa == sensitivityInCutoff) {
        result.status = SensitivityStatus::belowCutoff;
        return result;
    }
    if (std::isfinite(z)) result.impedance = z;
    if (ifa == sensitivityNearCutoff) {
        result.status = SensitivityStatus::nearCutoff;
        return result;
    }
    result.status = SensitivityStatus::computed;
    const auto value = [](float v) -> std::optional<double> {
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    result.width = value(wrdsa.szoa);
    result.height = value(wrdsa.szob);
    result.ridgeGap = value(wrdsa.szod);
    result.ridgeWidth = value(wrdsa.szos);
    return result;
}

void validateSensitivity(const Guide& guide, Model model, const FullWaveOptions& options) {
    (void)boundary::toModel(guide);
    if (model == Model::fullWave) detail::requireSensitivitySolvable(guide, options);
}

}  // namespace ridgecal
