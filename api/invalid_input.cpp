// The error for an input the model cannot take: field, value, unit, reason.
#include <string>

#include "ridgecal/guide.h"
#include "ridgecal/message_number.h"

namespace ridgecal {
namespace {

std::string message(const std::string& field, double value, const std::string& unit,
                    const std::string& reason) {
    std::string text = field + " = " + messageNumber(value);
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
