#include "web/band_inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ridgecal::web {
namespace {

// The page's words for a field it cannot read; the library's refusals say the rest.
constexpr const char* notWhole = "not a whole number";
constexpr const char* unknownWord = "not one of the choices";
// Where a refusal of a field the panel does not show goes: its status line.
constexpr const char* searchField = "bandSearch";

// How a field's numbers read in the page: GHz, the page's length unit, or as they are.
enum class FieldUnit { asIs, gigahertz, length };

// Each field of the request: the library's name, the panel's, its unit.
struct PanelField {
    const char* field;
    const char* pageField;
    FieldUnit unit;
};
constexpr PanelField panelFields[] = {
    {"low", "bandFrom", FieldUnit::gigahertz},
    {"high", "bandTo", FieldUnit::gigahertz},
    {"frequency", "bandAt", FieldUnit::gigahertz},
    {"impedance", "bandImpedance", FieldUnit::asIs},
    {"definition", "bandKind", FieldUnit::asIs},
    {"marginLow", "bandMarginLow", FieldUnit::asIs},
    {"marginHigh", "bandMarginHigh", FieldUnit::asIs},
    {"ridges", "bandRidges", FieldUnit::asIs},
    {"width", "bandWidth", FieldUnit::length},
    {"height", "bandHeight", FieldUnit::length},
    {"maxWidth", "bandMaxWidth", FieldUnit::length},
    {"maxHeight", "bandMaxHeight", FieldUnit::length},
    {"minGap", "bandMinGap", FieldUnit::length},
    {"minRidgeWidth", "bandMinRidgeWidth", FieldUnit::length},
    {"objective", "bandObjective", FieldUnit::asIs},
    {"count", "bandCount", FieldUnit::asIs},
};

// The envelope's lengths: the panel's text and where it goes.
struct EnvelopeField {
    const char* pageField;
    const std::string BandInput::*text;
    std::optional<double> BandEnvelope::*member;
};
constexpr EnvelopeField envelopeFields[] = {
    {"bandWidth", &BandInput::width, &BandEnvelope::width},
    {"bandHeight", &BandInput::height, &BandEnvelope::height},
    {"bandMaxWidth", &BandInput::maxWidth, &BandEnvelope::maxWidth},
    {"bandMaxHeight", &BandInput::maxHeight, &BandEnvelope::maxHeight},
    {"bandMinGap", &BandInput::minGap, &BandEnvelope::minGap},
    {"bandMinRidgeWidth", &BandInput::minRidgeWidth, &BandEnvelope::minRidgeWidth},
};

// A required frequency (GHz) or impedance: its float, or a message.
std::optional<float> required(const std::string& text, const char* pageField, const char* missing,
                              FieldMessages& messages) {
    if (text.empty()) {
        messages[pageField] = missing;
        return std::nullopt;
    }
    const Typed typed = typedFloat(text);
    if (!typed.value) messages[pageField] = typed.message;
    return typed.value;
}

// A margin: the double of its text, or the default when empty.
double marginOf(const std::string& text, double fallback, const char* pageField, FieldMessages& messages) {
    if (text.empty()) return fallback;
    const TypedDouble typed = typedDouble(text);
    if (!typed.value) messages[pageField] = typed.message;
    return typed.value.value_or(fallback);
}

// The designs asked for: a whole number, or the default when empty; the
// library says which are too many or too few.
int countOf(const std::string& text, FieldMessages& messages) {
    if (text.empty()) return bandDesignDefaults::count;
    const TypedDouble typed = typedDouble(text);
    if (!typed.value) {
        messages["bandCount"] = typed.message;
        return bandDesignDefaults::count;
    }
    const double whole = std::round(*typed.value);
    if (whole != *typed.value) {
        messages["bandCount"] = notWhole;
        return bandDesignDefaults::count;
    }
    // Far outside the library's range, kept an int: the library refuses it.
    constexpr double farOutside = 1e6;
    return static_cast<int>(std::clamp(whole, -farOutside, farOutside));
}

template <typename Value, std::size_t N>
Value choiceOf(const LabelledWord<Value> (&words)[N], const std::string& text, Value fallback,
               const char* pageField, FieldMessages& messages) {
    if (text.empty()) return fallback;
    for (const LabelledWord<Value>& w : words) {
        if (text == w.word) return w.value;
    }
    messages[pageField] = unknownWord;
    return fallback;
}

// The refusal beside its field, its numbers in the field's unit.
void refusedField(const InvalidInput& refusal, const SweepUnits& units, FieldMessages& messages) {
    for (const PanelField& f : panelFields) {
        if (refusal.field() != f.field) continue;
        switch (f.unit) {
            case FieldUnit::gigahertz:
                messages[f.pageField] = reasonInUnit(refusal, units::hertzPerGigahertz, unitNames::gigahertz);
                return;
            case FieldUnit::length:
                messages[f.pageField] = reasonInUnit(refusal, units.metresPerLength, units.length);
                return;
            case FieldUnit::asIs: break;
        }
        messages[f.pageField] = refusal.reason();
        return;
    }
    messages[searchField] = refusal.field() + ": " + refusal.reason();
}

}  // namespace

BandRead bandRequestOf(const PageInput& page, const BandInput& band) {
    BandRead read;
    read.units = sweepUnitsOf(page.unit);
    FieldMessages& messages = read.messages;
    BandRequest& r = read.request;
    const std::optional<float> low = required(band.from, "bandFrom", "missing: give the band's lower edge", messages);
    const std::optional<float> high = required(band.to, "bandTo", "missing: give the band's upper edge", messages);
    const std::optional<float> impedance =
        required(band.impedance, "bandImpedance", "missing: give the target impedance", messages);
    if (low) r.low = static_cast<double>(*low) * units::hertzPerGigahertz;
    if (high) r.high = static_cast<double>(*high) * units::hertzPerGigahertz;
    if (impedance) r.impedance = static_cast<double>(*impedance);
    if (!band.kind.empty()) {
        const std::optional<ImpedanceDefinition> kind = definitionOfWord(band.kind);
        if (kind) r.definition = *kind;
        else messages["bandKind"] = unknownWord;
    }
    if (!band.at.empty()) {
        const Typed at = typedFloat(band.at);
        if (at.value) r.frequency = static_cast<double>(*at.value) * units::hertzPerGigahertz;
        else messages["bandAt"] = at.message;
    }
    r.marginLow = marginOf(band.marginLow, r.marginLow, "bandMarginLow", messages);
    r.marginHigh = marginOf(band.marginHigh, r.marginHigh, "bandMarginHigh", messages);
    r.ridges = choiceOf(ridgeWords, band.ridges, r.ridges, "bandRidges", messages);
    for (const EnvelopeField& e : envelopeFields) {
        const std::string& text = band.*e.text;
        if (text.empty()) continue;
        const Typed typed = typedFloat(text);
        if (typed.value) r.envelope.*e.member = static_cast<double>(*typed.value) * read.units.metresPerLength;
        else messages[e.pageField] = typed.message;
    }
    r.objective = choiceOf(objectiveWords, band.objective, r.objective, "bandObjective",
                           messages);
    r.count = countOf(band.count, messages);
    FieldMessages wall;
    r.walls = Walls(wallOf(page, wall));
    for (const auto& [field, message] : wall) messages[searchField] = "the wall's " + field + ": " + message;
    if (!read.ok()) return read;
    try {
        validate(r);
    } catch (const InvalidInput& refusal) {
        refusedField(refusal, read.units, messages);
    }
    return read;
}

}  // namespace ridgecal::web
