// The shipped full-wave atlas: a lookup as a dict (None for an empty value)
// and the atlas's grid and settings.
#include <string>

#include "python/src/arrays.h"
#include "python/src/bindings.h"

namespace ridgecal::python {
namespace {

py::object valueOrNone(const std::optional<double>& value) {
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

py::dict lookupDict(const AtlasSection& s) {
    py::dict d;
    d["status"] = std::string(name(s.status));
    d["te10_cutoff"] = valueOrNone(s.te10Cutoff);
    d["te20_cutoff"] = valueOrNone(s.te20Cutoff);
    d["te01_cutoff"] = valueOrNone(s.te01Cutoff);
    d["te11_cutoff"] = valueOrNone(s.te11Cutoff);
    d["second_mode"] = s.secondMode ? py::object(py::str(std::string(label(*s.secondMode)))) : py::object(py::none());
    d["second_cutoff"] = valueOrNone(s.secondCutoff);
    d["z_pv"] = valueOrNone(s.impedance ? std::optional(s.impedance->powerVoltage) : std::nullopt);
    d["z_vi"] = valueOrNone(s.impedance ? std::optional(s.impedance->voltageCurrent) : std::nullopt);
    d["z_pi"] = valueOrNone(s.impedance ? std::optional(s.impedance->powerCurrent) : std::nullopt);
    d["z_vi_flat_wall"] = valueOrNone(s.voltageCurrentFlatWall);
    d["z_pi_flat_wall"] = valueOrNone(s.powerCurrentFlatWall);
    d["peak_power"] = valueOrNone(s.peakPower);
    d["ridge_power_share"] = valueOrNone(s.ridgePowerShare);
    return d;
}

py::dict lookup(const GuideTuple& guide, double breakdownField) {
    return lookupDict(atlasLookup(toGuide(guide), breakdownField));
}

py::dict info() {
    const AtlasInfo& a = atlasInfo();
    py::list axes;
    for (const AtlasAxis& axis : a.axes) {
        py::dict d;
        d["name"] = axis.name;
        d["first"] = axis.first;
        d["last"] = axis.last;
        d["count"] = axis.count;
        d["logarithmic"] = axis.logarithmic;
        axes.append(d);
    }
    py::dict d;
    d["axes"] = axes;
    d["solver_tolerance"] = a.solverTolerance;
    d["solver_modes"] = a.solverModes;
    d["made_by"] = a.madeBy;
    d["nodes"] = a.nodes;
    d["failed_nodes"] = a.failedNodes;
    return d;
}

}  // namespace

void bindAtlas(py::module_& m) {
    m.def("atlas_lookup", &lookup);
    m.def("atlas_info", &info);
}

}  // namespace ridgecal::python
