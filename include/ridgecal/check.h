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
#include "ridgecal/atlas.h"
#include "ridgecal/check_defaults.h"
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

// How a comparison ended.
enum class ComparisonStatus {
    compared,            // both sides known: difference and exceeds are set
    closedFormNotKnown,  // the closed form's search failed: only the full-wave side
    // The full wave's estimated error is above largestTrustedError (limits.h)
    // of its figure: fullwave and fullwaveError are NaN, never a number.
    fullwaveNotConverged,
};

// One figure of the closed form against the full-wave value.
struct Comparison {
    ComparedFigure figure = ComparedFigure::te10Cutoff;
    ComparisonStatus status = ComparisonStatus::closedFormNotKnown;
    std::optional<double> closedForm;  // empty when the closed form does not know it
    double fullwave = 0.0;
    double fullwaveError = 0.0;        // estimated, same unit
    std::optional<double> difference;  // (closed form − full wave) / full wave, percent; empty as closedForm
    std::optional<double> threshold;   // percent; above it the check warns; empty for a note (no threshold)
    bool exceeds = false;              // false unless compared
    std::string against;               // what the full-wave figure is: "TE10", "the ridge's broad wall current", ...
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
    // A mode whose cutoff cannot be told from `second`'s (a tie, mode_type.h):
    // the two are degenerate, and neither ends the band before the other.
    std::optional<ModeType> tiedWith;
    std::optional<double> ratio() const {
        if (!low || !high) return std::nullopt;
        return *high / *low;
    }
};

// What a figure of the check measures, which decides its unit: SI in the
// library (Hz, ohm, W, a share 0..1, a plain number); figure_text.h has the
// units the front ends show.
enum class FigureUnit { frequency, impedance, power, share, ratio, loss };  // loss: dB/m

// How a row of the check ends.
enum class CheckRowStatus {
    withinThreshold,     // compared, within the threshold
    exceedsThreshold,    // compared, beyond it: a warning says so
    definition,          // compared without a threshold: the two sides define the figure differently
    closedFormNotKnown,  // the closed form does not know the figure: only the full-wave side
    fullWaveNotConverged,  // the full wave did not converge on the figure: no full-wave side (a warning says why)
    noSingleModeBand,    // the band's ratio: a mode lies at or below TE10
    listed,              // a mode of the full wave, listed
};

// One row of the check as every front end shows it: a figure of the closed
// form beside the full wave's (the direct solve's and the atlas's), or a
// mode of the full wave.
struct CheckRow {
    std::string quantity;  // "TE10 cutoff", "Z(V,I) ridge wall", "single-mode bandwidth ratio", "mode 3"
    FigureUnit unit = FigureUnit::ratio;
    std::optional<double> closedForm;     // SI
    std::optional<double> fullWave;       // SI, the direct solve's
    std::optional<double> atlas;          // SI, the atlas's interpolation, where the guide lies inside it
    std::optional<double> fullWaveError;  // percent of the full-wave value
    std::optional<double> difference;     // percent, closed form against the direct solve
    std::optional<double> threshold;      // percent
    CheckRowStatus status = CheckRowStatus::listed;
    std::string note;
    std::optional<std::size_t> mode;  // a mode's row: its index in Check::modes
};


struct CheckOptions {
    int modes = checkDefaults::modes;  // full-wave modes to find, fewestModes to mostModes (limits.h)
    // Relative error aimed at on the full-wave cutoffs, smallestTolerance to largestTolerance.
    double tolerance = checkDefaults::tolerance;
    double cutoffThreshold = checkDefaults::cutoffThreshold;        // percent, TE10 cutoff
    // Percent, the second-mode cutoff: the closed form's TE20 against the full
    // wave's real second mode, whatever its type.
    double te20Threshold = checkDefaults::te20Threshold;
    // Percent, each impedance and the peak power: figures of the same TE10
    // field at infinite frequency.
    double impedanceThreshold = checkDefaults::impedanceThreshold;
    double lossThreshold = checkDefaults::lossThreshold;  // percent, the conductor loss
    // The loss's frequency, Hz; empty for the geometric centre of the real
    // single-mode band, sqrt(fc10 · f2), a point well inside it.
    std::optional<double> frequency;
    // The walls the loss is of; empty for the library's default wall (tables.h).
    std::optional<Walls> walls;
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
    // Every figure of the closed form against the full wave that applies to
    // the guide (a single ridge's flat-wall impedances only to a single
    // ridge), in ComparedFigure's order; the full-wave side always set.
    // For a single ridge the two broad walls carry different currents: Z(V,I)
    // and Z(P,I) are compared against the ridge wall's current, and again
    // against the flat wall's. The peak power and the share of it under the
    // ridge are TE10's at infinite frequency as the closed form defines them:
    // the power carried when the field at the centre of the gap (x = a/2,
    // mid-height of the gap) reaches closedForm.breakdownField, W; and the
    // share flowing under the ridge, |x − a/2| ≤ s/2 over the whole height.
    std::vector<Comparison> comparisons;
    ModeBand modelBand;  // TE10 to TE20 by the closed form, when it knows both
    ModeBand realBand;   // TE10 to the lowest other full-wave mode, whatever its type
    // The frequency the loss is compared at, Hz (CheckOptions::frequency), and
    // the walls; the loss's comparison is missing where the frequency lies at
    // or below the full wave's TE10 cutoff.
    double lossFrequency = 0.0;
    Walls walls;
    // The full wave's phase shift from the walls' reactance at lossFrequency,
    // rad/m, beside its loss: wall loss slows the wave as well.
    std::optional<double> wallPhaseShift;
    // The atlas's figures for the guide beside the direct solve's: its status,
    // and the figures where it is inside.
    AtlasSection atlas;
    // The rows every front end shows, made from the above: the compared
    // figures, the single-mode bandwidth ratio, then the modes.
    std::vector<CheckRow> rows;
    std::vector<std::string> warnings;  // plain sentences, most important first

    // The comparison of a figure; nullptr where it does not apply to the guide.
    const Comparison* comparison(ComparedFigure figure) const {
        for (const Comparison& c : comparisons)
            if (c.figure == figure) return &c;
        return nullptr;
    }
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
