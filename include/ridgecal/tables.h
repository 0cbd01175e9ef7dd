// Reference tables: the standard double-ridge sizes, wall metals and surface
// finishes, in SI units.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ridgecal/guide.h"

namespace ridgecal {

struct StandardSize {
    std::string_view name;  // "WRD-750"
    double bandLow = 0.0;   // Hz, lowest frequency of the size's band
    double bandHigh = 0.0;  // Hz, highest frequency
    Guide guide;            // double ridge, metres
};

struct Material {
    std::string_view name;     // "copper"
    double resistivity = 0.0;  // ohm·m
};

struct Finish {
    std::string_view name;   // "polished"
    double roughness = 0.0;  // RMS, m
};

// The eight standard sizes, WRD-250 to WRD-180, lowest band first.
std::span<const StandardSize> standardSizes();
// Wall metals: silver-plated, copper, gold-plated, aluminum (6061), brass, steel.
std::span<const Material> materials();
// Surface finishes: milling, extrusion, grinding, polished, smooth.
std::span<const Finish> finishes();

// Look-ups by name, ignoring case ("wrd-750", "Copper"); empty when unknown.
std::optional<StandardSize> findStandardSize(std::string_view name);
std::optional<Material> findMaterial(std::string_view name);
std::optional<Finish> findFinish(std::string_view name);

// The walls that the interactive program's defaults give: 6061 aluminum, smooth.
Wall defaultWall();

}  // namespace ridgecal
