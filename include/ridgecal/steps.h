// Rows of a stepped range, counted once for the scripted front ends (the
// command line and the Python module): from, from + step, ... up to `to`.
#pragma once

#include <cstdint>
#include <limits>

namespace ridgecal {

// A count too large to hold: a quotient of 1e18 or more, or not finite.
inline constexpr std::uint64_t uncountableRows = std::numeric_limits<std::uint64_t>::max();

// trunc((to − from) / step + 0.0001) + 1, each value and the quotient in
// single precision, as the interactive program counts its rows; the 0.0001
// keeps a last row that the quotient falls just short of ((1.3 − 1) / 0.1 is
// just below 3). Values in the range's own unit (GHz, inches, ohms). The count
// is not bounded here: a caller refuses one above mostRows (limits.h), and
// uncountableRows stands for one too large to hold. Throws InvalidInput unless
// from and to are finite, to is not below from, and step is positive and finite.
std::uint64_t rowCount(double from, double to, double step);

// Row i of a stepped range as the model takes it: float(from + i·step) in
// double of the floats read, as the interactive program steps.
float rowValue(float from, float step, std::uint64_t i);

// Row i as a front end shows it: computed in double from the decimals as
// typed, so that its shortest text is the user's decimal (0.35 where the
// float steps add up to 0.35000002). Row 0 is the float of `from`.
float rowCoordinate(double fromDecimal, double stepDecimal, std::uint64_t i);

}  // namespace ridgecal
