// Analysis of one cross-section: the TE10 and TE20 cutoffs, the guide
// impedances and the peak power at infinite frequency, then the same carried
// to an operating frequency with the guide wavelength, the conductor loss and
// the circular-polarization point. SI units: metres, hertz, ohms, watts, dB/m.
//
// A physical outcome (a guide below cutoff, a search that gave up) is a status
// beside the values; a value that has no meaning then is an empty optional,
// never a number. Every call is independent and may run on many threads at once.
#pragma once

#include <complex>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/guide.h"
#include "ridgecal/mode_type.h"

namespace ridgecal {

// Which model gives a cross-section's figures.
enum class Model {
    closedForm,  // the transverse-resonance model (the interactive program's)
    fullWave,    // the full-wave solver's: interpolated in the atlas, or solved directly
};

// How a cutoff was found.
enum class CutoffStatus {
    found,        // the transverse-resonance search converged
    closedForm,   // no search was needed: the guide has no effective ridge, so
                  // the rectangular guide's formula applies
    searchFailed, // the search gave up at its bound; the cutoff is not known
    interpolated,     // full wave: interpolated in the atlas
    solved,           // full wave: a direct solve (the guide lies outside the atlas)
    notAmongModes,    // full wave: no mode of this type among the modes solved
    notInAtlas,       // full wave, atlas only: the guide lies outside the atlas, or where it was not solved
    notSecondMode,    // full wave, TE20: the single-mode band ends at a mode of another type, and a
                      // TE20-type mode above it is not a figure the full wave gives (see `second`)
};

// Where the full wave's figures of a cross-section come from.
enum class FullWaveSource {
    atlas,        // interpolated in the atlas
    directSolve,  // a direct solve: the guide lies outside the atlas, or where it was not solved
    outsideAtlas, // none: the guide lies outside the atlas (no direct solve was asked for)
    notSolved,    // none: the atlas was not solved there (no direct solve was asked for)
};

// A figure of the closed form set beside the full wave's: in the check's
// rows, in the warnings and in the `closed form off` flags, each by one
// rule (its words, its threshold, what it is compared against).
enum class ComparedFigure : unsigned {
    te10Cutoff,              // TE10 cutoff, threshold CheckOptions::cutoffThreshold
    secondCutoff,            // the closed form's TE20 against the full wave's real second mode,
                             // whatever its type: where each says the single-mode band ends
    powerVoltage,            // Z(P,V) at infinite frequency
    voltageCurrent,          // Z(V,I), the current on the (lower) ridge's broad wall
    powerCurrent,            // Z(P,I), likewise
    voltageCurrentFlatWall,  // single ridge: Z(V,I) against the flat wall's current
    powerCurrentFlatWall,    // single ridge: Z(P,I), likewise
    peakPower,               // peak power at infinite frequency, the gap centre's field at breakdown
    ridgePowerShare,         // the share of it under the ridge: a note, never a warning (the closed
                             // form counts the ridge step's fringing field with the ridge region)
    loss,                    // the conductor loss at a frequency, threshold CheckOptions::lossThreshold
};
inline constexpr unsigned comparedFigureCount = 10;

// The closed form's figures that are off from the full wave by more than the
// check's thresholds (checkDefaults in ridgecal/check.h); none where the
// full wave is not known. name(ClosedFormOff) gives their words.
struct ClosedFormOff {
    unsigned figures = 0;      // one bit per ComparedFigure
    bool singleRidge = false;  // whose words name the ridge wall's current
    bool has(ComparedFigure f) const { return (figures >> static_cast<unsigned>(f) & 1u) != 0; }
    void set(ComparedFigure f) { figures |= 1u << static_cast<unsigned>(f); }
    bool any() const { return figures != 0; }
};

// Where a frequency, or a cross-section's single-mode band, stands by the
// real modes of the full wave (the atlas, or a direct solve).
enum class Validity {
    singleMode,     // between the TE10 cutoff and the real second mode's
    belowCutoff,    // at or below the TE10 cutoff
    multimodeTe20,  // at or above the real second mode's cutoff, a TE20-type mode
    multimodeTe01,  // ... a TE01-type mode
    multimodeTe11,  // ... a TE11-type mode
    multimodeTe30,  // ... a TE30-type mode
    multimodeHigher,  // ... a mode of higher order
    bandEndsTe20,   // no frequency: the single-mode band ends at a TE20-type mode
    bandEndsTe01,   // ... at a TE01-type mode
    bandEndsTe11,   // ... at a TE11-type mode
    bandEndsTe30,   // ... at a TE30-type mode
    bandEndsHigher, // ... at a mode of higher order
    noSingleModeBand,  // a mode lies at or below TE10 (degenerate with it, or below): no band
    outsideAtlas,   // the guide lies outside the atlas: not known
    notSolved,      // the atlas was not solved there: not known
    notKnown,       // the full wave holds no TE10 cutoff or no second mode here
};

struct AtlasSection;

// The TE10 mode's wall integrals, free of the guide's scale (a the width):
// C = oint|Hz|² dl / (a int|grad Hz|² dA) and L = a oint|dHz/dt|² dl /
// int|grad Hz|² dA over a group of walls. With them the conductor
// attenuation and phase shift of walls of surface impedance Zs are
// delta gamma = Zs (kc⁴ a C + beta² L / a) / (2 k eta0 beta).
struct WallGroupIntegrals {
    double circumferential = 0.0;  // C
    double longitudinal = 0.0;     // L
};
struct WallIntegrals {
    WallGroupIntegrals housing;  // the broad and side walls
    WallGroupIntegrals ridges;   // the ridges' faces and sides (a ridge of no height: its face's strip)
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
// The model's own single-precision figures for one guide and breakdown field.
// Defined inside the library only.
struct ModelState;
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
    // Which model the figures above come from. With the full wave: cutoffs,
    // impedances, peak power and ridge power share are the full wave's,
    // stepSusceptance empty, and te20 the real second mode's cutoff where that
    // is TE20-type (or tied with one), else empty (notSecondMode): a TE20-type
    // mode above the band's end is no figure of the full-wave model.
    Model source = Model::closedForm;
    // The mode that ends the single-mode band by this section's model: TE20
    // by the closed form; by the full wave the real second mode, the lowest
    // mode but TE10, whatever its type (a tie named as mode_type.h says).
    ModeType secondMode = ModeType::te20;
    Cutoff second;
    // The full wave's figures for the guide, whatever the model: the atlas's,
    // or (full-wave model) a direct solve's; empty with a source that has none.
    FullWaveSource fullWaveSource = FullWaveSource::outsideAtlas;
    std::shared_ptr<const AtlasSection> fullWave;
    // The closed form against the full wave (closed-form sections only).
    ClosedFormOff closedFormOff;
    // The model's own figures for `guide` and `breakdownField`, opaque, so
    // that atFrequency() carries on with exactly the numbers the model
    // computed. They are used only while `guide` and `breakdownField` are the
    // ones analysed: a section whose guide was edited (or made by hand) is
    // analysed afresh from its guide, so a result never disagrees with it.
    std::shared_ptr<const detail::ModelState> model;

