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

// The member of wrdzo1 that holds the impedance of this kind.
constexpr float& infiniteFrequencyImpedance(Wrdzo1& wrdzo1, ImpedanceKind kind) {
    switch (kind) {
        case ImpedanceKind::voltageCurrent: return wrdzo1.zvioo;
        case ImpedanceKind::powerVoltage: return wrdzo1.zpvoo;
        case ImpedanceKind::powerCurrent: break;
    }
    return wrdzo1.zpioo;
}

}  // namespace ridgecal
