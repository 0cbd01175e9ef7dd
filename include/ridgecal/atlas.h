// The full-wave atlas: the full-wave solver's figures for the TE10 mode and the
// lowest modes of each type, solved once on a grid over the design space
// (b/a, s/a, d/b and the ridge type, on which alone they depend) and
// interpolated. A lookup costs microseconds where a solve costs a second.
// The atlas is a cache of the solver, never a second model. SI units.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/analysis.h"
#include "ridgecal/guide.h"

namespace ridgecal {

// Where a cross-section stands in the atlas.
enum class AtlasStatus {
    inside,     // every ratio within the grid: the values are interpolated
    outside,    // a ratio beyond the grid: no value (never an extrapolation)
    notSolved,  // inside, but a node it needs has no solution (the solver failed there)
};

// The full-wave figures of one cross-section: interpolated in the atlas, or
// (CrossSection::fullWave) a direct solve's. Every value is empty unless the
// status is inside (or the figures are a direct solve's).
struct AtlasSection {
    AtlasStatus status = AtlasStatus::outside;
    std::optional<double> te10Cutoff;  // Hz
    // The real second mode: the lowest mode but TE10, whatever its type, the
    // end of the single-mode band. Two modes within tiedCutoffShare are a tie
    // (mode_type.h): the type first in ModeType's order names it, the other
    // is secondTiedWith. A mode type above the second has no figure here: the
    // atlas holds only each symmetry class's candidate for the second mode.
    std::optional<ModeType> secondMode;
    std::optional<double> secondCutoff;  // Hz
    std::optional<ModeType> secondTiedWith;
    // TE10 impedances at infinite frequency, ohms; the currents on the broad
    // wall that carries the (lower) ridge.
    std::optional<Impedances> impedance;
    std::optional<double> voltageCurrentFlatWall;  // single ridge: Z(V,I) with the flat wall's current, ohms
    std::optional<double> powerCurrentFlatWall;    // single ridge: Z(P,I) with the flat wall's current, ohms
    // At infinite frequency with the field at the centre of the gap at the
    // breakdown field given to the lookup, W; and the share of the power that
    // flows under the ridge (|x − a/2| ≤ s/2), 0..1.
    std::optional<double> peakPower;
    std::optional<double> ridgePowerShare;
    // A direct solve's figures left empty because their estimated error is
    // above largestTrustedError (ridgecal/limits.h), one sentence each; the
    // atlas's own figures are all converged.
    std::vector<std::string> warnings;
    // TE10's wall integrals, scale-free, per wall group: its conductor loss
    // and phase shift at any frequency and walls follow from them (atFrequency).
    std::optional<WallIntegrals> wallIntegrals;

    // The real single-mode bandwidth ratio, second / TE10 cutoff.
    std::optional<double> bandwidthRatio() const {
        if (!te10Cutoff || !secondCutoff) return std::nullopt;
        return *secondCutoff / *te10Cutoff;
    }
};

// One axis of the grid: `count` nodes from `first` to `last`; the lookup
// interpolates in the ratio's logarithm on a logarithmic axis.
struct AtlasAxis {
    std::string name;  // as the file names it: "height/width", "ridge-width/width", "gap/height"
    double first = 0.0;
    double last = 0.0;
    int count = 0;
    bool logarithmic = false;
    std::vector<double> nodes;  // the ratio at each node, rising
};

// A figure the atlas stores, as its file names it (docs/atlas-format.md).
struct AtlasQuantity {
    std::string name;  // "te10_cutoff", ...
    std::string unit;  // scale-free: "Hz*m", "ohm", "S", "1"
    bool logarithmic = false;             // interpolated in its logarithm: positive wherever present
    bool share = false;                   // a share, from 0 to 1 (AtlasFormat::shareSlack)
    std::vector<std::string> ridgeTypes;  // the ridge types whose nodes have it ("double", "single")
    bool always = false;                  // every solved node of those has it; else NaN where its mode
                                          // lies above the modes solved
};

// A candidate for the real second mode: a symmetry class's lowest mode but
// TE10, the next mode of its class and the first's height share, by name.
// The share is present exactly where the first is; the next mode only with
// it, and never below it.
struct AtlasCandidate {
    std::string cutoff;
    std::string partner;
    std::string heightShare;
};

// What the shipped atlas is: its grid, the solver's settings and the version
// that made it.
struct AtlasInfo {
    std::vector<AtlasAxis> axes;  // b/a, s/a, d/b
    double solverTolerance = 0.0;  // relative error aimed at by each solve
    int solverModes = 0;           // modes each solve found
    std::string madeBy;            // project version that built it
    int nodes = 0;                 // per ridge type
    int failedNodes = 0;           // both ridge types
};

// The shipped atlas's figures for the guide. breakdownField in V/m. Throws
// InvalidInput for a guide the model cannot take (validate()) or a breakdown
// field validateBreakdownField() refuses. Thread-safe and without a start:
// the atlas is compiled into the library as packed single-precision figures,
// read in place, so every call, the first too, takes about a microsecond.
AtlasSection atlasLookup(const Guide& guide, double breakdownField = defaultBreakdownField);

// The shipped atlas's grid and settings.
const AtlasInfo& atlasInfo();

// One node of the atlas solved directly, as the builder writes it: every
// stored figure (AtlasFormat::quantities), in the file's order and
// scale-free unit, with its estimated error (0 for a figure without an
// estimate, NaN for a figure the node does not have). The guide is the
// node's ratios at a width of 1 m. Throws InvalidInput for ratios the model
// cannot take and std::runtime_error when the solver cannot resolve the guide.
struct AtlasNodeFigure {
    std::string name;
    double value = 0.0;
    double error = 0.0;
};
std::vector<AtlasNodeFigure> solveAtlasNode(RidgeType ridges, double heightWidth, double ridgeWidthWidth,
                                            double gapHeight, int modes, double tolerance);

// The real second mode of an atlas node from its stored figures (by name, as
// solveAtlasNode gives them or a file holds them; a figure missing or NaN is
// none), by the rule the lookup applies: cutoff in the figures' unit (Hz·m).
// Empty when the node holds no candidate.
struct AtlasSecondMode {
    double cutoff = 0.0;
    ModeType type = ModeType::higher;
    std::optional<ModeType> tiedWith;
};
std::optional<AtlasSecondMode> atlasNodeSecondMode(RidgeType ridges, const std::vector<AtlasNodeFigure>& figures);

// The words of the atlas file's format as this library reads it
// (docs/atlas-format.md): what the atlas builder writes. Reads no atlas.
struct AtlasFormat {
    std::string firstLine;                    // "ridgecal-atlas N"
    std::vector<std::string> leadingColumns;  // before the figures: "ridges", "i", "j", "k", "status"
    std::vector<AtlasQuantity> quantities;    // the figures in column order, each followed by its error
    std::string errorSuffix;                  // an error column's name: the quantity's and this
    std::string solved;                       // the status of a solved node's row
    std::string failed;                       // of a failed node's row, its reason following
    std::vector<std::string> ridgeTypes;      // the rows' ridge types, in the file's order
    std::vector<std::string> axisNames;       // the axes' names, in the file's order
    int mostAxisNodes = 0;                    // nodes per axis at most
    std::size_t mostNodes = 0;                // nodes per ridge type at most
    double shareSlack = 0.0;                  // how far a share may stray past 0 or 1 by rounding
    std::vector<AtlasCandidate> candidates;
};
AtlasFormat atlasFormat();

}  // namespace ridgecal
