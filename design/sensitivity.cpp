// Relative sensitivity of a guide impedance at f to the four dimensions: each
// dimension in turn is moved by a factor 1.001 and the model evaluated again.
// One procedure serves the three impedance kinds.
#include "design/sensitivity.h"

#include <cmath>

#include "design/dispersion.h"
#include "design/search_trace.h"
#include "model/cross_section.h"

namespace ridgecal {
namespace {

// Factor by which one dimension is moved for its sensitivity.
constexpr float perturbation = 1.001f;

// One evaluation of the cross-section: cutoff into fc10 (GHz), peak power,
// then the impedances that read it; returns the impedance of `kind` at f (ohms).
float impedanceOfCrossSection(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b,
                           float d, float f, float& fc10, int m, float s,
                           detail::SearchTrace* trace) {
    if (trace != nullptr) ++trace->evaluations;
    const Evaluated e = evaluateCrossSection({a, b, d, s, m});
    fc10 = e.fc10;
    wrdpow = e.wrdpow;
    wrdzo1 = e.wrdzo1;
    return impedanceAtFrequency(infiniteFrequencyImpedance(wrdzo1, kind), fc10, f);
}

}  // namespace

void detail::impedanceSensitivity(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa,
                                  float& a, float& b, float& d, float f, float& fc10, int& ifa,
                                  int m, float& s, float& z, SearchTrace* trace) {
    ifa = sensitivityComputed;
    if (trace != nullptr) ++trace->evaluations;
    const Evaluated e = evaluateCrossSection({a, b, d, s, m});
    fc10 = e.fc10;
    if (fc10 >= f) {
        ifa = sensitivityInCutoff;
        return;
    }
    wrdpow = e.wrdpow;
    wrdzo1 = e.wrdzo1;
    const float tp0 = infiniteFrequencyImpedance(wrdzo1, kind);
    const float tp = impedanceAtFrequency(tp0, fc10, f);
    const float tp2 = fc10;

    // Relative sensitivity to one dimension, moved to `moved` and stored back
    // afterwards; false when the moved cross-section has no impedance at f.
    auto sensitivityTo = [&](float& dimension, float moved, float& sensitivity) {
        const float tp1 = dimension;
        dimension = moved;
        const float zmoved = impedanceOfCrossSection(kind, wrdzo1, wrdpow, a, b, d, f, fc10, m, s, trace);
        const bool propagates = fc10 < f && std::isfinite(zmoved);
        if (propagates) sensitivity = ((zmoved - tp) * tp1 / tp) / (dimension - tp1);
        dimension = tp1;
        return propagates;
    };

    Wrdsa found;
    const bool computed = sensitivityTo(a, a * perturbation, found.szoa) &&
                          sensitivityTo(b, b * perturbation, found.szob) &&
                          sensitivityTo(d, d / perturbation, found.szod) &&
                          (s == a || s == 0.0f || sensitivityTo(s, s / perturbation, found.szos));

    // A moved cross-section at or below cutoff leaves the guide too close to
    // cutoff for a sensitivity: the nominal values are returned, wrdsa is kept.
    if (computed) {
        wrdsa = found;
    } else {
        ifa = sensitivityNearCutoff;
    }
    infiniteFrequencyImpedance(wrdzo1, kind) = tp0;
    z = tp;
    fc10 = tp2;
}

void impedanceSensitivity(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa,
                          float& a, float& b, float& d, float f, float& fc10, int& ifa, int m,
                          float& s, float& z) {
    detail::impedanceSensitivity(kind, wrdzo1, wrdpow, wrdsa, a, b, d, f, fc10, ifa, m, s, z,
                                 nullptr);
}

void wrdpisen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zpi) {
    impedanceSensitivity(ImpedanceKind::powerCurrent, wrdzo1, wrdpow, wrdsa, a, b, d, f, fc10, ifa,
                         m, s, zpi);
}

void wrdvisen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zvi) {
    impedanceSensitivity(ImpedanceKind::voltageCurrent, wrdzo1, wrdpow, wrdsa, a, b, d, f, fc10,
                         ifa, m, s, zvi);
}

void wrdpvsen(Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa, float& a, float& b, float& d, float f,
              float& fc10, int& ifa, int m, float& s, float& zpv) {
    impedanceSensitivity(ImpedanceKind::powerVoltage, wrdzo1, wrdpow, wrdsa, a, b, d, f, fc10,
                         ifa, m, s, zpv);
}

}  // namespace ridgecal
