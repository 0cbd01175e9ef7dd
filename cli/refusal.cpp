#include "cli/refusal.h"

#include <charconv>

#include "cli/numbers.h"
#include "cli/usage_error.h"

namespace ridgecal::cli {
namespace {

// Rewrites every "(<number> <siUnit>)" in the reason into the user's unit.
std::string inUserUnit(const std::string& reason, const std::string& siUnit, const FieldSource& source) {
    if (siUnit.empty() || source.unit.empty()) return reason;
    const std::string ending = " " + siUnit + ")";
    std::string text;
    std::size_t from = 0;
    for (std::size_t open = reason.find('('); open != std::string::npos; open = reason.find('(', open + 1)) {
        double value = 0.0;
        const char* const start = reason.data() + open + 1;
        const auto [stop, error] = std::from_chars(start, reason.data() + reason.size(), value);
        const auto after = static_cast<std::size_t>(stop - reason.data());
        if (error != std::errc() || reason.compare(after, ending.size(), ending) != 0) continue;
        text += reason.substr(from, open + 1 - from);
        text += shortest(static_cast<float>(value / source.siPerUnit)) + " " + source.unit + ")";
        from = after + ending.size();
    }
    return text + reason.substr(from);
}

}  // namespace

std::string refusalMessage(const InvalidInput& refusal, const Sources& sources) {
    for (const FieldSource& source : sources) {
        if (source.field != refusal.field()) continue;
        return source.option + " " + source.text + ": " + inUserUnit(refusal.reason(), refusal.unit(), source);
    }
    return refusal.what();
}

void throwRefusal(const InvalidInput& refusal, const Sources& sources) {
    throw UsageError(refusalMessage(refusal, sources));
}

}  // namespace ridgecal::cli
