// Reads the fixed-column number field that the defaults file and every
// keyboard entry use: columns 1 to 13, optional sign, digits with optional
// point, optional exponent (E or D, either case), blanks anywhere ignored,
// no implied decimals, a blank field reading as 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ridgecal::text {

inline constexpr std::size_t numberFieldWidth = 13;

// The value of the field, or nothing when it cannot be read as a number
// (including a value beyond the single-precision range).
std::optional<float> readNumberField(std::string_view line);

// Columns 1 to `width` of the line, filled up with blanks.
std::string readTextField(std::string_view line, std::size_t width);

// Nearest integer to a menu entry, halves away from zero; values beyond the
// 32-bit range are clamped to it.
int nearestInt(float value);

// Strips one line end from a line read as text: a trailing carriage return
// belongs to the line end.
std::string_view withoutLineEnd(std::string_view line);

}  // namespace ridgecal::text