    // The single-mode bandwidth ratio by this section's model: second / TE10
    // cutoff (fc20/fc10 by the closed form, the real band by the full wave).
    std::optional<double> bandwidthRatio() const {
        if (!te10.frequency || !second.frequency) return std::nullopt;
        return *second.frequency / *te10.frequency;
    }
};

// What the full-wave model does where the atlas has no figures.
struct FullWaveOptions {
    // true: a direct solve with the full-wave solver (about a second); false:
    // the figures stay empty and the source says why (a design chart of a
    // million cells).
    bool solveOutsideAtlas = true;
    // Called now and then during a direct solve with the share done (0..1) and a stage name.
    std::function<void(double done, std::string_view stage)> progress;
};

// Cutoffs, impedances and peak power at infinite frequency. breakdownField in
// V/m (validateBreakdownField()). Throws InvalidInput for a guide the model
// cannot take, or (full wave, direct solve) one the solver cannot resolve
// within its cap on unknowns, naming the dimension before anything is
// solved; std::runtime_error when a direct solve passes its time limit.
CrossSection analyze(const Guide& guide, double breakdownField = defaultBreakdownField,
                     Model model = Model::closedForm, const FullWaveOptions& options = {});

// Where the section's single-mode band ends by the full wave (bandEnds...),
// or why that is not known.
Validity validity(const CrossSection& section);
// Where `frequency` (Hz) stands by the full wave's TE10 and real second mode.
Validity validity(const CrossSection& section, double frequency);

// The closed form's figures off from the full wave, one plain sentence each
// with both values, as the check words them ("second-mode cutoff: the closed
// form's TE20 at 16.2001 GHz is 2.01 % above the full-wave TE20-type at
// 15.8821 GHz (threshold 1 %)"); none for a full-wave section.
std::vector<std::string> closedFormWarnings(const CrossSection& section);

// A full-wave section's figures that are not known because the direct solve
// did not converge on them within its caps, one sentence each; none for the
// atlas's figures or a closed-form section.
std::vector<std::string> fullWaveWarnings(const CrossSection& section);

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

// The guide impedances as those of a transmission line, ohms: real above the
// TE10 cutoff, purely imaginary below it (see FrequencyPoint::z0).
struct LineImpedances {
    std::complex<double> powerCurrent;    // Z(P,I)
    std::complex<double> voltageCurrent;  // Z(V,I)
    std::complex<double> powerVoltage;    // Z(P,V)

