// The fixed reference tables: standard double-ridge sizes, conductor
// resistivities and surface roughness, in the program's units. The dialog
// shows and offers them; the public API gives them in SI units.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ridgecal {

// Standard double-ridge waveguide sizes.
inline constexpr std::array<std::string_view, 8> wrdname{
    "WRD-250", "WRD-350", "WRD-475", "WRD-500", "WRD-650", "WRD-750", "WRD-110", "WRD-180"};

// Per size: low and high band frequency (GHz), width A, height B, ridge
// width S, ridge gap D (inches).
inline constexpr std::array<std::array<float, 6>, 8> wrdsize{{
    {2.6f, 7.8f, 1.655f, 0.715f, 0.44f, 0.15f},
    {3.5f, 8.2f, 1.48f, 0.688f, 0.37f, 0.292f},
    {4.75f, 11.0f, 1.09f, 0.506f, 0.272f, 0.215f},
    {5.0f, 18.0f, 0.752f, 0.323f, 0.188f, 0.063f},
    {6.5f, 18.0f, 0.72f, 0.321f, 0.173f, 0.101f},
    {7.5f, 18.0f, 0.691f, 0.321f, 0.173f, 0.136f},
    {11.0f, 26.5f, 0.471f, 0.219f, 0.118f, 0.093f},
    {18.0f, 40.0f, 0.288f, 0.134f, 0.072f, 0.057f},
}};

// Conductor resistivity, micro-ohm-cm, in menu order: silver-plated, copper,
// gold-plated, 6061 aluminum, brass, steel.
inline constexpr std::array<float, 6> ro{1.6f, 1.7f, 2.44f, 4.0f, 7.0f, 11.8f};
// The row a blank menu entry selects: 6061 aluminum.
inline constexpr std::size_t defaultResistivityRow = 3;

// RMS surface roughness, micro-inches, in menu order: milling, extrusion,
// grinding, polished, smooth.
inline constexpr std::array<float, 5> rough{250.0f, 125.0f, 63.0f, 32.0f, 1.0f};
// The row a blank menu entry selects: 1 micro-inch.
inline constexpr std::size_t defaultRoughnessRow = 4;

// Resistivity as the loss model uses it (ohm-inches) from micro-ohm-cm.
inline float resistivityOhmInch(float res1) { return res1 * 1e-6f / 2.54f; }
// Roughness as the loss model uses it (inches) from micro-inches.
inline float roughnessInch(float sr1) { return sr1 * 1e-6f; }

}  // namespace ridgecal
