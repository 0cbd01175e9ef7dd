// Evaluates one cross-section with the model the way every design procedure
// does (cutoff, peak power, impedances, dispersion), for checking their results.
#pragma once

#include <gtest/gtest.h>

#include "design/dispersion.h"
#include "design/impedance_kind.h"
#include "model/model.h"

namespace ridgecal::designtest {

struct Evaluation {
    float fc10 = 0.0f;
    float z = 0.0f;  // impedance of the kind at f, ohms
    Wrdzo1 wrdzo1;
    Wrdpow wrdpow;
};

inline Evaluation evaluate(ImpedanceKind kind, float a, float b, float d, float f, int m, float s) {
    const Evaluated x = evaluateCrossSection({a, b, d, s, m});
    Evaluation e;
    e.fc10 = x.fc10;
    e.wrdpow = x.wrdpow;
    e.wrdzo1 = x.wrdzo1;
    e.z = impedanceAtFrequency(infiniteFrequencyImpedance(e.wrdzo1, kind), e.fc10, f);
    return e;
}

// The three impedance kinds, for tests that run over all of them.
constexpr ImpedanceKind allKinds[] = {ImpedanceKind::powerCurrent, ImpedanceKind::voltageCurrent,
                                      ImpedanceKind::powerVoltage};

// A cross-section in inches, WRD-750 unless changed.
struct Guide {
    float a = 0.691f;
    float b = 0.321f;
    float d = 0.136f;
    float s = 0.173f;
    int m = 1;
};

// Records filled with values no model evaluation produces, to see whether a
// call wrote them.
inline Wrdzo1 sentinelWrdzo1() { return Wrdzo1{-11.0f, -12.0f, -13.0f}; }
inline Wrdpow sentinelWrdpow() { return Wrdpow{-21.0f, -22.0f}; }
inline Wrdsa sentinelWrdsa() { return Wrdsa{-31.0f, -32.0f, -33.0f, -34.0f}; }

// Bit-for-bit equality of two records, with both printed when they differ.
inline ::testing::AssertionResult sameRecord(const Wrdzo1& x, const Wrdzo1& y) {
    if (x.zpioo == y.zpioo && x.zpvoo == y.zpvoo && x.zvioo == y.zvioo) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "wrdzo1 {" << x.zpioo << ", " << x.zpvoo << ", "
                                         << x.zvioo << "} vs {" << y.zpioo << ", " << y.zpvoo
                                         << ", " << y.zvioo << "}";
}
inline ::testing::AssertionResult sameRecord(const Wrdpow& x, const Wrdpow& y) {
    if (x.pcpr == y.pcpr && x.ptot == y.ptot) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wrdpow {" << x.pcpr << ", " << x.ptot << "} vs {"
                                         << y.pcpr << ", " << y.ptot << "}";
}
inline ::testing::AssertionResult sameRecord(const Wrdsa& x, const Wrdsa& y) {
    if (x.szoa == y.szoa && x.szob == y.szob && x.szod == y.szod && x.szos == y.szos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "wrdsa {" << x.szoa << ", " << x.szob << ", " << x.szod
                                         << ", " << x.szos << "} vs {" << y.szoa << ", " << y.szob
                                         << ", " << y.szod << ", " << y.szos << "}";
}

}  // namespace ridgecal::designtest
