/*
 * Reads frequency options in GHz and holds typed magnitudes to the bounds in magnitudes.h. A
 * frequency above mostGigahertz is refused with a UsageError suggesting the value divided by hertz
 * per gigahertz. An inch length above mostInchesWithoutWarning only produces warning text, which
 * the caller prints.
 */
#include "cli/magnitudes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "cli/numbers.h"
#include "cli/usage_error.h"
#include "ridgecal/units.h"

namespace ridgecal::cli {

void checkGigahertz(std::string_view option, std::string_view text, double gigahertz) {
    // Written as a negated comparison, so NaN returns here along with every value at or below the
    // bound.
    if (!(gigahertz > mostGigahertz)) return;
    const std::string given(text);
    // The suggestion treats the typed number as hertz: "--from 8e9" divides by hertzPerGigahertz
    // and suggests 8 GHz.
    const float meant = static_cast<float>(gigahertz / units::hertzPerGigahertz);
    throw UsageError(std::string(option) + " " + given + ": frequencies are in GHz; " + given +
                     " GHz is above the bound of " + grouped(static_cast<std::uint64_t>(mostGigahertz)) +
                     " GHz (did you mean " + shortest(meant) + " GHz?)");
}

float gigahertzOf(std::string_view option, const std::string& text) {
    const float value = parseFloat(option, text);
    // The bound is checked on a double reading of the same text, while the float reading is what
    // the caller gets back.
    checkGigahertz(option, text, parseDouble(option, text));
    return value;
}

std::optional<float> frequencyOrInfinityOf(std::string_view option, const std::string& text) {
    // An option left empty means infinite frequency.
    if (text.empty()) return std::nullopt;
    std::string lower = text;
    // Lower-cased so that "INF", "Inf" and "Infinity" match the three spellings below.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    constexpr std::array<std::string_view, 3> infinite{"inf", "infinity", "infinite"};
    if (std::find(infinite.begin(), infinite.end(), lower) != infinite.end()) return std::nullopt;
    return gigahertzOf(option, text);
}

std::optional<std::string> inchesWarning(std::string_view option, std::string_view text, double inches) {
    if (!(inches > mostInchesWithoutWarning)) return std::nullopt;
    const std::string given(text);
    return std::string(option) + " " + given + ": lengths are in inches; " + given + " in is above " +
           shortest(static_cast<float>(mostInchesWithoutWarning)) + " in (use --unit mm for millimetres)";
}

}  // namespace ridgecal::cli
