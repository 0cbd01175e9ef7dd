// The web calculator's module: the page's input as a plain object of texts,
// and the functions of results.h over it, with the tables the page's choices
// come from; the band design panel's input likewise, with band.h's. A
// choice added to the page is a member of PageInput (or BandInput) and one
// field() line here.
#include <emscripten/bind.h>

#include "web/band.h"
#include "web/results.h"

namespace ridgecal::web {
namespace {

using emscripten::val;

// Builds the lists the page fills its choices from. Standard sizes carry their band edges in GHz,
// and there are names of materials and finishes, the two models' option words with their display
// names, and the version.
val tables() {
    val sizes = val::array();
    for (const StandardSize& s : standardSizes()) {
        val size = val::object();
        size.set("name", std::string(s.name));
        size.set("bandLow", s.bandLow / units::hertzPerGigahertz);
        size.set("bandHigh", s.bandHigh / units::hertzPerGigahertz);
        sizes.call<void>("push", size);
    }
    val metals = val::array();
    for (const Material& m : materials()) metals.call<void>("push", std::string(m.name));
    val surfaces = val::array();
    for (const Finish& f : finishes()) surfaces.call<void>("push", std::string(f.name));
    const Wall wall = defaultWall();
    std::string defaultMaterial, defaultFinish;
    // The default wall's values are matched exactly against the tables. If several entries match,
    // the last one wins. If none matches, the default name stays empty.
    for (const Material& m : materials()) {
        if (m.resistivity == wall.resistivity) defaultMaterial = m.name;
    }
    for (const Finish& f : finishes()) {
        if (f.roughness == wall.roughness) defaultFinish = f.name;
    }
    val models = val::array();
    // Only these two models are offered to the page.
    for (const Model m : {Model::closedForm, Model::fullWave}) {
        val model = val::object();
        model.set("word", std::string(optionWord(m)));
        model.set("name", std::string(name(m)));
        models.call<void>("push", model);
    }
    val result = val::object();
    result.set("models", models);
    result.set("sizes", sizes);
    result.set("materials", metals);
    result.set("finishes", surfaces);
    result.set("defaultMaterial", defaultMaterial);
    result.set("defaultFinish", defaultFinish);
    result.set("version", std::string(version()));
    return result;
}

}  // namespace
}  // namespace ridgecal::web

EMSCRIPTEN_BINDINGS(ridgecal) {
    using ridgecal::web::PageInput;
    // The quoted names are the property names of the plain object the page passes, and each one
    // maps to a text member of PageInput.
    emscripten::value_object<PageInput>("PageInput")
        .field("unit", &PageInput::unit)
        .field("size", &PageInput::size)
        .field("width", &PageInput::width)
        .field("height", &PageInput::height)
        .field("ridgeGap", &PageInput::ridgeGap)
        .field("ridgeWidth", &PageInput::ridgeWidth)
        .field("ridges", &PageInput::ridges)
        .field("material", &PageInput::material)
        .field("finish", &PageInput::finish)
        .field("frequency", &PageInput::frequency)
        .field("model", &PageInput::model);
    using ridgecal::web::BandInput;
    // The band panel's object is read the same way, one text per member of BandInput.
    emscripten::value_object<BandInput>("BandInput")
        .field("from", &BandInput::from)
        .field("to", &BandInput::to)
        .field("impedance", &BandInput::impedance)
        .field("kind", &BandInput::kind)
        .field("at", &BandInput::at)
        .field("marginLow", &BandInput::marginLow)
        .field("marginHigh", &BandInput::marginHigh)
        .field("ridges", &BandInput::ridges)
        .field("width", &BandInput::width)
        .field("height", &BandInput::height)
        .field("maxWidth", &BandInput::maxWidth)
        .field("maxHeight", &BandInput::maxHeight)
        .field("minGap", &BandInput::minGap)
        .field("minRidgeWidth", &BandInput::minRidgeWidth)
        .field("objective", &BandInput::objective)
        .field("count", &BandInput::count);
    // The left-hand names are what the page calls. Some differ from the C++ functions, for example
    // "check" runs fullwaveCheck and "modeField" runs modeFieldPicture.
    emscripten::function("tables", &ridgecal::web::tables);
    emscripten::function("evaluate", &ridgecal::web::evaluate);
    emscripten::function("designChart", &ridgecal::web::designChart);
    emscripten::function("synthesize", &ridgecal::web::synthesize);
    emscripten::function("check", &ridgecal::web::fullwaveCheck);
    emscripten::function("modeField", &ridgecal::web::modeFieldPicture);
    emscripten::function("bandChoices", &ridgecal::web::bandChoices);
    emscripten::function("bandMessages", &ridgecal::web::bandMessages);
    emscripten::function("designBand", &ridgecal::web::designBand);
    emscripten::function("bandFront", &ridgecal::web::bandFront);
}
