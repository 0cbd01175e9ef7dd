// The compiled half of the ridgecal package: thin functions over the public
// C++ API that take and give flat numpy arrays and dicts. The package's
// Python files shape them into the documented interface.
#include <array>
#include <cstddef>
#include <string>

#include "python/src/bindings.h"
#include "python/src/errors.h"
#include "python/src/statuses.h"

namespace py = pybind11;

namespace {

// The API's words for the statuses of one order: code i reads as names[i].
template <typename Status, std::size_t N>
py::tuple names(const std::array<Status, N>& order) {
    py::tuple t(N);
    for (std::size_t i = 0; i < N; ++i) t[i] = py::str(std::string(ridgecal::name(order[i])));
    return t;
}

// The check's defaults under the keyword names of ridgecal.check().
py::dict checkDefaults() {
    namespace defaults = ridgecal::checkDefaults;
    py::dict d;
    d["modes"] = defaults::modes;
    d["tolerance"] = defaults::tolerance;
    d["cutoff_threshold"] = defaults::cutoffThreshold;
    d["te20_threshold"] = defaults::te20Threshold;
    d["impedance_threshold"] = defaults::impedanceThreshold;
    d["loss_threshold"] = defaults::lossThreshold;
    d["max_unknowns"] = defaults::maxUnknowns;
    d["time_limit"] = defaults::timeLimit;
    return d;
}

}  // namespace

PYBIND11_MODULE(_ridgecal, m) {
    using namespace ridgecal::python;
    m.doc() = "Compiled core of ridgecal; use the ridgecal package instead.";
    m.attr("VERSION") = std::string(ridgecal::version());
    m.attr("DEFAULT_BREAKDOWN_FIELD") = ridgecal::defaultBreakdownField;
    m.attr("BAND_NAMES") = names(bandOrder);
    m.attr("CUTOFF_STATUS_NAMES") = names(cutoffStatusOrder);
    m.attr("CP_STATUS_NAMES") = names(cpStatusOrder);
    m.attr("VALIDITY_NAMES") = names(validityOrder);
    m.attr("FULLWAVE_SOURCE_NAMES") = names(fullWaveSourceOrder);
    py::tuple modeTypes(modeTypeOrder.size());
    for (std::size_t i = 0; i < modeTypeOrder.size(); ++i) modeTypes[i] = py::str(std::string(ridgecal::label(modeTypeOrder[i])));
    m.attr("MODE_TYPE_NAMES") = modeTypes;
    m.attr("SYNTHESIS_STATUS_NAMES") = names(synthesisStatusOrder);
    m.attr("SENSITIVITY_STATUS_NAMES") = names(sensitivityStatusOrder);
    // Limits and defaults, the library's own (ridgecal/limits.h, ridgecal/check.h).
    m.attr("MOST_ROWS") = ridgecal::mostRows;
    m.attr("BREAKDOWN_FIELD_MAX") = ridgecal::largestBreakdownField;
    m.attr("MODES_MIN") = ridgecal::fewestModes;
    m.attr("MODES_MAX") = ridgecal::mostModes;
    m.attr("TOLERANCE_MIN") = ridgecal::smallestTolerance;
    m.attr("TOLERANCE_MAX") = ridgecal::largestTolerance;
    m.attr("FIELD_MAP_POINTS_MIN") = ridgecal::fewestFieldPoints;
    m.attr("FIELD_MAP_POINTS_MAX") = ridgecal::mostFieldPoints;
    m.attr("CHECK_DEFAULTS") = checkDefaults();
    // SI factors of the field's units: a value in the unit times the factor is SI.
    py::dict units;
    units["metres_per_inch"] = ridgecal::units::metresPerInch;
    units["metres_per_millimetre"] = ridgecal::units::metresPerMillimetre;
    units["metres_per_foot"] = ridgecal::units::metresPerFoot;
    units["metres_per_micro_inch"] = ridgecal::units::metresPerMicroInch;
    units["metres_per_micrometre"] = ridgecal::units::metresPerMicrometre;
    units["hertz_per_gigahertz"] = ridgecal::units::hertzPerGigahertz;
    units["watts_per_kilowatt"] = ridgecal::units::wattsPerKilowatt;
    units["ohm_metres_per_micro_ohm_cm"] = ridgecal::units::ohmMetresPerMicroOhmCm;
    units["decibels_per_neper"] = ridgecal::units::decibelsPerNeper;
    m.attr("UNITS") = units;
    m.def(
        "step_count",
        [](double start, double stop, double step) { return ridgecal::rowCount(start, stop, step); },
        "Rows of start..stop by step, as the command line counts them; more than MOST_ROWS is the caller's "
        "to refuse (2**64 - 1: too many to count).",
        py::arg("start"), py::arg("stop"), py::arg("step"));
    bindErrors(m);
    bindTables(m);
    bindAnalysis(m);
    bindDesign(m);
    bindAtlas(m);
    bindFullwave(m);
    bindBandDesign(m);
}
