// --kind: which guide impedance a design procedure works on.
#pragma once

#include <string>
#include <string_view>

#include "ridgecal/guide.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

void addKindOption(CLI::App& app, std::string& kind, std::string_view purpose);
ImpedanceDefinition kindOf(const std::string& kind);
// "Z(P,I)", "Z(V,I)", "Z(P,V)".
std::string_view headingOf(ImpedanceDefinition definition);
// "pi", "vi", "pv".
std::string_view nameOf(ImpedanceDefinition definition);

}  // namespace ridgecal::cli
