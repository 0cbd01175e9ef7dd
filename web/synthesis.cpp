// The ridge gap for a target impedance, by the page's model.
#include <exception>
#include <limits>

#include "web/page_values.h"
#include "web/results.h"

namespace ridgecal::web {

using emscripten::val;

// Gathers every input message before refusing. These are the design's messages, the target
// impedance's under "impedance" and a typed frequency's under "synthFrequency". An empty frequency
// means infinite frequency.
val synthesize(const PageInput& input, const std::string& kind, const std::string& target,
               const std::string& frequency) {
    Design design = designOf(input);
    const Typed impedance = typedFloat(target);
    if (!impedance.value) design.messages["impedance"] = impedance.message;
    std::optional<float> gigahertz;
    if (!frequency.empty()) {
        const Typed typed = typedFloat(frequency);
        if (typed.value) gigahertz = typed.value;
        else design.messages["synthFrequency"] = typed.message;
    }
    // A message on the gap is dropped because the solve chooses the gap; every other field must
    // still be valid.
    design.messages.erase("ridgeGap");  // the gap is what is sought
    if (!design.ok()) return refused(design.messages);
    const double hertz = gigahertz ? static_cast<double>(*gigahertz) * units::hertzPerGigahertz
                                   : std::numeric_limits<double>::infinity();
    // A kind word that names no definition falls back to the power–voltage definition instead of
    // being refused.
    const ImpedanceDefinition definition = definitionOfWord(kind).value_or(ImpedanceDefinition::powerVoltage);
    GapSynthesis s;
    // impedance.value is dereferenced only after design.ok(), which a missing value prevents
    // through its message.
    try {
        s = synthesizeRidgeGap(design.guide, definition, static_cast<double>(*impedance.value), hertz,
                               defaultBreakdownField, design.model);
    } catch (const InvalidInput& refusal) {
        // The library's "frequency" field is renamed to the synthesis form's "synthFrequency", and
        // a solver failure is charged there too.
        design.messages[refusal.field() == "frequency" ? "synthFrequency" : refusal.field()] =
            refusalText(refusal, design.units);
        return refused(design.messages);
    } catch (const std::exception& failure) {
        design.messages["synthFrequency"] = std::string("the full-wave solver failed: ") + failure.what();
        return refused(design.messages);
    }
    const SweepUnits& u = design.units;
    // The found gap is shown in the page's length unit with the table's decimals.
    const std::optional<float> gap = inUnit(s.guide.ridgeGap, u.metresPerLength);
    val result = val::object();
    result.set("messages", val::object());
    result.set("status", std::string(name(s.status)));
    result.set("found", s.status == SynthesisStatus::found);
    result.set("modelName", std::string(name(design.model)));
    // The gap as the command line's table shows it: what "Use this gap" types in.
    result.set("ridgeGap", tableText(gap, lengthDecimals(u.length)));
    result.set("impedance", tableText(inUnit(s.impedance, 1.0), tableDecimals::impedance));
    result.set("atInfinity", !gigahertz.has_value());
    return result;
}

}  // namespace ridgecal::web
