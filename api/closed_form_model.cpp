// The closed-form model behind the API: the transverse-resonance routines of
// model/ and design/ in single precision, their figures carried to SI, and
// the full wave's figures from the atlas set beside them (never a solve).
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include "api/boundary.h"
#include "api/compared_figures.h"
#include "api/full_wave_figures.h"
#include "api/full_wave_loss.h"
#include "api/line.h"
#include "api/model_state.h"
#include "api/models.h"
#include "design/sensitivity.h"
#include "design/synthesis.h"
#include "design/wrdcp.h"
#include "model/cross_section.h"
#include "model/cutoff_search.h"
#include "model/design_record.h"
#include "model/wrdfa.h"
#include "model/wrdlos.h"

namespace ridgecal::detail {
namespace {

using boundary::hertz;
using boundary::metres;

bool allFinite(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

CutoffStatus cutoffStatus(SearchOutcome outcome) {
    switch (outcome) {
        case SearchOutcome::converged:
        case SearchOutcome::bracketed: return CutoffStatus::found;
        case SearchOutcome::closedForm: return CutoffStatus::closedForm;
        case SearchOutcome::gaveUp: break;
    }
    return CutoffStatus::searchFailed;
}

// A cutoff from the model's frequency (GHz) and wavelength (inches).
Cutoff cutoff(SearchOutcome outcome, float gigahertz, float inches) {
    Cutoff result;
    result.status = cutoffStatus(outcome);
    if (result.status != CutoffStatus::searchFailed && allFinite({gigahertz, inches})) {
        result.frequency = hertz(gigahertz);
        result.wavelength = metres(inches);
    }
    return result;
}

CpPoint cpPoint(const ModelState& st, float f, CpWall wall) {
    CpPoint point;
    if (wall == CpWall::none) return point;
    const int icp = wall == CpWall::ridged ? 1 : 0;
    float x = 0.0f;
    switch (wrdcpSearch(st.a, st.b, st.d, f, icp, st.lc10, st.m, st.s, x)) {
        case CpOutcome::found:
            point.status = CpStatus::found;
            point.position = metres(x);
            break;
        case CpOutcome::noPoint: point.status = CpStatus::noPoint; break;
        case CpOutcome::undefined: point.status = CpStatus::undefined; break;
        case CpOutcome::gaveUp: point.status = CpStatus::searchFailed; break;
    }
    return point;
}

// The closed form's cross-section, without the full wave beside it.
CrossSection modelSection(const Guide& guide, double breakdownField) {
    const Dimensions g = boundary::toModel(guide);
    CrossSection x;
    x.guide = guide;
    x.breakdownField = breakdownField;
    auto state = std::make_shared<ModelState>();
    ModelState& st = *state;
    st.guide = guide;
    st.breakdownField = breakdownField;
    st.powerScale = boundary::powerScale(breakdownField);
    st.a = g.a;
    st.b = g.b;
    st.d = g.d;
    st.s = g.s;
    st.m = g.m;

    const Evaluated e = evaluateCrossSection(g);
    st.by01 = e.by01;
    st.lc10 = e.lc10;
    st.fc10 = e.fc10;
    st.zpioo = e.wrdzo1.zpioo;
    st.zvioo = e.wrdzo1.zvioo;
    st.zpvoo = e.wrdzo1.zpvoo;
    st.ptot = e.wrdpow.ptot;
    st.pcpr = e.wrdpow.pcpr;
    x.te10 = cutoff(e.te10, e.fc10, e.lc10);

    // The TE20 search uses the TE10 wavelength only for a starting estimate.
    const SearchResult te20 = wrdmodeSearch(g.a, g.b, g.d, st.fc20, e.lc10, st.lc20, g.m, g.s);
    x.te20 = cutoff(te20.outcome, st.fc20, st.lc20);
    x.second = x.te20;
    st.te10Known = x.te10.frequency.has_value();
    st.te20Known = x.te20.frequency.has_value();
    x.model = state;

    if (!x.te10.frequency) return x;
    if (std::isfinite(e.by01)) x.stepSusceptance = e.by01;
    if (allFinite({st.zpioo, st.zvioo, st.zpvoo})) {
        x.impedance = Impedances{st.zpioo, st.zvioo, st.zpvoo};
        st.impedanceKnown = true;
    }
    if (allFinite({st.ptot, st.pcpr})) {
        x.peakPower = static_cast<double>(st.ptot) * units::wattsPerKilowatt * st.powerScale;
        x.ridgePowerShare = static_cast<double>(st.pcpr) / 100.0;
        st.peakPowerKnown = true;
    }
    return x;
}

// The model's figures for the section's own guide and breakdown field: those
// it holds while they still are the ones analysed, else the guide's afresh.
std::shared_ptr<const ModelState> stateOf(const CrossSection& section) {
    const std::shared_ptr<const ModelState>& held = section.model;
    if (held && held->guide == section.guide && held->breakdownField == section.breakdownField) return held;
    return modelSection(section.guide, section.breakdownField).model;
}

CrossSection analyzeClosedForm(const Guide& guide, double breakdownField, const FullWaveOptions&) {
    CrossSection x = modelSection(guide, breakdownField);
    // The full wave beside it, from the atlas alone: never a solve.
    const FullWaveFigures figures = fullWaveFigures(guide, breakdownField, FullWaveOptions{false, {}});
    x.fullWaveSource = figures.source;
    x.fullWave = figures.section;
    if (x.fullWave) x.closedFormOff = closedFormOff(ComparedSides{x, *x.fullWave, {}, {}});
    return x;
}

// The closed form has one wall for all: the ridges' own is refused by name.
void requireOneWall(const Walls& walls) {
    if (walls.alike()) return;
    const bool metal = walls.ridges.resistivity != walls.housing.resistivity;
    throw InvalidInput(metal ? "ridgeResistivity" : "ridgeRoughness",
                       metal ? walls.ridges.resistivity : walls.ridges.roughness, metal ? "ohm·m" : "m",
                       "the closed form has one wall for all: a ridge of its own metal or finish needs the "
                       "full-wave model");
}

// The section's figures off from the full wave, with the loss at f where the
// full wave knows it (dB/m).
ClosedFormOff offAt(const CrossSection& section, const Walls& walls, double frequency,
                    const std::optional<double>& loss) {
    if (!section.fullWave) return section.closedFormOff;
    std::optional<double> fullWave;
    if (loss) {
        if (const std::optional<FullWaveLoss> l = fullWaveLoss(*section.fullWave, section.guide.width, walls, frequency))
            fullWave = l->attenuation * units::decibelsPerNeper;
    }
    if (!fullWave) return section.closedFormOff;
    ClosedFormOff off = section.closedFormOff;
    const CheckOptions defaults;
    if (compareFigure(ruleOf(ComparedFigure::loss), ComparedSides{section, *section.fullWave, loss, fullWave}, defaults)
            .exceeds)
        off.set(ComparedFigure::loss);
    return off;
}

FrequencyPoint closedFormAtFrequency(const CrossSection& section, const Walls& walls, double frequency, CpWall cp) {
    requireOneWall(walls);
    const float f = boundary::toGigahertz(frequency);
    const std::shared_ptr<const ModelState> model = stateOf(section);
    const ModelState& st = *model;
    const boundary::ModelWall w = boundary::toModel(walls.housing);

    FrequencyPoint p;
    p.frequency = frequency;
    p.validity = validityAt(section, frequency);
    p.closedFormOff = section.closedFormOff;
    const Wrdzo1 wrdzo1{st.zpioo, st.zpvoo, st.zvioo};
    const Wrdpow wrdpow{st.pcpr, st.ptot};
    int ifa = 0;
    float pf = 0.0f, wg = 0.0f, wl = 0.0f, zpi = 0.0f, zpv = 0.0f, zvi = 0.0f;
    wrdfa(wrdzo1, wrdpow, f, ifa, st.lc10, pf, wg, wl, zpi, zpv, zvi);
    p.freeSpaceWavelength = metres(wl);
    if (!st.te10Known) {
        p.band = Band::unknown;
        return p;
    }
    const std::optional<Impedances> zInfinity =
        st.impedanceKnown ? std::optional<Impedances>(Impedances{st.zpioo, st.zvioo, st.zpvoo}) : std::nullopt;
    const auto setLine = [&](double conductorAlpha) {
        const LineParameters line = lineParameters(hertz(st.fc10), zInfinity, frequency, conductorAlpha);
        p.gamma = line.gamma;
        p.z0 = line.impedances;
    };
    if (ifa == 1) {
        p.band = Band::belowCutoff;
        if (cp != CpWall::none) p.cp.status = CpStatus::belowCutoff;
        setLine(0.0);
        return p;
    }
    if (!st.te20Known) {
        p.band = Band::propagating;
    } else {
        p.band = f < st.fc20 ? Band::singleMode : Band::multimode;
    }

    if (std::isfinite(wg)) p.guideWavelength = metres(wg);
    if (st.impedanceKnown && allFinite({zpi, zvi, zpv})) p.impedance = Impedances{zpi, zvi, zpv};
    if (st.peakPowerKnown && std::isfinite(pf)) {
        p.peakPower = static_cast<double>(pf) * units::wattsPerKilowatt * st.powerScale;
    }
    Wrdlss wrdlss;
    wrdlos(wrdlss, st.a, st.b, st.by01, st.d, f, st.lc10, w.res, st.s, w.sr);
    if (std::isfinite(wrdlss.ac)) p.loss = static_cast<double>(wrdlss.ac) / units::metresPerFoot;
    p.cp = cpPoint(st, f, cp);
    setLine(p.loss ? *p.loss / units::decibelsPerNeper : 0.0);
    p.closedFormOff = offAt(section, walls, frequency, p.loss);
    return p;
}

GapSynthesis synthesizeClosedForm(const Guide& guide, ImpedanceDefinition definition, double impedance,
                                  double frequency, double breakdownField, const FullWaveOptions&) {
    const Dimensions g = boundary::toModel(guide, true);
    const ImpedanceKind kind = boundary::toModel(definition);
    const float zd = static_cast<float>(impedance);
    if (!std::isfinite(zd)) {
        throw InvalidInput("impedance", impedance, "ohm", "outside the range the model can compute with");
    }
    // +∞ asks for the impedance at infinite frequency, as the design chart uses it.
    const bool infinite = frequency == std::numeric_limits<double>::infinity();
    const float f = infinite ? std::numeric_limits<float>::infinity() : boundary::toGigahertz(frequency);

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
    found.ridgeGap = d == g.b ? guide.height : metres(d);
    const CrossSection section = analyzeClosedForm(found, breakdownField, {});
    const std::optional<Impedances> impedances =
        infinite ? section.impedance : closedFormAtFrequency(section, Walls{}, frequency, CpWall::none).impedance;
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

Sensitivity closedFormSensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency,
                                  const FullWaveOptions&) {
    Dimensions g = boundary::toModel(guide);
    const ImpedanceKind kind = boundary::toModel(definition);
    const float f = boundary::toGigahertz(frequency);
    Sensitivity result;
    float by01 = 0.0f;
    float fc10 = 0.0f;
    float lc10 = 0.0f;
    if (wrdfcSearch(g.a, g.b, by01, g.d, fc10, lc10, g.m, g.s).outcome == SearchOutcome::gaveUp) {
        result.status = SensitivityStatus::unknown;
        return result;
    }

    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
    Wrdsa wrdsa;
    float z = 0.0f;
    int ifa = sensitivityComputed;
    impedanceSensitivity(kind, wrdzo1, wrdpow, wrdsa, g.a, g.b, g.d, f, fc10, ifa, g.m, g.s, z);
    result.te10Cutoff = hertz(fc10);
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

}  // namespace

const ModelOperations closedFormModel{analyzeClosedForm, closedFormAtFrequency, synthesizeClosedForm,
                                      closedFormSensitivity};

}  // namespace ridgecal::detail
