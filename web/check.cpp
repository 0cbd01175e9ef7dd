// The full-wave check for the page's worker: the library's rows as text, the
// warnings, and the TE10 field.
#include <algorithm>
#include <cmath>

#include "web/page_values.h"
#include "web/results.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// A percent figure of a row as the command line's check table prints it.
val percentText(const std::optional<double>& percent, int decimals) {
    return tableText(inUnit(percent, 1.0), decimals);
}

// One row as the library gives it, each figure in the unit it is shown in:
// a loss per foot beside inches, per metre beside millimetres.
val rowOf(const CheckRow& r, const SweepUnits& units) {
    const ShownUnit unit = shownUnit(r.unit, units.loss == unitNames::decibelsPerFoot);
    const auto figure = [&](const std::optional<double>& si) {
        return tableText(inUnit(si, unit.perShown), tableDecimals::checkFigure);
    };
    val row = val::object();
    row.set("quantity", r.quantity);
    row.set("unit", std::string(unit.name));
    row.set("closedForm", figure(r.closedForm));
    row.set("fullWave", figure(r.fullWave));
    row.set("atlas", figure(r.atlas));
    row.set("fullWaveError", percentText(r.fullWaveError, tableDecimals::checkError));
    row.set("difference", percentText(r.difference, tableDecimals::checkFigure));
    row.set("threshold", percentText(r.threshold, tableDecimals::checkFigure));
    row.set("status", std::string(name(r.status)));
    row.set("exceeds", r.status == CheckRowStatus::exceedsThreshold);
    row.set("note", r.note);
    row.set("mode", r.mode.has_value());
    return row;
}

}  // namespace

val fullwaveCheck(const PageInput& input) {
    const Design design = designOf(input);
    if (!design.ok()) return refused(design.messages);
    // The loss of the page's wall, at its frequency when one is typed (else
    // the check's own, inside the real band), as `check --frequency` gives it.
    CheckOptions options;
    options.walls = Walls(design.wall);
    options.frequency = design.frequency;
    const Check c = check(design.guide, options);
    val rows = val::array();
    for (const CheckRow& r : c.rows) rows.call<void>("push", rowOf(r, design.units));
    val warnings = val::array();
    for (const std::string& w : c.warnings) warnings.call<void>("push", w);
    // TE10 is usually the first mode but not always: found by its type.
    const auto te10 = std::find_if(c.modes.begin(), c.modes.end(),
                                   [](const FullwaveMode& m) { return m.type == ModeType::te10; });
    val result = val::object();
    result.set("messages", val::object());
    result.set("atlas", std::string(name(c.atlas.status)));
    result.set("rows", rows);
    result.set("warnings", warnings);
    result.set("te10", te10 == c.modes.end() ? 0 : static_cast<int>(te10 - c.modes.begin()));
    return result;
}

val modeFieldPicture(const PageInput& input, int mode, int nx) {
    const Design design = designOf(input);
    if (!design.ok()) return val::null();
    nx = std::clamp(nx, fewestFieldPoints, mostFieldPoints);
    // Square cells: the rows span the height at the columns' spacing across the width.
    const double rows = std::round((nx - 1) * design.guide.height / design.guide.width) + 1.0;
    const int ny = std::clamp(static_cast<int>(rows), fewestFieldPoints, mostFieldPoints);
    const ModeField field = modeField(design.guide, mode, nx, ny);
    val picture = val::object();
    picture.set("nx", static_cast<int>(field.x.size()));
    picture.set("ny", static_cast<int>(field.y.size()));
    picture.set("aspect", design.guide.height / design.guide.width);
    picture.set("type", std::string(label(field.mode.type)));
    picture.set("e", float64Array(field.e));
    return picture;
}

}  // namespace ridgecal::web
