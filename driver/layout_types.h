// The lines of a report layout, and the impedance labels the layouts share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/impedance_kind.h"

namespace ridgecal::layout {

// A block of report lines, in print order; an empty string is an empty line.
using Lines = std::vector<std::string>;

// "Z(P,I)", "Z(V,I)" or "Z(P,V)": the label of an impedance kind in headings.
constexpr std::string_view impedanceLabel(ImpedanceKind kind) {
    switch (kind) {
        case ImpedanceKind::voltageCurrent: return "Z(V,I)";
        case ImpedanceKind::powerVoltage: return "Z(P,V)";
        case ImpedanceKind::powerCurrent: break;
    }
    return "Z(P,I)";
}

}  // namespace ridgecal::layout
