// Ridge gap synthesis: the gap d that gives a desired guide impedance at f,
// found by a step-halving descent from the empty guide and two linear
// corrections, the second one evaluated before it is returned. One search
// serves the three impedance kinds.
#include "design/synthesis.h"

#include <cmath>

#include "design/dispersion.h"
#include "design/search_trace.h"
#include "model/constants.h"
#include "model/cross_section.h"

namespace ridgecal {
namespace {

// Impedance (ohms) given to a candidate cross-section that is cut off at f.
constexpr float cutoffImpedance = 1e6f;
// Impedance (ohms) the search assumes for the gap before the first candidate.
constexpr float initialPreviousImpedance = 1e12f;
// The empty guide is accepted within this share of the band (0.01 % in all).
constexpr float emptyGuideShareOfTolerance = 0.01f;
// First descent step, relative to the height.
constexpr float firstStepShareOfHeight = 0.495f;
// Candidate gaps one search may try; reaching the bound returns
// synthesisTargetTooLow with d = b.
constexpr int maxCandidateGaps = 200;

// Impedance (ohms) of the guide without a ridge at the free-space wavelength
// wl (inches); r is the dispersion factor sqrt(1 - (wl/2a)^2).
float emptyGuideImpedance(ImpedanceKind kind, float a, float b, float wl) {
    float r = wl / (2.0f * a);
    r = std::sqrt(1.0f - r * r);
    switch (kind) {
        case ImpedanceKind::voltageCurrent: return b * pi * eta / (2.0f * a * r);
        case ImpedanceKind::powerVoltage: return 2.0f * b * eta / (a * r);
        case ImpedanceKind::powerCurrent: break;
    }
    return pi * pi * b * eta / (8.0f * a * r);
}

// Impedance (ohms) of `kind` at f for the candidate gap d: cutoff, then peak
// power, then the impedances that read it; cutoffImpedance when cut off at f.
float candidateImpedance(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b,
                         float d, float f, int m, float s, detail::SearchTrace* trace) {
    if (trace != nullptr) ++trace->evaluations;
    const Evaluated e = evaluateCrossSection({a, b, d, s, m});
    if (!(e.fc10 < f)) return cutoffImpedance;
    wrdpow = e.wrdpow;
    wrdzo1 = e.wrdzo1;
    return impedanceAtFrequency(infiniteFrequencyImpedance(wrdzo1, kind), e.fc10, f);
}

// The corrected gap when its impedance is within the band of zd, else the
// one of the evaluated gap (impedance zEvaluated, within the band) and the
// corrected gap whose impedance is nearer zd. The records keep describing the
// evaluated gap, as they did before the corrected gap was checked.
float betterGap(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b,
                float evaluated, float zEvaluated, float corrected, float f, int m, float s,
                float zd, detail::SearchTrace* trace) {
    if (trace != nullptr) trace->tried.push_back(corrected);
    Wrdzo1 checkedZo1 = wrdzo1;
    Wrdpow checkedPow = wrdpow;
    const float z = candidateImpedance(kind, checkedZo1, checkedPow, a, b, corrected, f, m, s, trace);
    if (withinSynthesisBand(z, zd)) return corrected;
    return std::fabs(z - zd) < std::fabs(zEvaluated - zd) ? corrected : evaluated;
}

}  // namespace

void detail::synthesizeGap(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b,
                           float& d, float f, int& isyn, int m, float s, float zd,
                           SearchTrace* trace) {
    isyn = synthesisFound;
    int i = 0;
    float zold = initialPreviousImpedance;
    const float tp = synthesisToleranceShare * zd;
    float dd = firstStepShareOfHeight * b;
    d = b;
    const float wl = c / f;

    // No positive gap gives an impedance at or below zero.
    if (!(zd > 0.0f)) {
        isyn = synthesisTargetTooLow;
        return;
    }

    float z = 0.0f;
    // At or below the empty guide's cutoff the search starts from the cut-off
    // impedance and goes straight to its acceptance test.
    bool testBeforeStepping = wl >= 2.0f * a;
    if (testBeforeStepping) {
        z = cutoffImpedance;
    } else {
        z = emptyGuideImpedance(kind, a, b, wl);
        if (zd > z) {
            isyn = synthesisNeedsGapAboveHeight;
            return;
        }
        if (std::fabs(z - zd) < emptyGuideShareOfTolerance * tp) return;
    }

    int candidates = 0;
    bool afterCorrection = false;
    for (;;) {
        bool correctedGapFailed = false;
        if (!testBeforeStepping) {
            // Descent: lower the gap by the current step and evaluate it.
            if (candidates == maxCandidateGaps) {
                d = b;
                isyn = synthesisTargetTooLow;
                return;
            }
            ++candidates;
            const bool correctedGap = afterCorrection;
            afterCorrection = false;
            zold = z;
            d = d - dd;
            if (trace != nullptr) trace->tried.push_back(d);
            if (!(d > 0.0f)) {
                // A gap at or below zero has no cross-section: it counts as an
                // overshoot, so the search backs off and halves its step.
                if (correctedGap) dd = std::fabs(dd);
                d = d + dd;
                dd = dd / 2.0f;
                z = zold;
                continue;
            }
            z = candidateImpedance(kind, wrdzo1, wrdpow, a, b, d, f, m, s, trace);
            correctedGapFailed = correctedGap;
        }
        testBeforeStepping = false;

        if (withinSynthesisBand(z, zd)) {
            // Linear correction through the last two gaps.
            ++i;
            const float evaluated = d;
            dd = (zd - z) * dd / (zold - z);
            d = d + dd;
            if (i == 2) {
                // The evaluated gap already meets the band; keep it when the
                // correction gives no usable gap or takes the impedance out
                // of the band.
                if (!(d > 0.0f) || !std::isfinite(d)) {
                    d = evaluated;
                    return;
                }
                d = betterGap(kind, wrdzo1, wrdpow, a, b, evaluated, z, d, f, m, s, zd, trace);
                return;
            }
            // The descent's subtraction brings d back to the corrected gap.
            d = d + dd;
            afterCorrection = true;
            continue;
        }
        // A corrected gap outside the band: the search goes on from it with the
        // correction's size as its step. A correction that lowered the gap is
        // negative, and the descent must still lower the gap while the
        // impedance is too high and raise it back after an overshoot.
        if (correctedGapFailed) dd = std::fabs(dd);
        // Still above the target: keep lowering the gap by the same step.
        if (z > zd) continue;
        // Overshoot (an impedance that is not a number lands here too): back
        // to the previous gap with half the step.
        d = d + dd;
        dd = dd / 2.0f;
        z = zold;
    }
}

void synthesizeGap(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d,
                   float f, int& isyn, int m, float s, float zd) {
    detail::synthesizeGap(kind, wrdzo1, wrdpow, a, b, d, f, isyn, m, s, zd, nullptr);
}

void wrdpiab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zpid) {
    synthesizeGap(ImpedanceKind::powerCurrent, wrdzo1, wrdpow, a, b, d, f, isyn, m, s, zpid);
}

void wrdviab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zvid) {
    synthesizeGap(ImpedanceKind::voltageCurrent, wrdzo1, wrdpow, a, b, d, f, isyn, m, s, zvid);
}

void wrdpvab(Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d, float f, int& isyn, int m,
             float s, float zpvd) {
    synthesizeGap(ImpedanceKind::powerVoltage, wrdzo1, wrdpow, a, b, d, f, isyn, m, s, zpvd);
}

}  // namespace ridgecal
