/*
 * Registers --kind with Z(P,V) as its default and gives each impedance definition two names: the
 * library's heading and the spelling the option reads.
 */
#include "cli/kind_option.h"

#include <array>

#include "cli/options.h"
#include "ridgecal/names.h"

namespace ridgecal::cli {

void addKindOption(CLI::App& app, ImpedanceDefinition& kind, std::string_view purpose) {
    // Reset before parsing, so a run without --kind sees the default.
    kind = defaultKind;
    addChoiceOption<ImpedanceDefinition>(
        app, "--kind", kind, impedanceKindSpellings,
        std::string(purpose) +
            ": pv = Z(P,V) (default: it stays finite and agrees best with measured data; the Python module's "
            "default too), pi = Z(P,I), vi = Z(V,I)");
}

std::string_view headingOf(ImpedanceDefinition definition) { return name(definition); }

std::string_view nameOf(ImpedanceDefinition definition) {
    return spellingOf(definition);
}

}  // namespace ridgecal::cli
