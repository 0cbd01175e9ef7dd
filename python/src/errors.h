// InvalidInput crosses into Python as ridgecal.InvalidInput, a ValueError
// that names the field in Python's spelling ("ridge_gap"), its value and unit.
#pragma once

#include <cstddef>
#include <string>

#include "python/src/pybind.h"
#include "ridgecal/guide.h"

namespace ridgecal::python {

// An invalid input met at one element of an array argument (flat index).
struct ElementError {
    InvalidInput error;
    std::size_t index;
};

// The API's camelCase field name in Python's snake_case: "ridgeGap" -> "ridge_gap".
std::string pythonName(const std::string& field);

// Registers the translators of InvalidInput and ElementError.
void bindErrors(pybind11::module_& m);

}  // namespace ridgecal::python
