// Single report lines that stand between a title block and its heading.
#pragma once

#include <string>

#include "driver/layout_types.h"

namespace ridgecal::layout {

// The desired impedance zo (ohms) of `kind` at f (GHz), in the synthesis runs.
std::string desiredImpedanceLine(ImpedanceKind kind, float zo, float f);
// TE10 and TE20 cutoff frequencies (GHz) of the analysed guide.
std::string cutoffLine(float fc10, float fc20);
// Which broad wall the circular-polarization points are on: icp 0 the wall
// without the ridge, 1 the wall with it. Preceded by an empty line.
Lines cpNote(int icp);

}  // namespace ridgecal::layout