    std::complex<double> of(ImpedanceDefinition definition) const {
        switch (definition) {
            case ImpedanceDefinition::voltageCurrent: return voltageCurrent;
            case ImpedanceDefinition::powerVoltage: return powerVoltage;
            case ImpedanceDefinition::powerCurrent: break;
        }
        return powerCurrent;
    }
};

// One cross-section at one operating frequency. The model's figures (guide
// wavelength, impedances, peak power, loss, CP point) are empty below cutoff
// and when the TE10 cutoff is not known; the line parameters gamma and z0 are
// set on both sides of the cutoff, so that a network model of a sweep through
// it has a line at every frequency.
//
// The line, for waves e^(jωt − γz) travelling toward +z, with x = fc10 / f:
//   above cutoff (x < 1): γ = α + jβ, β = (2π/λ)·√(1 − x²) rad/m, α the
//     conductor attenuation in Np/m (loss in dB/m ÷ 20/ln 10; 0 for perfect
//     walls); Z = Z∞ / √(1 − x²), real;
//   below cutoff (x > 1): the evanescent line, γ = α = (2π/λ)·√(x² − 1) Np/m,
//     real (the conductor term applies only to a wave that propagates);
//     Z = Z∞ / (−j·√(x² − 1)) = +j·Z∞ / √(x² − 1), inductive. This is
//     √(1 − x²) continued as γ / (jk), k = 2π/λ, the branch on which a TE
//     mode's Z = jωμ/γ stores more magnetic than electric energy below cutoff.
// λ is the free-space wavelength, Z∞ the impedance of the definition at
// infinite frequency. At f = fc10 exactly γ = 0 and z0 is empty (infinite).
// Double precision from the model's fc10 and Z∞, so that the model's own
// single-precision figures are unchanged.
struct FrequencyPoint {
    double frequency = 0.0;            // Hz
    double freeSpaceWavelength = 0.0;  // m
    Band band = Band::unknown;
    std::optional<double> guideWavelength;  // m
    std::optional<Impedances> impedance;    // ohms
    std::optional<double> peakPower;        // W, gap field at breakdown
    std::optional<double> loss;             // conductor attenuation, dB/m
    CpPoint cp;
    std::optional<std::complex<double>> gamma;  // 1/m; empty only when the TE10 cutoff is not known
    std::optional<LineImpedances> z0;           // ohms; empty also when Z∞ is not known, or at f = fc10
    // Where f stands by the full wave's real modes, whatever the model.
    Validity validity = Validity::notKnown;
    // The full wave's phase shift from the walls' reactance, rad/m: a wall's
    // loss slows the wave as well as attenuating it (beta in gamma includes
    // it). Full wave only; empty by the closed form.
    std::optional<double> wallPhaseShift;
    // A closed-form point: the section's figures off from the full wave and,
    // where the full wave knows its loss here, the loss.
    ClosedFormOff closedFormOff;
};

// The cross-section at frequency (Hz, positive and finite) with the given
// walls (one Wall for all, or the housing's and the ridges' own). A
// full-wave section carries its cutoff and impedances to f exactly, Z(f) =
// Z∞·λg/λ and P(f) = P∞·λ/λg for a TE mode, λg from its own TE10 cutoff; its
// band is by its real second mode; its loss and phase shift are the full
// wave's, from its wall integrals and each group's surface impedance, the
// roughness factor on the whole of it (Zs = K (1 + j) Rs); the CP point stays
// the closed form's. The closed form has one wall for all: walls that differ
// are refused. A closed-form section whose guide or breakdown field differs
// from the one analysed is first analysed afresh. Throws InvalidInput for a
// frequency, a wall or a CP wall it cannot take (a double-ridge guide has no
// flat broad wall).
FrequencyPoint atFrequency(const CrossSection& section, const Walls& walls, double frequency,
                           CpWall cp = CpWall::none);

}  // namespace ridgecal
