/*
 * Turns the solver's dimensionless wall integrals into the TE10 attenuation and phase shift:
 * te10WallShift checks every input, converts the cutoff and frequency to wavenumbers, and for each
 * wall group scales one shift per ohm by the group's resistance and reactance before summing the
 * groups with their errors. The remaining functions give a wall's surface impedance from its
 * resistivity, frequency and roughness.
 */
#include "fullwave/wall_loss.h"

#include <cmath>
#include <string>

#include "fullwave/constants.h"
#include "ridgecal/message_number.h"

namespace ridgecal::fullwave {

namespace {

// The message names the field, its value, its unit and the rule it broke.
void require(bool holds, const char* field, double value, const char* unit, const std::string& rule) {
    if (!holds) throw Error(std::string(field) + " = " + messageNumber(value) + " " + unit + " " + rule);
}

void requireImpedance(const SurfaceImpedance& z, const char* resistance, const char* reactance) {
    require(std::isfinite(z.resistance) && z.resistance >= 0.0, resistance, z.resistance, "ohm",
            "must be finite and not negative");
    require(std::isfinite(z.reactance), reactance, z.reactance, "ohm", "must be finite");
}

// A resistivity of 0 passes, as a perfect conductor; a frequency of 0 does not, since the skin
// depth divides by omega.
void requireConductor(double resistivity, double frequency) {
    require(std::isfinite(resistivity) && resistivity >= 0.0, "resistivity", resistivity, "ohm m",
            "must be finite and not negative");
    require(std::isfinite(frequency) && frequency > 0.0, "frequency", frequency, "Hz", "must be positive and finite");
}

// The TE10 field at one frequency, SI units.
struct Propagation {
    double width = 0.0;   // a, m
    double kc = 0.0;      // cutoff wavenumber, 1/m
    double k = 0.0;       // free-space wavenumber, 1/m
    double beta = 0.0;    // lossless phase constant sqrt(k^2 - kc^2), 1/m
};

// delta gamma / Zs of one group, 1/(ohm m): (kc^4 a C + beta^2 L / a) / (2 k eta0 beta).
double shiftPerOhm(const Propagation& p, double circumferential, double longitudinal) {
    // Both terms come out in 1/m^3 and the denominator in ohm/m^2, which gives the 1/(ohm m) of
    // the result.
    return (std::pow(p.kc, 4) * p.width * circumferential + p.beta * p.beta * longitudinal / p.width) /
           (2.0 * p.k * freeSpaceImpedance * p.beta);
}

// Its error: the integrals' errors carried linearly, and the cutoff's by the
// derivative in kc (beta^2 = k^2 - kc^2):
// d/dkc = [4 kc^3 a C - 2 kc L / a + N kc / beta^2] / (2 k eta0 beta), N the numerator above.
double shiftPerOhmError(const Propagation& p, const WallIntegrals& w, double kcError) {
    const double c = w.circumferential.value;
    const double l = w.longitudinal.value;
    // The formula is linear in C and L, so passing their errors through it carries them directly.
    const double fromIntegrals = shiftPerOhm(p, w.circumferential.error, w.longitudinal.error);
    const double numerator = std::pow(p.kc, 4) * p.width * c + p.beta * p.beta * l / p.width;
    // The last term comes from the beta in the denominator, since dbeta/dkc = -kc/beta.
    const double slope = (4.0 * std::pow(p.kc, 3) * p.width * c - 2.0 * p.kc * l / p.width +
                          numerator * p.kc / (p.beta * p.beta)) /
                         (2.0 * p.k * freeSpaceImpedance * p.beta);
    // The two parts add in magnitude rather than in quadrature.
    return fromIntegrals + std::abs(slope) * kcError;
}

WallShift groupShift(const Propagation& p, const WallIntegrals& w, double kcError, const SurfaceImpedance& z) {
    const double perOhm = shiftPerOhm(p, w.circumferential.value, w.longitudinal.value);
    const double perOhmError = shiftPerOhmError(p, w, kcError);
    // The reactance's error uses |Xs|, so a capacitive wall with Xs < 0 still gets a nonnegative
    // error.
    return {{z.resistance * perOhm, z.resistance * perOhmError},
            {z.reactance * perOhm, std::abs(z.reactance) * perOhmError}};
}

Estimate sum(const Estimate& p, const Estimate& q) {
    // Errors add linearly, because both groups draw on the same cutoff and its error.
    return {p.value + q.value, p.error + q.error};
}

}  // namespace

Te10WallShift te10WallShift(const Te10Walls& walls, double width, const Estimate& cutoff, double frequency,
                            const WallImpedances& impedances) {
    require(std::isfinite(width) && width > 0.0, "width", width, "m", "must be positive and finite");
    require(std::isfinite(cutoff.value) && cutoff.value > 0.0, "cutoff", cutoff.value, "Hz",
            "must be positive and finite");
    require(std::isfinite(cutoff.error) && cutoff.error >= 0.0, "cutoff error", cutoff.error, "Hz",
            "must be finite and not negative");
    // A frequency strictly above the cutoff keeps beta positive, which shiftPerOhm and its error
    // divide by.
    require(std::isfinite(frequency) && frequency > cutoff.value, "frequency", frequency, "Hz",
            "must be finite and above the TE10 cutoff (" + messageNumber(cutoff.value) + " Hz)");
    requireImpedance(impedances.housing, "housing resistance", "housing reactance");
    requireImpedance(impedances.ridges, "ridge resistance", "ridge reactance");

    Propagation p;
    p.width = width;
    // Example: a 10 GHz cutoff gives kc = 2 pi 1e10 / c, about 209.6 1/m.
    p.kc = 2.0 * pi * cutoff.value / speedOfLight;
    p.k = 2.0 * pi * frequency / speedOfLight;
    // The factored form loses less precision than k^2 - kc^2 just above cutoff, where k and kc are
    // close.
    p.beta = std::sqrt((p.k - p.kc) * (p.k + p.kc));
    const double kcError = 2.0 * pi * cutoff.error / speedOfLight;

    Te10WallShift shift;
    shift.housing = groupShift(p, walls.housing, kcError, impedances.housing);
    shift.ridges = groupShift(p, walls.ridges, kcError, impedances.ridges);
    shift.total = {sum(shift.housing.attenuation, shift.ridges.attenuation),
                   sum(shift.housing.phaseShift, shift.ridges.phaseShift)};
    return shift;
}

double skinDepth(double resistivity, double frequency) {
    requireConductor(resistivity, frequency);
    const double omega = 2.0 * pi * frequency;
    // Example: rho = 1.7e-8 ohm m at 1 GHz gives omega mu0 about 7.90e3, so delta is about 2.07
    // micrometres.
    return std::sqrt(2.0 * resistivity / (omega * vacuumPermeability));
}

double smoothSurfaceResistance(double resistivity, double frequency) {
    requireConductor(resistivity, frequency);
    const double omega = 2.0 * pi * frequency;
    return std::sqrt(omega * vacuumPermeability * resistivity / 2.0);
}

double roughnessFactor(double roughness, double skinDepth) {
    require(std::isfinite(roughness) && roughness >= 0.0, "roughness", roughness, "m",
            "must be finite and not negative");
    require(std::isfinite(skinDepth) && skinDepth > 0.0, "skin depth", skinDepth, "m",
            "must be positive and finite");
    // atan runs from 0 toward pi/2, so K runs from 1 toward 2; a roughness equal to the skin depth
    // gives atan(0.485), about 0.452, and K about 1.288.
    return 1.0 + 2.0 * std::atan(roughnessScale * roughness / skinDepth) / pi;
}

SurfaceImpedance wallImpedance(const Wall& wall, double frequency) {
    const double rs = smoothSurfaceResistance(wall.resistivity, frequency);
    // Checked here as well so that a bad roughness is refused even for a perfect conductor, which
    // returns before roughnessFactor runs.
    require(std::isfinite(wall.roughness) && wall.roughness >= 0.0, "roughness", wall.roughness, "m",
            "must be finite and not negative");
    // This must come before roughnessFactor, which refuses the zero skin depth that a zero
    // resistivity gives.
    if (rs == 0.0) return {};  // a perfect conductor
    const double k = roughnessFactor(wall.roughness, skinDepth(wall.resistivity, frequency));
    // One factor on both parts keeps the reactance equal to the resistance.
    return {k * rs, k * rs};
}

}  // namespace ridgecal::fullwave
