// Validation and conversion of every input at the API boundary.
#include "api/boundary.h"

#include <cmath>
#include <string>

#include "model/reference_tables.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"

namespace ridgecal::boundary {
namespace {

// A length in inches, refused unless positive, at most largestDimension and
// not below the range of single precision.
float toInches(const char* field, double metres) {
    // Positivity and finiteness are checked first, so NaN and infinity never reach the comparison
    // with largestDimension.
    requirePositive(field, metres, "m");
    if (metres > largestDimension) {
        throw InvalidInput(field, metres, "m",
                           "must not exceed the largest size the model computes power and impedances for (" +
                               messageNumber(largestDimension) + " m)");
    }
    // A positive length can still round to zero in single precision; such a length is refused
    // here.
    const float inches = static_cast<float>(metres / units::metresPerInch);
    if (!(inches > 0.0f) || !std::isfinite(inches)) {
        throw InvalidInput(field, metres, "m", "outside the range the model can compute with");
    }
    return inches;
}

void requireNotNegative(const char* field, double value, const char* unit) {
    // NaN fails isfinite and is refused; zero passes.
    if (!std::isfinite(value) || value < 0.0) {
        throw InvalidInput(field, value, unit, "must be zero or positive, and finite");
    }
}

}  // namespace

void requirePositive(const char* field, double value, const char* unit) {
    // !(value > 0) refuses zero, negative zero and negative values.
    if (!std::isfinite(value) || !(value > 0.0)) {
        throw InvalidInput(field, value, unit, "must be positive and finite");
    }
}

Dimensions toModel(const Guide& guide, bool gapFree) {
    Dimensions g;
    g.a = toInches("width", guide.width);
    g.b = toInches("height", guide.height);
    g.s = toInches("ridgeWidth", guide.ridgeWidth);
    // With gapFree the gap is set to the height, the empty guide, and ridgeGap is neither read nor
    // checked.
    g.d = gapFree ? g.b : toInches("ridgeGap", guide.ridgeGap);
    // The lengths are checked before the ridge type, so a bad length is reported first; the
    // model's m is the enum's own number, 1 or 2.
    if (guide.ridges != RidgeType::doubleRidge && guide.ridges != RidgeType::singleRidge) {
        throw InvalidInput("ridges", static_cast<double>(guide.ridges), "",
                           "must be 1 (double ridge) or 2 (single ridge)");
    }
    g.m = static_cast<int>(guide.ridges);
    // Compared as the model sees them: a gap that rounds to the height is the empty guide.
    if (g.d > g.b) {
        throw InvalidInput("ridgeGap", guide.ridgeGap, "m",
                           "must not exceed the height (" + messageNumber(guide.height) + " m)");
    }
    // Written as !(s < a) so a ridge exactly as wide as the guide is refused.
    if (!(g.s < g.a)) {
        throw InvalidInput("ridgeWidth", guide.ridgeWidth, "m",
                           "must be narrower than the width (" + messageNumber(guide.width) + " m)");
    }
    return g;
}

float toGigahertz(double frequency, const char* field) {
    requirePositive(field, frequency, "Hz");
    const float gigahertz = static_cast<float>(frequency / units::hertzPerGigahertz);
    if (!(gigahertz > 0.0f) || !std::isfinite(gigahertz)) {
        throw InvalidInput(field, frequency, "Hz", "outside the range the model can compute with");
    }
    return gigahertz;
}

ModelWall toModel(const Wall& wall) {
    requireNotNegative("resistivity", wall.resistivity, "ohm·m");
    requireNotNegative("roughness", wall.roughness, "m");
    // As the material menus store a choice: micro-ohm-cm and micro-inches first.
    const float res1 = static_cast<float>(wall.resistivity / units::ohmMetresPerMicroOhmCm);
    const float sr1 = static_cast<float>(wall.roughness / units::metresPerMicroInch);
    // A finite, non-negative value can still overflow float on conversion, so finiteness is
    // checked again after it.
    if (!std::isfinite(res1)) {
        throw InvalidInput("resistivity", wall.resistivity, "ohm·m",
                           "outside the range the model can compute with");
    }
    if (!std::isfinite(sr1)) {
        throw InvalidInput("roughness", wall.roughness, "m",
                           "outside the range the model can compute with");
    }
    return {resistivityOhmInch(res1), roughnessInch(sr1)};
}

double powerScale(double breakdownField) {
    // Twice the default field gives a factor of 4.
    const double ratio = breakdownField / defaultBreakdownField;
    return ratio * ratio;
}

ImpedanceKind toModel(ImpedanceDefinition definition) {
    switch (definition) {
        case ImpedanceDefinition::powerCurrent: return ImpedanceKind::powerCurrent;
        case ImpedanceDefinition::voltageCurrent: return ImpedanceKind::voltageCurrent;
        case ImpedanceDefinition::powerVoltage: return ImpedanceKind::powerVoltage;
    }
    // An enum value outside the three listed falls out of the switch and is refused here.
    throw InvalidInput("definition", static_cast<double>(definition), "",
                       "must be 1 Z(P,I), 2 Z(V,I) or 3 Z(P,V)");
}

}  // namespace ridgecal::boundary

namespace ridgecal {

// Each validate is the conversion with its result discarded, so validate and toModel refuse
// exactly the same inputs.
void validate(const Guide& guide) { (void)boundary::toModel(guide); }
void validate(const Wall& wall) { (void)boundary::toModel(wall); }

void validate(const Walls& walls) {
    validate(walls.housing);
    try {
        // The ridge wall is checked through the same Wall rule, then its refusal is renamed: a
        // resistivity field becomes ridgeResistivity and any other field ridgeRoughness, with
        // value, unit and reason kept.
        validate(walls.ridges);
    } catch (const InvalidInput& refusal) {
        throw InvalidInput(refusal.field() == "resistivity" ? "ridgeResistivity" : "ridgeRoughness", refusal.value(),
                           refusal.unit(), refusal.reason());
    }
}

void validateBreakdownField(double breakdownField) {
    boundary::requirePositive("breakdownField", breakdownField, "V/m");
    // Checked after requirePositive, so the bound is only compared against a finite positive
    // field.
    if (breakdownField > largestBreakdownField) {
        throw InvalidInput("breakdownField", breakdownField, "V/m",
                           "must not exceed the largest field a peak power can be represented for (" +
                               messageNumber(largestBreakdownField) + " V/m)");
    }
}

}  // namespace ridgecal
