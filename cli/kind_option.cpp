#include "cli/kind_option.h"

#include <CLI/CLI.hpp>

#include "cli/usage_error.h"

namespace ridgecal::cli {

void addKindOption(CLI::App& app, std::string& kind, std::string_view purpose) {
    app.add_option("--kind", kind,
                   std::string(purpose) + ": pi = Z(P,I) (default), vi = Z(V,I), pv = Z(P,V)")
        ->type_name("pi|vi|pv");
}

ImpedanceDefinition kindOf(const std::string& kind) {
    if (kind.empty() || kind == "pi") return ImpedanceDefinition::powerCurrent;
    if (kind == "vi") return ImpedanceDefinition::voltageCurrent;
    if (kind == "pv") return ImpedanceDefinition::powerVoltage;
    throw UsageError("--kind " + kind + ": must be pi, vi or pv");
}

std::string_view headingOf(ImpedanceDefinition definition) {
    switch (definition) {
        case ImpedanceDefinition::voltageCurrent: return "Z(V,I)";
        case ImpedanceDefinition::powerVoltage: return "Z(P,V)";
        case ImpedanceDefinition::powerCurrent: break;
    }
    return "Z(P,I)";
}

std::string_view nameOf(ImpedanceDefinition definition) {
    switch (definition) {
        case ImpedanceDefinition::voltageCurrent: return "vi";
        case ImpedanceDefinition::powerVoltage: return "pv";
        case ImpedanceDefinition::powerCurrent: break;
    }
    return "pi";
}

}  // namespace ridgecal::cli
