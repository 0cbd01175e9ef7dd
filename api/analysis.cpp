// Analysis of one cross-section in SI units: the model's cutoff, impedance and
// power routines at infinite frequency, then carried to an operating frequency.
#include "ridgecal/analysis.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "api/boundary.h"
#include "api/full_wave.h"
#include "api/line.h"
#include "api/model_state.h"
#include "design/wrdcp.h"
#include "model/cross_section.h"
#include "model/cutoff_search.h"
#include "model/design_record.h"
#include "model/wrdfa.h"
#include "model/wrdlos.h"

namespace ridgecal {
namespace {

using boundary::hertz;
using boundary::metres;

bool allFinite(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

CutoffStatus cutoffStatus(detail::SearchOutcome outcome) {
    switch (outcome) {
        case detail::SearchOutcome::converged:
        case detail::SearchOutcome::bracketed: return CutoffStatus::found;
        case detail::SearchOutcome::closedForm: return CutoffStatus::closedForm;
        case detail::SearchOutcome::gaveUp: break;
    }
    return CutoffStatus::searchFailed;
}

// A cutoff from the model's frequency (GHz) and wavelength (inches).
Cutoff cutoff(detail::SearchOutcome outcome, float gigahertz, float inches) {
    Cutoff result;
    result.status = cutoffStatus(outcome);
    if (result.status != CutoffStatus::searchFailed && allFinite({gigahertz, inches})) {
        result.frequency = hertz(gigahertz);
        result.wavelength = metres(inches);
    }
    return result;
}

CpPoint cpPoint(const detail::ModelState& st, float f, CpWall wall) {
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

CrossSection closedFormSection(const Guide& guide, double breakdownField);

// The model's figures for the section's own guide and breakdown field: those
// it holds while they still are the ones analysed, else the guide's afresh.
std::shared_ptr<const detail::ModelState> modelOf(const CrossSection& section) {
    const std::shared_ptr<const detail::ModelState>& held = section.model;
    if (held && held->guide == section.guide && held->breakdownField == section.breakdownField) return held;
    return closedFormSection(section.guide, section.breakdownField).model;
}

// The closed form's cross-section (without the full wave beside it).
CrossSection closedFormSection(const Guide& guide, double breakdownField) {
    const Dimensions g = boundary::toModel(guide);
    CrossSection x;
    x.guide = guide;
    x.breakdownField = breakdownField;
    auto state = std::make_shared<detail::ModelState>();
    detail::ModelState& st = *state;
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
    const detail::SearchResult te20 =
        detail::wrdmodeSearch(g.a, g.b, g.d, st.fc20, e.lc10, st.lc20, g.m, g.s);
    x.te20 = cutoff(te20.outcome, st.fc20, st.lc20);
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

}  // namespace

CrossSection analyze(const Guide& guide, double breakdownField, Model model, const FullWaveOptions& options) {
    if (model == Model::fullWave) {
        validate(guide);
        (void)boundary::powerScale(breakdownField);
        return detail::fullWaveSection(guide, breakdownField, options);
    }
    CrossSection x = closedFormSection(guide, breakdownField);
    x.second = x.te20;
    // The full wave beside it, from the atlas alone: never a solve.
    const detail::FullWaveFigures figures = detail::fullWaveFigures(guide, breakdownField, FullWaveOptions{false, {}});
    x.fullWaveSource = figures.source;
    x.fullWave = figures.section;
    x.closedFormOff = detail::closedFormOff(x);
    return x;
}

FrequencyPoint atFrequency(const CrossSection& section, const Wall& wall, double frequency,
                           CpWall cp) {
    if (section.source == Model::fullWave) {
        CrossSection closedForm;
        closedForm.guide = section.guide;
        closedForm.breakdownField = section.breakdownField;
        return detail::fullWaveAtFrequency(section, atFrequency(closedForm, wall, frequency, cp), frequency);
    }
    const float f = boundary::toGigahertz(frequency);
    const std::shared_ptr<const detail::ModelState> model = modelOf(section);
    const detail::ModelState& st = *model;
    const boundary::ModelWall w = boundary::toModel(wall);
    if (cp == CpWall::flat && st.m == 1) {
        throw InvalidInput("cpWall", static_cast<double>(cp), "",
                           "a double-ridge guide has no flat broad wall");
    }

    FrequencyPoint p;
    p.frequency = frequency;
    p.validity = validity(section, frequency);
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
        const detail::LineParameters line =
            detail::lineParameters(hertz(st.fc10), zInfinity, frequency, conductorAlpha);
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
    return p;
}

}  // namespace ridgecal
