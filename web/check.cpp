// The full-wave check for the page's worker: the comparisons as rows of a
// side-by-side table, the bands, the modes, the warnings and the TE10 field.
#include <algorithm>
#include <cmath>

#include "web/results.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

val optionalNumber(const std::optional<double>& value) {
    return value ? val(*value) : val::null();
}

// One row of the table: a figure of the closed form beside the full wave's,
// in `perUnit` (GHz, ohms); the difference in percent.
val rowOf(const std::string& figureName, const Comparison& c, double perUnit) {
    val row = val::object();
    row.set("figure", figureName);
    row.set("against", std::string(c.against));
    row.set("closedForm", c.closedForm ? val(*c.closedForm / perUnit) : val::null());
    // A full-wave figure that did not converge is NaN: null on the page, as any figure not known.
    const auto known = [&](double value) { return std::isfinite(value) ? val(value / perUnit) : val::null(); };
    row.set("fullwave", known(c.fullwave));
    row.set("fullwaveError", known(c.fullwaveError));
    row.set("difference", optionalNumber(c.difference));
    row.set("exceeds", c.exceeds);
    row.set("status", std::string(name(c.status)));
    return row;
}

val bandOf(const ModeBand& b) {
    val band = val::object();
    band.set("status", std::string(name(b.status)));
    band.set("low", b.low ? val(*b.low / units::hertzPerGigahertz) : val::null());
    band.set("high", b.high ? val(*b.high / units::hertzPerGigahertz) : val::null());
    band.set("ratio", optionalNumber(b.ratio()));
    band.set("second", std::string(label(b.second)));
    return band;
}

}  // namespace

val fullwaveCheck(const PageInput& input) {
    const Design design = designOf(input);
    if (!design.ok()) {
        val result = val::object();
        val messages = val::object();
        for (const auto& [field, message] : design.messages) messages.set(field, message);
        result.set("messages", messages);
        return result;
    }
    const Check c = check(design.guide);
    val rows = val::array();
    const double ghz = units::hertzPerGigahertz;
    rows.call<void>("push", rowOf("TE10 cutoff (GHz)", c.te10Cutoff, ghz));
    if (c.te20Cutoff) rows.call<void>("push", rowOf("TE20 cutoff (GHz)", *c.te20Cutoff, ghz));
    rows.call<void>("push", rowOf("Z(P,V) (ohm)", c.powerVoltage, 1.0));
    rows.call<void>("push", rowOf("Z(V,I) (ohm)", c.voltageCurrent, 1.0));
    rows.call<void>("push", rowOf("Z(P,I) (ohm)", c.powerCurrent, 1.0));
    if (c.voltageCurrentFlatWall) rows.call<void>("push", rowOf("Z(V,I) (ohm)", *c.voltageCurrentFlatWall, 1.0));
    if (c.powerCurrentFlatWall) rows.call<void>("push", rowOf("Z(P,I) (ohm)", *c.powerCurrentFlatWall, 1.0));

    val modes = val::array();
    for (const FullwaveMode& m : c.modes) {
        val mode = val::object();
        mode.set("type", std::string(label(m.type)));
        mode.set("cutoff", m.cutoff / ghz);
        mode.set("cutoffError", m.cutoffError / ghz);
        modes.call<void>("push", mode);
    }
    val warnings = val::array();
    for (const std::string& w : c.warnings) warnings.call<void>("push", w);

    // TE10 is usually the first mode but not always: found by its type.
    const auto te10 = std::find_if(c.modes.begin(), c.modes.end(),
                                   [](const FullwaveMode& m) { return m.type == ModeType::te10; });

    val result = val::object();
    result.set("messages", val::object());
    result.set("rows", rows);
    result.set("modes", modes);
    result.set("modelBand", bandOf(c.modelBand));
    result.set("realBand", bandOf(c.realBand));
    result.set("warnings", warnings);
    result.set("te10", te10 == c.modes.end() ? 0 : static_cast<int>(te10 - c.modes.begin()));
    return result;
}

val modeFieldPicture(const PageInput& input, int mode, int nx, int ny) {
    const Design design = designOf(input);
    if (!design.ok()) return val::null();
    const ModeField field = modeField(design.guide, mode, nx, ny);
    val picture = val::object();
    picture.set("nx", static_cast<int>(field.x.size()));
    picture.set("ny", static_cast<int>(field.y.size()));
    picture.set("e", val::global("Float64Array")
                         .new_(emscripten::typed_memory_view(field.e.size(), field.e.data()))
                         .call<val>("slice"));
    return picture;
}

}  // namespace ridgecal::web
