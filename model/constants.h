// Physical constants of the ridge waveguide model, in the program's units
// (inches, GHz, ohms). Every value is the single-precision number the
// routines compute with.
#pragma once

namespace ridgecal {

inline constexpr float pi = 3.1415927f;
// Speed of light in inch·GHz: a wavelength in inches is c / (frequency in GHz).
inline constexpr float c = 11.802855f;
// Impedance of free space, ohms.
inline constexpr float eta = 376.73047f;
// Breakdown field strength, volts per inch.
inline constexpr float ebd = 36830.0f;
// Permeability of free space, nanohenries per inch.
inline constexpr float uo = 31.92f;
// Decibels per neper.
inline constexpr float dbPerNeper = 8.686f;
// Inches per foot.
inline constexpr float inchesPerFoot = 12.0f;

}  // namespace ridgecal
