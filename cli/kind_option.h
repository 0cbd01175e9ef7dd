// --kind: which guide impedance a design procedure works on. Z(P,V) by
// default, as in the Python module: the definition that stays finite and
// agrees best with measured data.
#pragma once

#include <string>
#include <string_view>

#include "ridgecal/guide.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

inline constexpr ImpedanceDefinition defaultKind = ImpedanceDefinition::powerVoltage;

void addKindOption(CLI::App& app, ImpedanceDefinition& kind, std::string_view purpose);
// "Z(P,I)", "Z(V,I)", "Z(P,V)".
std::string_view headingOf(ImpedanceDefinition definition);
// "pi", "vi", "pv".
std::string_view nameOf(ImpedanceDefinition definition);

}  // namespace ridgecal::cli
