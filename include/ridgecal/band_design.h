// Design from a band: the cross-sections that hold a frequency band single
// mode at a target impedance, best first by an objective, from the full
// wave. SI units: metres, hertz, ohms, watts, dB/m.
//
// The full wave's figures depend on the shape (the ridge type, b/a, s/a and
// d/b) and scale with the width a: the TE10 and second-mode cutoffs as 1/a,
// the peak power as a². So the search is over the shape, exact rather than a
// grid: for each shape the gap is solved to the impedance and the width is
// the one the objective wants within the band's margins and the envelope;
// a local optimisation over the shape follows. Every figure is the atlas's
// (the real second mode, whatever its type), and the best designs are solved
// directly before they are shown: a design its direct solve does not
// confirm is dropped, never shown as meeting the band.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/analysis.h"
#include "ridgecal/guide.h"
#include "ridgecal/mode_type.h"
#include "ridgecal/tables.h"

namespace ridgecal {

// A guide's usable band: from this share above the TE10 cutoff to this
// share of the real second mode's cutoff, clear of both cutoffs where the
// figures change fastest. The command line's sweep of a guide's band and the
// band design's default margins both read it.
namespace usableBand {
inline constexpr double lowPerTe10 = 1.05;
inline constexpr double highPerSecond = 0.95;
}  // namespace usableBand

// Which ridge types a band design searches.
enum class RidgeChoice { doubleRidge, singleRidge, both };

// What "best" means among the designs that hold the band.
enum class BandObjective {
    peakPower,  // the most peak power at the band's lower edge, its weakest point
    loss,       // the least conductor loss: the largest loss over the band, smallest
    width,      // the narrowest guide
};

// The envelope a design office fixes, m; each empty when free.
struct BandEnvelope {
    std::optional<double> width;          // a, fixed
    std::optional<double> height;         // b, fixed
    std::optional<double> maxWidth;       // a at most
    std::optional<double> maxHeight;      // b at most
    std::optional<double> minGap;         // d at least: what a mill can make
    std::optional<double> minRidgeWidth;  // s at least
};

namespace bandDesignDefaults {
// Relative: how far a direct solve's impedance may lie from the target, and
// each figure of a design from its direct solve's, for the design to be shown.
inline constexpr double impedanceTolerance = 0.01;
inline constexpr double marginLow = usableBand::lowPerTe10;
inline constexpr double marginHigh = usableBand::highPerSecond;
inline constexpr int count = 5;
}  // namespace bandDesignDefaults

// Designs asked for at most: each is solved directly before it is shown.
inline constexpr int mostBandDesigns = 50;
// The margins taken: a TE10 cutoff at most the band's low edge (margin 1)
// and no more than twice below it; the second mode at least the band's high
// edge (margin 1) and no more than twice above it.
inline constexpr double smallestMarginLow = 1.0;
inline constexpr double largestMarginLow = 2.0;
inline constexpr double smallestMarginHigh = 0.5;
inline constexpr double largestMarginHigh = 1.0;
// The impedance tolerance taken: from the atlas's own accuracy to a tenth.
inline constexpr double smallestImpedanceTolerance = 1e-3;
inline constexpr double largestImpedanceTolerance = 0.1;

struct BandRequest {
    double low = 0.0;   // Hz, F1: the band's lower edge
    double high = 0.0;  // Hz, F2: its upper edge, above F1
    double impedance = 0.0;  // ohms, the target
    ImpedanceDefinition definition = ImpedanceDefinition::powerVoltage;
    // Hz, where the impedance holds; +infinity for the impedance at infinite frequency.
    double frequency = std::numeric_limits<double>::infinity();
    double impedanceTolerance = bandDesignDefaults::impedanceTolerance;
    // The TE10 cutoff at most low / marginLow, the real second mode's at
    // least high / marginHigh (marginHigh < 1: the second mode above F2).
    double marginLow = bandDesignDefaults::marginLow;
    double marginHigh = bandDesignDefaults::marginHigh;
    RidgeChoice ridges = RidgeChoice::both;
    BandEnvelope envelope;
    BandObjective objective = BandObjective::peakPower;
    int count = bandDesignDefaults::count;  // designs to show, 1 to mostBandDesigns
    Walls walls = defaultWall();            // for the loss
    double breakdownField = defaultBreakdownField;  // V/m, for the peak power
};

// A design's full-wave figures by a direct solve, as the verification reads
// them; empty where the solve has none.
struct DirectFigures {
    std::optional<double> te10Cutoff;    // Hz
    std::optional<double> secondCutoff;  // Hz, the real second mode
    std::optional<ModeType> secondMode;
    std::optional<Impedances> impedance;  // at infinite frequency, ohms
    std::optional<double> peakPower;      // at infinite frequency, W
};

// How a design fared in its direct solve.
enum class VerificationStatus {
    verified,       // every figure within the tolerance, the band's margins held
    figureOff,      // a figure differs from the atlas's by more than the tolerance
    impedanceOff,   // the direct solve's impedance misses the target by more than the tolerance
    marginLost,     // the direct solve's cutoffs do not hold the band's margins
    notSolved,      // the direct solve could not be done or has no such figure
};

struct BandVerification {
    VerificationStatus status = VerificationStatus::notSolved;
    // The largest relative difference between the atlas's figures and the
    // direct solve's: the TE10 and second-mode cutoffs, the impedance at the
    // request's frequency and the peak power; and which it is.
    std::optional<double> largestDifference;
    std::string figure;  // "TE10 cutoff", "second-mode cutoff", "impedance", "peak power"
    DirectFigures direct;
    std::string reason;  // one sentence when not verified
};

// What a row of the answer is.
enum class BandRowKind {
    holdsBand,         // holds the band at the target impedance
    widestBand,        // the band cannot be had: the widest band at the target impedance, its upper edge kept
    nearestImpedance,  // the band cannot be had: over the band, the impedance nearest the target
};

struct BandDesignRow {
    BandRowKind kind = BandRowKind::holdsBand;
    Guide guide;  // m
    // The band and the impedance this row is designed for: the request's,
    // or a nearest design's own (the widest band's lower edge, the nearest
    // impedance).
    double bandLow = 0.0;    // Hz
    double bandHigh = 0.0;   // Hz
    double targetImpedance = 0.0;  // ohms
    // The full wave's figures (the atlas's).
    double te10Cutoff = 0.0;    // Hz
    double secondCutoff = 0.0;  // Hz, the real second mode
    ModeType secondMode = ModeType::te20;
    std::optional<ModeType> secondTiedWith;
    // The margins held against the request's band: F1 / fc10 and F2 / second.
    double marginLow = 0.0;
    double marginHigh = 0.0;
    Impedances impedance;          // at the request's frequency (at infinite frequency when that is), ohms
    Impedances impedanceInfinite;  // ohms
    double peakPowerLow = 0.0;       // W at the band's lower edge
    double peakPowerInfinite = 0.0;  // W at infinite frequency
    // dB/m at the band's edges with the request's walls; empty where the
    // atlas holds no wall integrals.
    std::optional<double> lossLow;
    std::optional<double> lossHigh;
    std::optional<double> largestLoss;  // dB/m over the band
    BandVerification verification;
};

enum class BandDesignStatus {
    found,        // rows hold the band, each verified
    notFeasible,  // no shape holds the band: the rows are the nearest designs
    notVerified,  // shapes hold it by the atlas, but no direct solve confirmed one: the rows are the nearest designs
};

struct BandDesign {
    BandDesignStatus status = BandDesignStatus::notFeasible;
    // Best first: the designs that hold the band (found); else the nearest
    // designs, widest band first, each verified against its own band and
    // impedance.
    std::vector<BandDesignRow> rows;
    // Designs dropped because their direct solve did not confirm them.
    int dropped = 0;
    // Plain sentences: what cannot be had and what is offered instead, the
    // designs dropped and why.
    std::vector<std::string> notes;
};

// The direct solve the verification uses; empty: the full-wave check (check()).
using DirectSolve = std::function<DirectFigures(const Guide& guide, double breakdownField)>;

struct BandDesignOptions {
    int jobs = 1;  // threads for the local searches and the direct solves; the answer does not depend on it
    DirectSolve solve;
};

// Throws InvalidInput for a request it cannot take, naming the field
// ("low", "high", "impedance", "frequency", "impedanceTolerance",
// "marginLow", "marginHigh", "width", "height", "maxWidth", "maxHeight",
// "minGap", "minRidgeWidth", "count", "objective", ...): before any search.
void validate(const BandRequest& request);

// The designs for the band, by the shipped atlas. Throws InvalidInput as
// validate() does; never hangs (every search has its bound).
BandDesign designForBand(const BandRequest& request, const BandDesignOptions& options = {});

// The full wave's single-mode band of each standard size against its own
// band (tables.h): the margins its band holds, F1 / fc10 and F2 / second.
struct StandardMargins {
    std::string_view name;
    double marginLow = 0.0;
    double marginHigh = 0.0;
};
std::vector<StandardMargins> standardSizeMargins();

// One point of the limit of what ridge guides can do: at an impedance, the
// widest band a ridge type holds at the margins (its upper edge at `high`),
// and the peak power at that band's lower edge.
struct BandLimit {
    std::optional<double> bandRatio;  // F2 / F1 of the widest band at the margins
    std::optional<double> low;        // Hz, its lower edge
    std::optional<double> peakPowerLow;  // W there
    std::optional<Guide> guide;       // the design, m
};

// The widest band at `request.impedance` (of its definition, at its
// frequency) for one ridge type, its upper edge at request.high, with the
// request's margins and envelope; request.low is not read. Empty where no
// shape gives the impedance.
BandLimit widestBand(const BandRequest& request, RidgeType ridges);

}  // namespace ridgecal
