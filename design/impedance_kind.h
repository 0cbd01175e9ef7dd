#pragma once

#include "model/design_record.h"

namespace ridgecal {

// The three guide impedance definitions; `iz` selects one, any value other
// than 2 and 3 meaning Z(P,I).
enum class ImpedanceKind { powerCurrent = 1, voltageCurrent = 2, powerVoltage = 3 };

constexpr ImpedanceKind impedanceKind(int iz) {
    return iz == 2 ? ImpedanceKind::voltageCurrent
                   : (iz == 3 ? ImpedanceKind::powerVoltage : ImpedanceKind::powerCurrent);
}

// The impedance of this kind among a set of Z(P,I), Z(V,I) and Z(P,V).
constexpr float& impedanceOfKind(ImpedanceKind kind, float& zpi, float& zvi, float& zpv) {
    switch (kind) {
        case ImpedanceKind::voltageCurrent: return zvi;
        case ImpedanceKind::powerVoltage: return zpv;
        case ImpedanceKind::powerCurrent: break;
    }
    return zpi;
}

// The member of wrdzo1 that holds the impedance of this kind.
constexpr float& infiniteFrequencyImpedance(Wrdzo1& wrdzo1, ImpedanceKind kind) {
    return impedanceOfKind(kind, wrdzo1.zpioo, wrdzo1.zvioo, wrdzo1.zpvoo);
}

}  // namespace ridgecal
