// The boundary between the public API (SI units, double precision) and the
// model (inches, GHz, ohms, kW, single precision): every input is validated
// and converted here, once, and every output converted back.
#pragma once

#include "ridgecal/units.h"
#include "design/impedance_kind.h"
#include "model/cross_section.h"
#include "ridgecal/guide.h"

namespace ridgecal::boundary {

// The guide in the model's units; throws InvalidInput for a guide the model
// cannot take. With gapFree the ridge gap is not read (synthesis finds it).
Dimensions toModel(const Guide& guide, bool gapFree = false);

// Frequency in GHz; throws InvalidInput unless positive and finite.
float toGigahertz(double frequency, const char* field = "frequency");

// Resistivity (ohm-inches) and roughness (inches) as the loss model takes
// them, converted in the same single-precision steps as the material menus.
struct ModelWall {
    float res = 0.0f;
    float sr = 0.0f;
};
ModelWall toModel(const Wall& wall);

// (breakdownField / the model's 36,830 V/inch)²: the factor on every peak
// power; exactly 1 for the default. The field validated by the caller.
double powerScale(double breakdownField);

// Impedance kind of the design procedures; throws for an unknown definition.
ImpedanceKind toModel(ImpedanceDefinition definition);

// Throws InvalidInput unless value is positive and finite.
void requirePositive(const char* field, double value, const char* unit);

inline double metres(float inches) { return static_cast<double>(inches) * units::metresPerInch; }
inline double hertz(float gigahertz) {
    return static_cast<double>(gigahertz) * units::hertzPerGigahertz;
}

}  // namespace ridgecal::boundary
