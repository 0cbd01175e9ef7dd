// The library's refusal of an input (ridgecal::InvalidInput, in SI units and
// the API's field names) told in the user's terms: the option that gave the
// value, the value as given, and the reason with its numbers in the user's
// unit: "--gap 0.5: must not exceed the height (0.321 in)".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ridgecal/guide.h"

namespace ridgecal::cli {

struct FieldSource {
    std::string field;    // the API's name: "ridgeGap"
    std::string option;   // "--gap"
    std::string text;     // the value as given: "0.5", or "0.136 (from WRD-750)"
    double siPerUnit = 1.0;  // SI per user unit, for numbers in the reason
    std::string unit;     // the user's unit: "in"
};
using Sources = std::vector<FieldSource>;

// The refusal as a UsageError message.
std::string refusalMessage(const InvalidInput& refusal, const Sources& sources);

[[noreturn]] void throwRefusal(const InvalidInput& refusal, const Sources& sources);

// Runs `call`; an InvalidInput it throws becomes a UsageError in the user's terms.
template <typename Call>
auto translated(const Sources& sources, Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const InvalidInput& refusal) {
        throwRefusal(refusal, sources);
    }
}

}  // namespace ridgecal::cli
