// A cross-section at infinite frequency as a dict of scalars (NaN for "no
// value", statuses as codes), shared by the analysis and the full-wave check.
#pragma once

#include "python/src/pybind.h"
#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"

namespace ridgecal::python {

pybind11::dict sectionDict(const CrossSection& x);

// The full wave's figures as a dict (None for an empty value).
pybind11::dict atlasDict(const AtlasSection& s);

}  // namespace ridgecal::python
