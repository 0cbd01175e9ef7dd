// The units the command line reads and writes, each factor named and typed
// once, and the conversions of the library's SI values to the float that the
// model computed in the user's unit.
#pragma once

#include <cstdint>
#include <string_view>

#include "ridgecal/figure_text.h"
#include "ridgecal/limits.h"
#include "ridgecal/units.h"

namespace ridgecal::cli {

using namespace ridgecal::units;
inline constexpr double metresPerMetre = 1.0;
inline constexpr double percentPerShare = 100.0;

enum class LengthUnit { inch, millimetre };

// What the lengths, the loss and the roughness are read and written in.
struct Units {
    LengthUnit length = LengthUnit::inch;
    double metresPerLength = metresPerInch;
    std::string_view lengthName = unitNames::inch;
    double metresPerLossLength = metresPerFoot;  // loss in dB per this length
    std::string_view lossName = unitNames::decibelsPerFoot;
    double metresPerRoughness = metresPerMicroInch;
    std::string_view roughnessName = unitNames::microInch;
};

constexpr Units unitsOf(LengthUnit unit) {
    if (unit == LengthUnit::millimetre) {
        return {LengthUnit::millimetre, metresPerMillimetre, unitNames::millimetre, metresPerMetre,
                unitNames::decibelsPerMetre, metresPerMicrometre, unitNames::micrometre};
    }
    return {};
}

inline constexpr std::string_view gigahertzName = unitNames::gigahertz;
inline constexpr std::string_view ohmName = unitNames::ohm;
inline constexpr std::string_view kilowattName = unitNames::kilowatt;
inline constexpr std::string_view percentName = unitNames::percent;
inline constexpr std::string_view sensitivityName = "%/%";
inline constexpr std::string_view resistivityName = "micro-ohm-cm";
inline constexpr std::string_view breakdownFieldName = "kV/cm";

// SI values as the float of the output unit: for the model's own values this
// gives back the model's float exactly (metres / 0.0254 → the inches it computed).
inline float toLength(const Units& u, double metres) {
    return static_cast<float>(metres / u.metresPerLength);
}
inline float toGigahertz(double hertz) { return static_cast<float>(hertz / hertzPerGigahertz); }
inline float toKilowatts(double watts) { return static_cast<float>(watts / wattsPerKilowatt); }
inline float toLoss(const Units& u, double decibelsPerMetre) {
    return static_cast<float>(decibelsPerMetre * u.metresPerLossLength);
}
inline float toRoughness(const Units& u, double metres) {
    return static_cast<float>(metres / u.metresPerRoughness);
}
inline float toMicroOhmCm(double ohmMetres) {
    return static_cast<float>(ohmMetres / ohmMetresPerMicroOhmCm);
}
inline float toKilovoltsPerCm(double voltsPerMetre) {
    return static_cast<float>(voltsPerMetre / voltsPerMetrePerKilovoltPerCm);
}

// User values (floats in the user's unit, as the interactive program reads
// them) in SI.
inline double lengthMetres(const Units& u, float value) {
    return static_cast<double>(value) * u.metresPerLength;
}
inline double gigahertzHertz(float value) { return static_cast<double>(value) * hertzPerGigahertz; }

}  // namespace ridgecal::cli
