// SI factors of the units engineers of this field use, each named and typed
// once: a value in the unit times the factor gives the SI value.
#pragma once

#include <numbers>

namespace ridgecal::units {

inline constexpr double metresPerInch = 0.0254;
inline constexpr double metresPerMillimetre = 1e-3;
inline constexpr double metresPerFoot = 0.3048;
inline constexpr double metresPerMicroInch = 0.0254e-6;
inline constexpr double metresPerMicrometre = 1e-6;
inline constexpr double hertzPerGigahertz = 1e9;
inline constexpr double wattsPerKilowatt = 1e3;
inline constexpr double ohmMetresPerMicroOhmCm = 1e-8;
inline constexpr double voltsPerMetrePerKilovoltPerCm = 1e5;
// An attenuation in dB over this is in nepers: 20/ln 10 ≈ 8.686 dB per neper.
inline constexpr double decibelsPerNeper = 20.0 / std::numbers::ln10;

}  // namespace ridgecal::units
