// Ridgecal: analysis and synthesis of double- and single-ridge waveguides.
//
//   #include <ridgecal/ridgecal.h>
//   ridgecal::Guide g = ridgecal::findStandardSize("WRD-750")->guide;   // metres
//   ridgecal::CrossSection x = ridgecal::analyze(g);
//   ridgecal::FrequencyPoint p = ridgecal::atFrequency(x, ridgecal::defaultWall(), 10e9);
//   double z = p.impedance->powerVoltage;                                 // ohms
//
// Every function converts to the model's units and validates once, here at the
// boundary; none keeps state between calls, so all may run on many threads.
#pragma once

#include <string_view>

#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"
#include "ridgecal/band_design.h"
#include "ridgecal/check.h"
#include "ridgecal/design.h"
#include "ridgecal/guide.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"
#include "ridgecal/figure_text.h"
#include "ridgecal/names.h"
#include "ridgecal/steps.h"
#include "ridgecal/tables.h"
#include "ridgecal/units.h"

namespace ridgecal {

// The library's version, "major.minor.patch".
std::string_view version();

}  // namespace ridgecal
