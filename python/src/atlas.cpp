// The shipped full-wave atlas: a lookup as a dict (None for an empty value)
// and the atlas's grid and settings.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "python/src/arrays.h"
#include "python/src/bindings.h"
#include "python/src/section.h"

namespace ridgecal::python {

namespace {
py::object valueOrNone(const std::optional<double>& value) {
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

}  // namespace

py::dict atlasDict(const AtlasSection& s) {
    py::dict d;
    d["status"] = std::string(name(s.status));
    d["te10_cutoff"] = valueOrNone(s.te10Cutoff);
    d["second_mode"] = s.secondMode ? py::object(py::str(std::string(label(*s.secondMode)))) : py::object(py::none());
    d["second_cutoff"] = valueOrNone(s.secondCutoff);
    d["second_tied_with"] =
        s.secondTiedWith ? py::object(py::str(std::string(label(*s.secondTiedWith)))) : py::object(py::none());
    d["bandwidth_ratio"] = valueOrNone(s.bandwidthRatio());
    d["z_pv"] = valueOrNone(s.impedance ? std::optional(s.impedance->powerVoltage) : std::nullopt);
    d["z_vi"] = valueOrNone(s.impedance ? std::optional(s.impedance->voltageCurrent) : std::nullopt);
    d["z_pi"] = valueOrNone(s.impedance ? std::optional(s.impedance->powerCurrent) : std::nullopt);
    d["z_vi_flat_wall"] = valueOrNone(s.voltageCurrentFlatWall);
    d["z_pi_flat_wall"] = valueOrNone(s.powerCurrentFlatWall);
    d["peak_power"] = valueOrNone(s.peakPower);
    d["ridge_power_share"] = valueOrNone(s.ridgePowerShare);
    // The wall integrals, scale-free, by the atlas file's names (None where there are none).
    const std::optional<WallIntegrals>& w = s.wallIntegrals;
    d["housing_circumferential"] = valueOrNone(w ? std::optional(w->housing.circumferential) : std::nullopt);
    d["housing_longitudinal"] = valueOrNone(w ? std::optional(w->housing.longitudinal) : std::nullopt);
    d["ridges_circumferential"] = valueOrNone(w ? std::optional(w->ridges.circumferential) : std::nullopt);
    d["ridges_longitudinal"] = valueOrNone(w ? std::optional(w->ridges.longitudinal) : std::nullopt);
    return d;
}

namespace {

py::dict lookup(const GuideTuple& guide, double breakdownField) {
    return atlasDict(atlasLookup(toGuide(guide), breakdownField));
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
        py::list nodes;
        for (double ratio : axis.nodes) nodes.append(ratio);
        d["nodes"] = py::tuple(nodes);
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

// One node solved for the builder: {quantity name: (value, error)}, in the
// file's order and units. The solve runs without the GIL.
py::dict solveNode(const std::string& ridges, double heightWidth, double ridgeWidthWidth, double gapHeight,
                   int modes, double tolerance) {
    const RidgeType type = ridges == "single" ? RidgeType::singleRidge : RidgeType::doubleRidge;
    std::vector<AtlasNodeFigure> figures;
    {
        py::gil_scoped_release released;
        figures = solveAtlasNode(type, heightWidth, ridgeWidthWidth, gapHeight, modes, tolerance);
    }
    py::dict d;
    for (const AtlasNodeFigure& f : figures) d[py::str(f.name)] = py::make_tuple(f.value, f.error);
    return d;
}

// A node's real second mode from its figures {name: value} (NaN for none):
// (cutoff Hz·m, type, tied-with type or None), or None without a candidate.
py::object nodeSecondMode(const std::string& ridges, const py::dict& values) {
    std::vector<AtlasNodeFigure> figures;
    for (const auto& [name, value] : values) figures.push_back({py::cast<std::string>(name), py::cast<double>(value), 0.0});
    const RidgeType type = ridges == "single" ? RidgeType::singleRidge : RidgeType::doubleRidge;
    const std::optional<AtlasSecondMode> second = atlasNodeSecondMode(type, figures);
    if (!second) return py::none();
    return py::make_tuple(second->cutoff, std::string(label(second->type)),
                          second->tiedWith ? py::object(py::str(std::string(label(*second->tiedWith)))) : py::object(py::none()));
}

// The full wave's conductor loss (dB/m) of an atlas node's figures {name:
// value} at `frequency` Hz with one wall for all (resistivity ohm·m,
// roughness m), the node's guide 1 m wide: a full-wave section made of them
// and carried to the frequency by the library; None where it has none.
py::object nodeLoss(const py::dict& values, double frequency, const WallTuple& wall) {
    const auto figure = [&](const char* key) -> double {
        return values.contains(key) ? py::cast<double>(values[key]) : std::numeric_limits<double>::quiet_NaN();
    };
    auto s = std::make_shared<AtlasSection>();
    s->status = AtlasStatus::inside;
    s->te10Cutoff = figure("te10_cutoff");
    s->wallIntegrals = WallIntegrals{{figure("housing_circumferential"), figure("housing_longitudinal")},
                                     {figure("ridges_circumferential"), figure("ridges_longitudinal")}};
    CrossSection x;
    x.guide = Guide{1.0, 1.0, 1.0, 0.5, RidgeType::doubleRidge};  // its width scales the integrals; no more is read
    x.source = Model::fullWave;
    x.fullWaveSource = FullWaveSource::atlas;
    x.te10 = {CutoffStatus::interpolated, *s->te10Cutoff, std::nullopt};
    x.fullWave = s;
    if (std::isnan(*s->te10Cutoff) || std::isnan(s->wallIntegrals->ridges.longitudinal)) return py::none();
    const FrequencyPoint p = atFrequency(x, toWall(wall), frequency);
    return p.loss ? py::object(py::float_(*p.loss)) : py::object(py::none());
}

py::tuple strings(const std::vector<std::string>& words) {
    py::list out;
    for (const std::string& word : words) out.append(word);
    return py::tuple(out);
}

// The rules of a quantity's figures: {"logarithmic", "share", "ridge_types", "always"}.
py::dict quantityRules(const AtlasQuantity& q) {
    py::dict d;
    d["logarithmic"] = q.logarithmic;
    d["share"] = q.share;
    d["ridge_types"] = strings(q.ridgeTypes);
    d["always"] = q.always;
    return d;
}

py::dict format() {
    const AtlasFormat f = atlasFormat();
    py::list quantities;
    py::dict rules;
    for (const AtlasQuantity& q : f.quantities) {
        quantities.append(py::make_tuple(q.name, q.unit));
        rules[py::str(q.name)] = quantityRules(q);
    }
    py::list candidates;
    for (const AtlasCandidate& c : f.candidates) candidates.append(py::make_tuple(c.cutoff, c.partner, c.heightShare));
    py::dict d;
    d["first_line"] = f.firstLine;
    d["leading_columns"] = strings(f.leadingColumns);
    d["quantities"] = py::tuple(quantities);
    d["rules"] = rules;
    d["error_suffix"] = f.errorSuffix;
    d["solved"] = f.solved;
    d["failed"] = f.failed;
    d["ridge_types"] = strings(f.ridgeTypes);
    d["axis_names"] = strings(f.axisNames);
    d["most_axis_nodes"] = f.mostAxisNodes;
    d["most_nodes"] = f.mostNodes;
    d["share_slack"] = f.shareSlack;
    d["candidates"] = py::tuple(candidates);
    return d;
}

}  // namespace

void bindAtlas(py::module_& m) {
    m.def("atlas_lookup", &lookup);
    m.def("atlas_info", &info);
    m.def("atlas_format", &format);
    m.def("solve_atlas_node", &solveNode);
    m.def("atlas_node_second_mode", &nodeSecondMode);
    m.def("atlas_node_loss", &nodeLoss);
}

}  // namespace ridgecal::python
