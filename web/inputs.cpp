/*
 * Reads the page's texts into the library's guide, wall, model and frequency. Each number must be
 * a plain decimal read to its end, and lengths are scaled from the page's unit to metres. A chosen
 * standard size fills the guide first, and typed lengths override it. Every problem becomes a
 * message keyed by field, and the library's own validation runs only when the page found none; its
 * refusal lands on the field it names, with lengths shown in the page's unit.
 */
#include "web/inputs.h"

#include <cmath>
#include <cstdlib>

namespace ridgecal::web {
namespace {

// The page's words for a field it cannot read; the library's refusals say the rest.
constexpr const char* notANumber = "not a number";
// Given to an empty length only when no standard size supplies it.
constexpr const char* missing = "missing: give a value or choose a standard size";

// Every length field of the guide, by the API's name.
struct LengthField {
    const char* field;
    const std::string PageInput::*text;
    double Guide::*member;
};
constexpr LengthField lengthFields[] = {
    {"width", &PageInput::width, &Guide::width},
    {"height", &PageInput::height, &Guide::height},
    {"ridgeGap", &PageInput::ridgeGap, &Guide::ridgeGap},
    {"ridgeWidth", &PageInput::ridgeWidth, &Guide::ridgeWidth},
};

// Decides whether a refusal's numbers are lengths that must be shown in the page's unit rather
// than in metres.
bool isLength(const std::string& field) {
    for (const LengthField& f : lengthFields) {
        if (field == f.field) return true;
    }
    return false;
}

// The text without its surrounding spaces when it can be a decimal number:
// strtof and strtod alone would also take "inf", "nan" and hexadecimal.
std::optional<std::string> decimalDigits(const std::string& text) {
    // Only ASCII spaces are trimmed, so a tab makes the text fail the character check. The check
    // lets through only digits, signs, dots and e/E, so "nan" and "0x1p3" are refused before
    // strtof sees them.
    std::string digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.erase(digits.begin());
    while (!digits.empty() && digits.back() == ' ') digits.pop_back();
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    return digits;
}

// The number of a field's text, read by `read` (strtof or strtod) to its end.
template <typename T, typename Read>
TypedNumber<T> typedNumber(const std::string& text, Read read) {
    const std::optional<std::string> digits = decimalDigits(text);
    // An empty value with a message is how callers tell a refusal from a number.
    if (!digits) return {{}, notANumber};
    char* stop = nullptr;
    const T value = read(digits->c_str(), &stop);
    // The end check refuses text the filter let pass, such as "1-2", where strtof stops after the
    // 1. The finiteness check refuses overflow, such as "1e39", which is infinite as a float.
    if (stop != digits->c_str() + digits->size() || !std::isfinite(value)) return {{}, notANumber};
    return {value, {}};
}

}  // namespace

// Floats are used for lengths and frequencies; typedDouble serves the band panel's margins and
// count.
Typed typedFloat(const std::string& text) {
    return typedNumber<float>(text, [](const char* s, char** stop) { return std::strtof(s, stop); });
}

TypedDouble typedDouble(const std::string& text) {
    return typedNumber<double>(text, [](const char* s, char** stop) { return std::strtod(s, stop); });
}

// This is an exact, case-sensitive match against the library's spellings, and any other word gives
// nullopt.
std::optional<ImpedanceDefinition> definitionOfWord(const std::string& word) {
    for (const Spelling<ImpedanceDefinition>& k : impedanceKindSpellings) {
        if (word == k.name) return k.value;
    }
    return std::nullopt;
}

std::string kindWordOf(ImpedanceDefinition definition) { return std::string(spellingOf(definition)); }

// An unknown name keeps the default's value and adds a message under the library's field name.
Wall wallOf(const PageInput& input, FieldMessages& messages) {
    Wall wall = defaultWall();
    if (!input.material.empty()) {
        if (auto metal = findMaterial(input.material)) wall.resistivity = metal->resistivity;
        else messages["resistivity"] = "unknown material";
    }
    if (!input.finish.empty()) {
        if (auto finish = findFinish(input.finish)) wall.roughness = finish->roughness;
        else messages["roughness"] = "unknown finish";
    }
    return wall;
}

// A length refusal's metres are restated in the page's unit. Every other refusal keeps the
// library's wording.
std::string refusalText(const InvalidInput& refusal, const SweepUnits& units) {
    if (!isLength(refusal.field())) return refusal.reason();
    return reasonInUnit(refusal, units.metresPerLength, units.length);
}

Design designOf(const PageInput& input) {
    Design design;
    design.units = sweepUnitsOf(input.unit);
    // An empty model keeps the default that Design starts with.
    if (!input.model.empty()) {
        if (const std::optional<Model> model = modelOfWord(input.model)) design.model = *model;
        else design.messages["model"] = "unknown model";
    }
    Guide& guide = design.guide;
    std::optional<StandardSize> size;
    // An unknown size leaves the optional empty, so its empty lengths are also reported as
    // missing.
    if (!input.size.empty()) {
        size = findStandardSize(input.size);
        if (size) guide = size->guide;
        else design.messages["size"] = "unknown size";
    }
    // Any text other than "single", including empty, gives a double ridge.
    guide.ridges = input.ridges == "single" ? RidgeType::singleRidge : RidgeType::doubleRidge;
    for (const LengthField& f : lengthFields) {
        const std::string& text = input.*f.text;
        if (text.empty()) {
            // With a standard size, an empty field keeps that size's value.
            if (!size) design.messages[f.field] = missing;
            continue;
        }
        const Typed typed = typedFloat(text);
        if (!typed.value) {
            design.messages[f.field] = typed.message;
            continue;
        }
        // With inches, where metresPerLength is 0.0254, "0.5" becomes 0.0127 m.
        guide.*f.member = static_cast<double>(*typed.value) * design.units.metresPerLength;
    }
    design.wall = wallOf(input, design.messages);
    if (!input.frequency.empty()) {
        const Typed typed = typedFloat(input.frequency);
        if (typed.value) design.frequency = static_cast<double>(*typed.value) * units::hertzPerGigahertz;
        else design.messages["frequency"] = typed.message;
    }
    // The library never sees a guide or wall built from texts the page could not read.
    if (!design.ok()) return design;
    // The library's own refusal: the first field it names. The frequency's
    // is asked where it is used (results.cpp).
    try {
        // The guide is checked before the wall, and only the first refusal is caught, so a wall
        // refusal shows only once the guide passes.
        validate(guide);
        validate(design.wall);
    } catch (const InvalidInput& refusal) {
        design.messages[refusal.field()] = refusalText(refusal, design.units);
    }
    return design;
}

}  // namespace ridgecal::web
