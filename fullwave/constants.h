// Physical constants and the few numerical choices shared by several steps of
// the full-wave solver, each named and typed once.
#pragma once

#include <numbers>

namespace ridgecal::fullwave {

// Speed of light in vacuum, m/s (exact by definition of the metre).
inline constexpr double speedOfLight = 299792458.0;

// Wave impedance of free space eta0 = mu0 c, ohms; the wave impedance of every
// TE mode tends to it far above cutoff.
inline constexpr double freeSpaceImpedance = 376.730313668;

// Permeability of free space mu0 = eta0 / c, H/m.
inline constexpr double vacuumPermeability = freeSpaceImpedance / speedOfLight;

inline constexpr double pi = std::numbers::pi;

}  // namespace ridgecal::fullwave
