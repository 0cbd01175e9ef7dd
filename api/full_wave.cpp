// The full-wave model: cross-sections from the atlas or a direct solve, the
// validity of a frequency by the real modes, and the closed form set beside them.
#include "api/full_wave.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "api/check_compare.h"
#include "api/line.h"
#include "api/resolvable.h"
#include "api/trusted.h"
#include "fullwave/constants.h"
#include "fullwave/mode_solver.h"
#include "ridgecal/check.h"
#include "ridgecal/units.h"

namespace ridgecal {
namespace detail {
namespace {

// Empty when the mode was not found or its cutoff is not trusted, so an unconverged cutoff never
// enters a section.
std::optional<double> cutoffOf(const fullwave::Mode* mode) {
    if (mode == nullptr || !trusted(mode->cutoff)) return std::nullopt;
    return mode->cutoff.value;
}

// A figure of a direct solve, empty (with a warning) where it did not converge.
std::optional<double> knownOrWarned(const fullwave::Estimate& estimate, std::string_view what, AtlasSection& s) {
    // The caller goes on after a warning, so one figure that did not converge leaves the section's
    // other figures in place.
    if (trusted(estimate)) return estimate.value;
    s.warnings.push_back(notConvergedWarning(what, estimate));
    return std::nullopt;
}

// A direct solve's figures in the atlas's form: the peak power at the
// breakdown field (V/m) at the centre of the gap, as the atlas scales it.
AtlasSection solvedSection(const Guide& guide, double breakdownField, AtlasStatus status,
                           const FullWaveOptions& options) {
    fullwave::Settings settings;
    // Only the progress callback comes from the options. Every other solver setting keeps its
    // default.
    settings.progress = options.progress;
    const fullwave::Solution solution = fullwave::solve(guide, settings);
    AtlasSection s;
    s.status = status;
    const fullwave::Mode* te10 = lowestOf(solution, fullwave::ModeType::te10);
    s.te10Cutoff = cutoffOf(te10);
    // The value is discarded: the call only adds the warning, since cutoffOf already left
    // te10Cutoff empty. Only TE10's cutoff is warned about; an unconverged TE20, TE01 or TE11
    // cutoff is simply left empty.
    if (te10 != nullptr) (void)knownOrWarned(te10->cutoff, "TE10 cutoff", s);
    s.te20Cutoff = cutoffOf(lowestOf(solution, fullwave::ModeType::te20));
    s.te01Cutoff = cutoffOf(lowestOf(solution, fullwave::ModeType::te01));
    s.te11Cutoff = cutoffOf(lowestOf(solution, fullwave::ModeType::te11));
    // The real second mode as the atlas has it: the lowest mode but TE10.
    if (te10 != nullptr && solution.modes.size() >= 2) s.secondCutoff = secondOf(solution, *te10).cutoff.value;
    // The mode type is set from the three typed cutoffs, independently of secondCutoff above.
    s.secondMode = secondModeType(s);
    const fullwave::Te10Impedances& z = solution.te10;
    const std::optional<double> zpi = knownOrWarned(z.powerCurrentRidgeWall, "Z(P,I)", s);
    const std::optional<double> zvi = knownOrWarned(z.voltageCurrentRidgeWall, "Z(V,I)", s);
    const std::optional<double> zpv = knownOrWarned(z.powerVoltage, "Z(P,V)", s);
    // The impedances are kept only when all three converged. One failure leaves them all empty,
    // with a warning for each that failed.
    if (zpi && zvi && zpv) s.impedance = Impedances{*zpi, *zvi, *zpv};
    if (z.voltageCurrentFlatWall) s.voltageCurrentFlatWall = knownOrWarned(*z.voltageCurrentFlatWall, "Z(V,I) (flat wall current)", s);
    if (z.powerCurrentFlatWall) s.powerCurrentFlatWall = knownOrWarned(*z.powerCurrentFlatWall, "Z(P,I) (flat wall current)", s);
    // The peak power grows with the square of field times width. For 3e6 V/m and 0.02 m,
    // fieldWidth is 6e4 V, and the per-field figure is multiplied by 3.6e9 V².
    const double fieldWidth = breakdownField * guide.width;  // V
    if (const std::optional<double> perField = knownOrWarned(solution.te10Power.peakPowerPerField, "peak power", s))
        s.peakPower = *perField * fieldWidth * fieldWidth;  // W
    s.ridgePowerShare = knownOrWarned(solution.te10Power.ridgeShare, "power under the ridge", s);
    if (std::optional<std::string> slot = slotModeWarning(solution)) s.warnings.push_back(std::move(*slot));
    return s;
}

// A cutoff frequency of the full wave with its free-space wavelength.
Cutoff fullWaveCutoff(const std::optional<double>& frequency, CutoffStatus found) {
    // Without a frequency, the cutoff is notAmongModes and has no frequency or wavelength. With
    // one, 10 GHz gives a wavelength of about 0.03 m.
    Cutoff c;
    c.status = frequency ? found : CutoffStatus::notAmongModes;
    if (frequency) {
        c.frequency = *frequency;
        c.wavelength = fullwave::speedOfLight / *frequency;
    }
    return c;
}

// Any type other than TE20, TE01 or TE11 gives notKnown.
Validity multimodeAbove(ModeType type) {
    switch (type) {
        case ModeType::te20: return Validity::multimodeTe20;
        case ModeType::te01: return Validity::multimodeTe01;
        case ModeType::te11: return Validity::multimodeTe11;
        default: break;
    }
    return Validity::notKnown;
}

// Any type other than TE20, TE01 or TE11 gives notKnown.
Validity bandEndsAt(ModeType type) {
    switch (type) {
        case ModeType::te20: return Validity::bandEndsTe20;
        case ModeType::te01: return Validity::bandEndsTe01;
        case ModeType::te11: return Validity::bandEndsTe11;
        default: break;
    }
    return Validity::notKnown;
}

// The validity a section has whatever the frequency, when its full wave is
// not known; empty when it is.
std::optional<Validity> unknownValidity(const CrossSection& section) {
    switch (section.fullWaveSource) {
        case FullWaveSource::outsideAtlas: return Validity::outsideAtlas;
        case FullWaveSource::notSolved: return Validity::notSolved;
        case FullWaveSource::atlas:
        case FullWaveSource::directSolve: break;
    }
    // An atlas or direct-solve source without a section or a TE10 cutoff is notKnown. So when this
    // returns empty, fullWave and its te10Cutoff are both set, and both validity overloads rely on
    // that.
    if (!section.fullWave || !section.fullWave->te10Cutoff) return Validity::notKnown;
    return std::nullopt;
}

// Whether the closed form's value is off from the full wave's by more than threshold percent.
bool off(const std::optional<double>& closedForm, const std::optional<double>& fullWave, double threshold) {
    // False when either side is missing or the full wave's value is zero. Closed form 50 against
    // full wave 48.309 is 3.50 % off, which exceeds a threshold of 3.
    if (!closedForm || !fullWave || !(*fullWave != 0.0)) return false;
    return std::fabs((*closedForm - *fullWave) / *fullWave) * 100.0 > threshold;
}

// Picks one impedance through a pointer to member. Empty when the section has no impedances.
std::optional<double> member(const std::optional<Impedances>& z, double Impedances::*which) {
    if (!z) return std::nullopt;
    return (*z).*which;
}

}  // namespace

// The lowest present cutoff among TE20, TE01 and TE11. On equal cutoffs the earlier one in that
// order stays, because of the strict <. Empty when none is known.
std::optional<ModeType> secondModeType(const AtlasSection& s) {
    std::optional<ModeType> type;
    std::optional<double> lowest;
    for (const auto& [cutoff, candidate] : {std::pair{s.te20Cutoff, ModeType::te20},
                                            std::pair{s.te01Cutoff, ModeType::te01},
                                            std::pair{s.te11Cutoff, ModeType::te11}}) {
        if (cutoff && (!lowest || *cutoff < *lowest)) {
            type = candidate;
            lowest = cutoff;
        }
    }
    return type;
}

FullWaveFigures fullWaveFigures(const Guide& guide, double breakdownField, const FullWaveOptions& options) {
    const AtlasSection looked = atlasLookup(guide, breakdownField);
    // A section inside the atlas is shared as a copy of the lookup's result.
    if (looked.status == AtlasStatus::inside) {
        return {FullWaveSource::atlas, std::make_shared<const AtlasSection>(looked)};
    }
    const FullWaveSource none =
        looked.status == AtlasStatus::outside ? FullWaveSource::outsideAtlas : FullWaveSource::notSolved;
    // Outside the atlas, or not solved there, nothing is solved unless the options ask for it. The
    // source then records why the figures are missing.
    if (!options.solveOutsideAtlas) return {none, nullptr};
    // The default settings are checked here, while the solve itself takes progress from the
    // options.
    requireResolvable(guide, fullwave::Settings{});
    return {FullWaveSource::directSolve,
            std::make_shared<const AtlasSection>(solvedSection(guide, breakdownField, looked.status, options))};
}

CrossSection fullWaveSection(const Guide& guide, double breakdownField, const FullWaveOptions& options) {
    CrossSection x;
    x.guide = guide;
    x.breakdownField = breakdownField;
    x.source = Model::fullWave;
    const FullWaveFigures figures = fullWaveFigures(guide, breakdownField, options);
    x.fullWaveSource = figures.source;
    x.fullWave = figures.section;
    if (!figures.section) {
        // Without full-wave figures the section has only cutoff statuses, and no frequencies,
        // impedances or power.
        x.te10.status = x.te20.status = x.second.status = CutoffStatus::notInAtlas;
        return x;
    }
    const AtlasSection& s = *figures.section;
    const CutoffStatus found =
        figures.source == FullWaveSource::atlas ? CutoffStatus::interpolated : CutoffStatus::solved;
    x.te10 = fullWaveCutoff(s.te10Cutoff, found);
    x.te20 = fullWaveCutoff(s.te20Cutoff, found);
    x.second = fullWaveCutoff(s.secondCutoff, found);
    if (s.secondMode) x.secondMode = *s.secondMode;
    // Without a TE10 cutoff the cutoffs are kept but impedance, peak power and power share are
    // left out.
    if (!x.te10.frequency) return x;
    x.impedance = s.impedance;
    x.peakPower = s.peakPower;
    x.ridgePowerShare = s.ridgePowerShare;
    return x;
}

ClosedFormOff closedFormOff(const CrossSection& x) {
    ClosedFormOff result;
    // Flags are set only for a closed-form section that has full-wave figures beside it. Otherwise
    // every flag keeps its default.
    if (x.source != Model::closedForm || !x.fullWave) return result;
    const AtlasSection& s = *x.fullWave;
    result.te10Cutoff = off(x.te10.frequency, s.te10Cutoff, checkDefaults::cutoffThreshold);
    result.te20Cutoff = off(x.te20.frequency, s.te20Cutoff, checkDefaults::te20Threshold);
    const double limit = checkDefaults::impedanceThreshold;
    result.powerVoltage = off(member(x.impedance, &Impedances::powerVoltage),
                              member(s.impedance, &Impedances::powerVoltage), limit);
    result.voltageCurrent = off(member(x.impedance, &Impedances::voltageCurrent),
                                member(s.impedance, &Impedances::voltageCurrent), limit);
    result.powerCurrent = off(member(x.impedance, &Impedances::powerCurrent),
                              member(s.impedance, &Impedances::powerCurrent), limit);
    return result;
}

// The full wave's figures at one frequency, scaled from the section's infinite-frequency figures.
// Loss and the cp result are taken from the closed form's point at the same frequency.
FrequencyPoint fullWaveAtFrequency(const CrossSection& section, const FrequencyPoint& closedForm, double frequency) {
    FrequencyPoint p;
    p.frequency = frequency;
    p.freeSpaceWavelength = fullwave::speedOfLight / frequency;
    p.validity = validity(section, frequency);
    if (!section.te10.frequency) {
        p.band = Band::unknown;
        return p;
    }
    const double fc = *section.te10.frequency;
    const double x = fc / frequency;
    const auto setLine = [&](double conductorAlpha) {
        const LineParameters line = lineParameters(fc, section.impedance, frequency, conductorAlpha);
        p.gamma = line.gamma;
        p.z0 = line.impedances;
    };
    // Also true at exactly the cutoff, where x is 1. The line is set with no conductor loss, and
    // cp is marked below cutoff only if the closed form's cp was requested.
    if (!(x < 1.0)) {
        p.band = Band::belowCutoff;
        if (closedForm.cp.status != CpStatus::notRequested) p.cp.status = CpStatus::belowCutoff;
        setLine(0.0);
        return p;
    }
    // Without a second cutoff the band is only known to propagate, not whether it is single-mode.
    if (!section.second.frequency) {
        p.band = Band::propagating;
    } else {
        p.band = frequency < *section.second.frequency ? Band::singleMode : Band::multimode;
    }
    // A TE mode: λg = λ / √(1 − (fc/f)²); Z(f) = Z∞·λg/λ; P(f) = P∞·λ/λg at the same gap field.
    const double dispersion = std::sqrt(1.0 - x * x);
    p.guideWavelength = p.freeSpaceWavelength / dispersion;
    if (section.impedance) {
        const Impedances& z = *section.impedance;
        p.impedance = Impedances{z.powerCurrent / dispersion, z.voltageCurrent / dispersion,
                                 z.powerVoltage / dispersion};
    }
    if (section.peakPower) p.peakPower = *section.peakPower * dispersion;
    p.loss = closedForm.loss;
    p.cp = closedForm.cp;
    // The closed form's dB/m is turned into nepers per metre for the line. With no loss the line
    // is lossless.
    setLine(p.loss ? *p.loss / units::decibelsPerNeper : 0.0);
    return p;
}

}  // namespace detail

// The frequency-independent validity: the mode that ends the single-mode band. notKnown when the
// second mode's type is not known.
Validity validity(const CrossSection& section) {
    if (const std::optional<Validity> unknown = detail::unknownValidity(section)) return *unknown;
    const AtlasSection& s = *section.fullWave;
    if (!s.secondMode) return Validity::notKnown;
    return detail::bandEndsAt(*s.secondMode);
}

Validity validity(const CrossSection& section, double frequency) {
    if (const std::optional<Validity> unknown = detail::unknownValidity(section)) return *unknown;
    const AtlasSection& s = *section.fullWave;
    // Below TE10's cutoff first: where a mode lies below TE10, TE10 is still cut off there.
    if (frequency <= *s.te10Cutoff) return Validity::belowCutoff;
    // A frequency at the second cutoff already counts as multimode. With no second cutoff or type,
    // anything above TE10's cutoff is single-mode.
    if (s.secondCutoff && s.secondMode && frequency >= *s.secondCutoff) return detail::multimodeAbove(*s.secondMode);
    return Validity::singleMode;
}

// Warns first about a second mode that is not TE20, then about each figure that is off. It uses
// the same thresholds as closedFormOff, so the warnings and the flags agree.
std::vector<std::string> closedFormWarnings(const CrossSection& x) {
    std::vector<std::string> warnings;
    if (x.source != Model::closedForm || !x.fullWave) return warnings;
    const AtlasSection& s = *x.fullWave;
    if (s.secondMode && *s.secondMode != ModeType::te20 && s.secondCutoff) {
        std::string text = "the second mode is " + std::string(label(*s.secondMode)) + " at " +
                           detail::gigahertz(*s.secondCutoff) + " by the full wave, not TE20";
        if (x.te20.frequency) text += " (closed form " + detail::gigahertz(*x.te20.frequency) + ")";
        if (s.te10Cutoff) {
            text += ": the single-mode band is " + detail::gigahertz(*s.te10Cutoff) + " to " +
                    detail::gigahertz(*s.secondCutoff);
        }
        warnings.push_back(text);
    }
    const auto warnIf = [&](std::string_view what, const std::optional<double>& closed,
                            const std::optional<double>& full, double threshold, bool frequency) {
        if (!detail::off(closed, full, threshold)) return;
        // off has already returned true, so the full wave's value is present here. It is wrapped
        // in an Estimate with 0.0 as its second field.
        const Comparison c = detail::compare(closed, fullwave::Estimate{*full, 0.0}, threshold, "");
        // Cutoffs are written in GHz, impedances in ohms.
        warnings.push_back(detail::differenceWarning(what, c, frequency ? detail::gigahertz : detail::ohms));
    };
    warnIf("TE10 cutoff", x.te10.frequency, s.te10Cutoff, checkDefaults::cutoffThreshold, true);
    warnIf("TE20 cutoff", x.te20.frequency, s.te20Cutoff, checkDefaults::te20Threshold, true);
    const double limit = checkDefaults::impedanceThreshold;
    warnIf("Z(P,V)", detail::member(x.impedance, &Impedances::powerVoltage), detail::member(s.impedance, &Impedances::powerVoltage),
           limit, false);
    warnIf("Z(V,I)", detail::member(x.impedance, &Impedances::voltageCurrent),
           detail::member(s.impedance, &Impedances::voltageCurrent), limit, false);
    warnIf("Z(P,I)", detail::member(x.impedance, &Impedances::powerCurrent), detail::member(s.impedance, &Impedances::powerCurrent),
           limit, false);
    return warnings;
}

}  // namespace ridgecal
