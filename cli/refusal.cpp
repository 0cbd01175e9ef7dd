/*
 * Tells a library refusal in the user's terms: the first source naming the refused field supplies
 * the option, the typed value and the unit; with no match, the library's message stands.
 */
#include "cli/refusal.h"

#include "cli/usage_error.h"
#include "ridgecal/figure_text.h"

namespace ridgecal::cli {

std::string refusalMessage(const InvalidInput& refusal, const Sources& sources) {
    for (const FieldSource& source : sources) {
        if (source.field != refusal.field()) continue;
        return source.option + " " + source.text + ": " + reasonInUnit(refusal, source.siPerUnit, source.unit);
    }
    return refusal.what();
}

void throwRefusal(const InvalidInput& refusal, const Sources& sources) {
    throw UsageError(refusalMessage(refusal, sources));
}

}  // namespace ridgecal::cli
