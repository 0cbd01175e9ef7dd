// One registration function per part of the API.
#pragma once

#include "python/src/pybind.h"

namespace ridgecal::python {

void bindTables(pybind11::module_& m);
void bindAnalysis(pybind11::module_& m);
void bindDesign(pybind11::module_& m);
void bindFullwave(pybind11::module_& m);
void bindAtlas(pybind11::module_& m);
void bindBandDesign(pybind11::module_& m);

}  // namespace ridgecal::python
