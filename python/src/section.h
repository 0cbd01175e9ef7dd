// A cross-section at infinite frequency as a dict of scalars (NaN for "no
// value", statuses as codes), shared by the analysis and the full-wave check.
#pragma once

#include "python/src/pybind.h"
#include "ridgecal/analysis.h"

namespace ridgecal::python {

pybind11::dict sectionDict(const CrossSection& x);

}  // namespace ridgecal::python
