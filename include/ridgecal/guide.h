// What a ridge waveguide is made of: its cross-section and its walls, in SI
// units (metres, ohm-metres), and the error a front end gets for an input the
// model cannot take.
#pragma once

#include <stdexcept>
#include <string>

#include "ridgecal/units.h"

namespace ridgecal {

// Ridge type: a ridge centred on each broad wall, or one ridge on one broad wall.
enum class RidgeType { doubleRidge = 1, singleRidge = 2 };

// Inside dimensions of the cross-section, metres. A ridge gap equal to the
// height is the rectangular guide without ridges.
struct Guide {
    double width = 0.0;       // a, broad-wall inside width
    double height = 0.0;      // b, side-wall inside height
    double ridgeGap = 0.0;    // d, height of the gap under the ridge(s), 0 < d <= b
    double ridgeWidth = 0.0;  // s, 0 < s < a
    RidgeType ridges = RidgeType::doubleRidge;

    bool operator==(const Guide&) const = default;
};

// A conducting wall. A resistivity of 0 is a perfect conductor (no loss).
struct Wall {
    double resistivity = 0.0;  // bulk resistivity of the metal, ohm·m
    double roughness = 0.0;    // RMS surface roughness, m

    bool operator==(const Wall&) const = default;
};

// A guide's walls in two groups, each of its own metal and finish: the
// housing (the broad and side walls) and the ridges (their faces and sides),
// a silver-plated ridge in an aluminium body, say. One Wall is both alike.
struct Walls {
    Wall housing;
    Wall ridges;

    Walls() = default;
    Walls(const Wall& both) : housing(both), ridges(both) {}  // one wall for all: converts implicitly
    Walls(const Wall& housingWall, const Wall& ridgeWall) : housing(housingWall), ridges(ridgeWall) {}
    bool alike() const { return housing == ridges; }
};

// The three definitions of the guide impedance of a waveguide.
enum class ImpedanceDefinition {
    powerCurrent = 1,    // Z(P,I) = 2P / I², I the broad-wall longitudinal current
    voltageCurrent = 2,  // Z(V,I) = V / I, V the voltage across the gap at the centre
    powerVoltage = 3,    // Z(P,V) = V² / 2P
};

// Breakdown field strength of air that the peak power assumes: 36,830 V/inch
// (about 14.5 kV/cm, dry air at sea level), in V/m. Peak power scales with its square.
inline constexpr double defaultBreakdownField = 36830.0 / units::metresPerInch;

// An input the model cannot take. field() names it as the API spells it
// ("ridgeGap", "frequency"), value() is the value given (in the field's SI
// unit(), "m", "Hz", ...), reason() says what is wrong, and what() holds
// all three: "ridgeGap = 0.0127 m: must not exceed the height (0.01016 m)".
class InvalidInput : public std::invalid_argument {
public:
    InvalidInput(std::string field, double value, std::string unit, std::string reason);
    const std::string& field() const noexcept { return field_; }
    double value() const noexcept { return value_; }
    const std::string& unit() const noexcept { return unit_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string field_;
    double value_;
    std::string unit_;
    std::string reason_;
};

// Throws InvalidInput unless the model can take the guide: every size positive
// and at most largestDimension (ridgecal/limits.h, 1000 m), the gap at most the
// height, the ridge narrower than the guide, a known ridge type.
void validate(const Guide& guide);

// Throws InvalidInput unless resistivity and roughness are finite and not negative.
void validate(const Wall& wall);
// Both groups; the ridges' fields are named "ridgeResistivity" and "ridgeRoughness".
void validate(const Walls& walls);

// Throws InvalidInput (field "breakdownField") unless the breakdown field is
// positive and at most largestBreakdownField (ridgecal/limits.h), V/m: above
// it a peak power could not be represented. Every analysis, design and atlas
// lookup that takes a breakdown field calls it.
void validateBreakdownField(double breakdownField);

}  // namespace ridgecal
