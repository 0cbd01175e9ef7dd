// The error for an input the model cannot take: field, value, unit, reason.
#include <cstdio>
#include <string>

#include "ridgecal/guide.h"

namespace ridgecal {
namespace {

std::string message(const std::string& field, double value, const std::string& unit,
                    const std::string& reason) {
    char number[32];
    std::snprintf(number, sizeof number, "%.6g", value);
    std::string text = field + " = " + number;
    if (!unit.empty()) text += " " + unit;
    return text + ": " + reason;
}

}  // namespace

InvalidInput::InvalidInput(std::string field, double value, std::string unit, std::string reason)
    : std::invalid_argument(message(field, value, unit, reason)),
      field_(std::move(field)),
      value_(value),
      unit_(std::move(unit)),
      reason_(std::move(reason)) {}

}  // namespace ridgecal
