// The row count of a stepped range, in single precision as the interactive
// program counts its rows.
#include "ridgecal/steps.h"

#include <cmath>

#include "ridgecal/guide.h"

namespace ridgecal {
namespace {

// Keeps a last step that the quotient falls just short of.
constexpr float lastStepAllowance = 0.0001f;
// Quotients from here on are not counted: the count would not fit 64 bits.
constexpr float countable = 1e18f;

void requireFinite(const char* field, double value) {
    if (!std::isfinite(value)) throw InvalidInput(field, value, "", "must be finite");
}

}  // namespace

std::uint64_t rowCount(double from, double to, double step) {
    requireFinite("from", from);
    requireFinite("to", to);
    if (to < from) throw InvalidInput("to", to, "", "must not be below from");
    if (!std::isfinite(step) || !(step > 0.0)) throw InvalidInput("step", step, "", "must be positive and finite");
    // Rows = integer part of (to − from)/step + 0.0001, plus one; single precision.
    const float span = static_cast<float>(to) - static_cast<float>(from);
    const float quotient = span / static_cast<float>(step) + lastStepAllowance;
    if (!std::isfinite(quotient) || !(quotient < countable)) return uncountableRows;
    return static_cast<std::uint64_t>(quotient) + 1;
}

float rowValue(float from, float step, std::uint64_t i) {
    return static_cast<float>(static_cast<double>(from) + static_cast<double>(i) * static_cast<double>(step));
}

float rowCoordinate(double fromDecimal, double stepDecimal, std::uint64_t i) {
    if (i == 0) return static_cast<float>(fromDecimal);
    return static_cast<float>(fromDecimal + static_cast<double>(i) * stepDecimal);
}

}  // namespace ridgecal
