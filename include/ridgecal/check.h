// The full-wave check of a cross-section: the modes of the real fields from a
// finite-element mode solver, set beside the closed form, with the real
// single-mode band and warnings where the closed form is off. SI units.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/analysis.h"
#include "ridgecal/guide.h"
#include "ridgecal/limits.h"
#include "ridgecal/mode_type.h"

namespace ridgecal {

struct FullwaveMode {
    double cutoff = 0.0;       // Hz
    double cutoffError = 0.0;  // Hz, estimated
    ModeType type = ModeType::higher;
    bool te10Family = false;   // E across the gap even about the vertical centre plane
    int horizontalParity = 0;  // double ridge: +1 / -1 (Hz even / odd about mid-height); single: 0
    double heightShare = 0.0;  // share of the field's variation along the height, 0..1
};

// How a comparison ended. The full-wave side never depends on the closed form.
enum class ComparisonStatus {
    compared,            // both sides known: difference and exceeds are set
    closedFormNotKnown,  // the closed form's search failed: only the full-wave side
    // The full wave's estimated error is above largestTrustedError (limits.h)
    // of its figure: fullwave and fullwaveError are NaN, never a number.
    fullwaveNotConverged,
};

// One figure of the closed form against the full-wave value.
struct Comparison {
    ComparisonStatus status = ComparisonStatus::closedFormNotKnown;
    std::optional<double> closedForm;  // empty when the closed form does not know it
    double fullwave = 0.0;
    double fullwaveError = 0.0;        // estimated, same unit
    std::optional<double> difference;  // (closed form − full wave) / full wave, percent; empty as closedForm
    double threshold = 0.0;            // percent; above it the check warns
    bool exceeds = false;              // false unless compared
    std::string_view against;          // what the full-wave figure is: "TE10", "ridge wall current", ...
};

// How a single-mode band ended.
enum class BandStatus {
    found,               // low < high
    closedFormNotKnown,  // the model's band: its TE10 or TE20 cutoff is not known
    noSingleModeBand,    // the real band: a mode lies below TE10 or at it (a tie)
};

// A single-mode band: from the TE10 cutoff to the next mode's. low, high and
// ratio() are empty unless the status is found.
struct ModeBand {
    BandStatus status = BandStatus::found;
    std::optional<double> low;   // Hz
    std::optional<double> high;  // Hz
    ModeType second = ModeType::te20;  // the mode that ends the band (or, with no band, lies below TE10)
    // A mode whose cutoff agrees with `second`'s within their estimated
    // errors: the two are degenerate, and neither ends the band before the other.
    std::optional<ModeType> tiedWith;
    std::optional<double> ratio() const {
        if (!low || !high) return std::nullopt;
        return *high / *low;
    }
};

// The check's defaults, read by CheckOptions, the full-wave solver's own
// settings and every front end.
namespace checkDefaults {
inline constexpr int modes = 6;                  // full-wave modes to find
inline constexpr double tolerance = 1e-4;        // relative error aimed at on the cutoffs
inline constexpr double cutoffThreshold = 0.5;     // percent, TE10 cutoff
inline constexpr double te20Threshold = 1.0;       // percent, TE20 cutoff
inline constexpr double impedanceThreshold = 3.0;  // percent, each impedance and both power figures
inline constexpr std::size_t maxUnknowns = 400'000;
// Well above the work itself: the slowest guides known take about 30 s on a
// lightly loaded machine, and a guard near that would turn load into errors.
inline constexpr double timeLimit = 300.0;  // s
}  // namespace checkDefaults

struct CheckOptions {
    int modes = checkDefaults::modes;  // full-wave modes to find, fewestModes to mostModes (limits.h)
    // Relative error aimed at on the full-wave cutoffs, smallestTolerance to largestTolerance.
    double tolerance = checkDefaults::tolerance;
    double cutoffThreshold = checkDefaults::cutoffThreshold;        // percent, TE10 cutoff
    double te20Threshold = checkDefaults::te20Threshold;            // percent, TE20 cutoff
    // Percent, each impedance, the peak power and the power under the ridge:
    // the three are figures of the same TE10 field at infinite frequency.
    double impedanceThreshold = checkDefaults::impedanceThreshold;
    // The bound on the solver's work: unknowns of the largest eigenproblem of
    // one symmetry class, fewestUnknowns to mostUnknowns. It decides where
    // refinement stops, so a result does not depend on the machine or its load.
    std::size_t maxUnknowns = checkDefaults::maxUnknowns;
    // A last guard, wall-clock seconds: passing it throws std::runtime_error
    // saying so, never returns a smaller result. Looked at between symmetry
    // classes and on every step of the eigen-iteration.
    double timeLimit = checkDefaults::timeLimit;
    // Called now and then with the share of the work done (0..1) and a stage name.
    std::function<void(double done, std::string_view stage)> progress;
};

struct Check {
    CrossSection closedForm;
    // Ascending cutoff. TE10 is usually modes[0] but not always: a tall guide
    // can have a TE01-type mode below it. Find it by its type.
    std::vector<FullwaveMode> modes;
    Comparison te10Cutoff;                 // against the full-wave TE10, wherever it lies
    std::optional<Comparison> te20Cutoff;  // against the lowest TE20-type mode, when found
    // TE10 impedances at infinite frequency, the full-wave side always set.
    // For a single ridge the two broad walls carry different currents: Z(V,I)
    // and Z(P,I) are compared against the ridge wall's current, and again
    // against the flat wall's.
    Comparison powerVoltage;
    Comparison voltageCurrent;
    Comparison powerCurrent;
    std::optional<Comparison> voltageCurrentFlatWall;
    std::optional<Comparison> powerCurrentFlatWall;
    // TE10 at infinite frequency as the closed form defines them: the power
    // carried when the field at the centre of the gap (x = a/2, mid-height of
    // the gap) reaches closedForm.breakdownField, W; and the share of the
    // power flowing under the ridge, |x − a/2| ≤ s/2 over the whole height,
    // 0..1. The difference is in percent of the full-wave value, as for the others,
    // and both use the impedance threshold.
    Comparison peakPower;
    Comparison ridgePowerShare;
    ModeBand modelBand;  // TE10 to TE20 by the closed form, when it knows both
    ModeBand realBand;   // TE10 to the lowest other full-wave mode, whatever its type
    std::vector<std::string> warnings;  // plain sentences, most important first
};

// Solves the cross-section with the full-wave mode solver and compares.
// Throws InvalidInput for a guide it cannot take, and for one the solver
// cannot resolve within the cap on unknowns (a gap far too small for the
// mesh, say: the field names the dimension), before anything is solved;
// std::runtime_error when the time limit passes. Never hangs.
Check check(const Guide& guide, const CheckOptions& options = {});

// A mode's field over the whole cross-section for plots: Hz and |E_t|, each
// scaled to a largest magnitude of 1, on nx × ny points (each fewestFieldPoints
// to mostFieldPoints); mode from 0 to mostModes − 1; NaN inside metal.
struct ModeField {
    FullwaveMode mode;
    std::vector<double> x;   // nx positions, m
    std::vector<double> y;   // ny positions, m
    std::vector<double> hz;  // ny rows of nx values
    std::vector<double> e;   // ny rows of nx values
};
ModeField modeField(const Guide& guide, int mode, int nx, int ny);

}  // namespace ridgecal
