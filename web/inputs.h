// The page's inputs as typed (texts, in the page's unit) read into the
// API's types as the command line reads its options: a length or a
// frequency is the float of its text, converted to SI; a dimension left
// empty is the standard size's; the model by its option word. A value the
// page cannot take is a message for its field, keyed by the API's field
// name ("ridgeGap"), in the words of the library's refusal.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "ridgecal/ridgecal.h"

namespace ridgecal::web {

// What the page holds, as typed.
struct PageInput {
    std::string unit = "in";  // "in" or "mm"
    std::string size;         // "WRD-750", or empty for dimensions alone
    std::string width;        // empty: the size's
    std::string height;
    std::string ridgeGap;
    std::string ridgeWidth;
    std::string ridges = "double";  // "double" or "single"
    std::string material;     // a metal of tables.h; empty: the library's default wall
    std::string finish;       // a finish of tables.h; empty: the library's default
    std::string frequency;    // GHz
    std::string model;        // optionWord(Model): "closed-form" (also when empty) or "full-wave"
};

using FieldMessages = std::map<std::string, std::string>;  // API field name → message

// The guide and wall read from the page, with a message for each field
// that the page or the library cannot take.
struct Design {
    SweepUnits units;
    Model model = Model::closedForm;
    Guide guide;
    Wall wall = defaultWall();
    std::optional<double> frequency;  // Hz; empty when not given
    FieldMessages messages;
    bool ok() const { return messages.empty(); }
};

// Reads and validates the guide, the wall and the frequency.
Design designOf(const PageInput& input);

// The page's wall: its material and finish, the library's default where
// empty; a message under "resistivity" or "roughness" for a name it has not.
Wall wallOf(const PageInput& input, FieldMessages& messages);

// The definition of a kind's word (the library's: "pv"); empty for a word that names none.
std::optional<ImpedanceDefinition> definitionOfWord(const std::string& word);
// The word of a definition: "pv".
std::string kindWordOf(ImpedanceDefinition definition);

// A number typed into a field, or a message.
template <typename T>
struct TypedNumber {
    std::optional<T> value;
    std::string message;  // empty when value is set
};
// The float of a field's text.
using Typed = TypedNumber<float>;
Typed typedFloat(const std::string& text);
// The double of a field's text, for the inputs the command line also reads
// in double precision (the band's margins).
using TypedDouble = TypedNumber<double>;
TypedDouble typedDouble(const std::string& text);

// The library's refusal in the page's words: its reason with its numbers
// in the page's unit when the field is a length.
std::string refusalText(const InvalidInput& refusal, const SweepUnits& units);

}  // namespace ridgecal::web
