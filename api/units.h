// SI factors of the model's units, each named and typed once.
#pragma once

namespace ridgecal::units {

inline constexpr double metresPerInch = 0.0254;
inline constexpr double metresPerFoot = 0.3048;
inline constexpr double hertzPerGigahertz = 1e9;
inline constexpr double wattsPerKilowatt = 1e3;
inline constexpr double ohmMetresPerMicroOhmCm = 1e-8;
inline constexpr double metresPerMicroInch = 0.0254e-6;
// The model's breakdown field strength, 36,830 V/inch, in V/m.
inline constexpr double modelBreakdownField = 36830.0 / metresPerInch;

}  // namespace ridgecal::units
