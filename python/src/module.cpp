// The compiled half of the ridgecal package: thin functions over the public
// C++ API that take and give flat numpy arrays and dicts. The package's
// Python files shape them into the documented interface.
#include <string>

#include "python/src/bindings.h"
#include "python/src/errors.h"
#include "python/src/statuses.h"

namespace py = pybind11;

namespace {

template <std::size_t N>
py::tuple names(const std::array<std::string_view, N>& table) {
    py::tuple t(N);
    for (std::size_t i = 0; i < N; ++i) t[i] = py::str(std::string(table[i]));
    return t;
}

}  // namespace

PYBIND11_MODULE(_ridgecal, m) {
    using namespace ridgecal::python;
    m.doc() = "Compiled core of ridgecal; use the ridgecal package instead.";
    m.attr("VERSION") = std::string(ridgecal::version());
    m.attr("DEFAULT_BREAKDOWN_FIELD") = ridgecal::defaultBreakdownField;
    m.attr("BAND_NAMES") = names(bandNames);
    m.attr("CUTOFF_STATUS_NAMES") = names(cutoffStatusNames);
    m.attr("CP_STATUS_NAMES") = names(cpStatusNames);
    m.attr("SYNTHESIS_STATUS_NAMES") = names(synthesisStatusNames);
    m.attr("SENSITIVITY_STATUS_NAMES") = names(sensitivityStatusNames);
    bindErrors(m);
    bindTables(m);
    bindAnalysis(m);
    bindDesign(m);
    bindFullwave(m);
}
