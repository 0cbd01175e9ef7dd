// A short decimal number read exactly without the general conversion: for a
// standard library whose floating-point from_chars is missing (Emscripten's),
// where strtod takes about a microsecond a number and the atlas holds 400,000.
#pragma once

#include <optional>
#include <string_view>

namespace ridgecal::atlas {

// The double nearest a word of the form [-]digits[.digits][e[+-]digits] with
// at most 15 significant digits and a power of ten within ±22 once the point
// is moved: the digits and the power are then exact doubles, and the one
// multiplication or division between them rounds once, correctly, to the
// value from_chars gives. Empty for any other word, which the caller reads
// the general way.
std::optional<double> shortDecimal(std::string_view word);

}  // namespace ridgecal::atlas
