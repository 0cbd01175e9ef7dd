// Analysis of one cross-section: the TE10 and TE20 cutoffs, the guide
// impedances and the peak power at infinite frequency, then the same carried
// to an operating frequency with the guide wavelength, the conductor loss and
// the circular-polarization point. SI units: metres, hertz, ohms, watts, dB/m.
//
// A physical outcome (a guide below cutoff, a search that gave up) is a status
// beside the values; a value that has no meaning then is an empty optional,
// never a number. Every call is independent and may run on many threads at once.
#pragma once

#include <optional>

#include "ridgecal/guide.h"

namespace ridgecal {

// How a cutoff was found.
enum class CutoffStatus {
    found,        // the transverse-resonance search converged
    closedForm,   // no search was needed: the guide has no effective ridge, so
                  // the rectangular guide's formula applies
    searchFailed, // the search gave up at its bound; the cutoff is not known
};

struct Cutoff {
    CutoffStatus status = CutoffStatus::searchFailed;
    std::optional<double> frequency;   // Hz
    std::optional<double> wavelength;  // m, free-space wavelength at cutoff
};

// Guide impedances, ohms.
struct Impedances {
    double powerCurrent = 0.0;    // Z(P,I)
    double voltageCurrent = 0.0;  // Z(V,I)
    double powerVoltage = 0.0;    // Z(P,V)

    double of(ImpedanceDefinition definition) const {
        switch (definition) {
            case ImpedanceDefinition::voltageCurrent: return voltageCurrent;
            case ImpedanceDefinition::powerVoltage: return powerVoltage;
            case ImpedanceDefinition::powerCurrent: break;
        }
        return powerCurrent;
    }
};

namespace detail {
// The model's own single-precision values (inches, GHz, ohms, kW) for a
// cross-section, kept so that a later call carries on with exactly the numbers
// the model computed. Not for callers.
struct ModelState {
    float a = 0.0f, b = 0.0f, d = 0.0f, s = 0.0f;
    int m = 1;
    float by01 = 0.0f, lc10 = 0.0f, fc10 = 0.0f, lc20 = 0.0f, fc20 = 0.0f;
    float zpioo = 0.0f, zvioo = 0.0f, zpvoo = 0.0f, ptot = 0.0f, pcpr = 0.0f;
    double powerScale = 1.0;  // (breakdown field / model's 36,830 V/inch)²
};
}  // namespace detail

// One cross-section at infinite frequency. When the TE10 search failed, every
// value that depends on it is empty.
struct CrossSection {
    Guide guide;
    double breakdownField = defaultBreakdownField;  // V/m, the field the peak power assumes
    Cutoff te10;
    Cutoff te20;
    std::optional<double> stepSusceptance;    // B/Y0 of the ridge step at the TE10 cutoff
    std::optional<Impedances> impedance;      // at infinite frequency, ohms
    std::optional<double> peakPower;          // W at infinite frequency, gap field at breakdown
    std::optional<double> ridgePowerShare;    // share of the peak power under the ridge, 0..1
    detail::ModelState model;
};

// Cutoffs, impedances and peak power at infinite frequency. breakdownField in
// V/m (positive, finite). Throws InvalidInput for a guide the model cannot take.
CrossSection analyze(const Guide& guide, double breakdownField = defaultBreakdownField);

// Where an operating frequency stands for a guide.
enum class Band {
    belowCutoff,   // at or below the TE10 cutoff: nothing propagates
    singleMode,    // between the TE10 and TE20 cutoffs
    multimode,     // at or above the TE20 cutoff: multimode by the closed form
    propagating,   // above the TE10 cutoff; the TE20 cutoff is not known
    unknown,       // the TE10 cutoff is not known
};

// Which broad wall to search for a circular-polarization point (the position
// where the transverse and longitudinal magnetic fields have equal magnitude).
enum class CpWall {
    none,    // no search
    ridged,  // the broad wall that carries the ridge (every wall of a double ridge)
    flat,    // the broad wall without a ridge (single ridge only)
};

enum class CpStatus {
    notRequested,
    found,
    belowCutoff,  // the guide does not propagate at f
    noPoint,      // the fields do not become equal between the side wall and the ridge edge
    undefined,    // the side-region field has no finite value for this guide at f
    searchFailed, // the search gave up at its bound
};

struct CpPoint {
    CpStatus status = CpStatus::notRequested;
    std::optional<double> position;  // m from the side wall
};

// One cross-section at one operating frequency. Every optional is empty below
// cutoff (and when the TE10 cutoff is not known).
struct FrequencyPoint {
    double frequency = 0.0;            // Hz
    double freeSpaceWavelength = 0.0;  // m
    Band band = Band::unknown;
    std::optional<double> guideWavelength;  // m
    std::optional<Impedances> impedance;    // ohms
    std::optional<double> peakPower;        // W, gap field at breakdown
    std::optional<double> loss;             // conductor attenuation, dB/m
    CpPoint cp;
};

// The cross-section at frequency (Hz, positive and finite) with the given
// walls. Throws InvalidInput for a frequency, a wall or a CP wall it cannot
// take (a double-ridge guide has no flat broad wall).
FrequencyPoint atFrequency(const CrossSection& section, const Wall& wall, double frequency,
                           CpWall cp = CpWall::none);

}  // namespace ridgecal
