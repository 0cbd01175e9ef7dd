// The band design as a search over shapes: a shape's scale-free figures from
// an atlas, the widths its band and envelope allow, the width its goal takes,
// and the score by which two designs compare. The full wave's figures scale
// with the width a: cutoffs as 1/a, the peak power as a², the impedances not
// at all; so a shape's figures at a = 1 m give every width's.
#pragma once

#include <array>
#include <cstddef>

#include <string>

#include "atlas/packed.h"
#include "ridgecal/atlas.h"
#include "ridgecal/band_design.h"
#include "ridgecal/message_number.h"
#include "ridgecal/units.h"

namespace ridgecal::detail::band {

// A frequency and an impedance as the band design's messages name them:
// six significant digits ("3.27335 GHz", "18.7001 ohm").
inline std::string gigahertzWords(double hertz) { return messageNumber(hertz / units::hertzPerGigahertz) + " GHz"; }
inline std::string ohmWords(double ohms) { return messageNumber(ohms) + " ohm"; }

// What a search ranks its designs by.
enum class Goal {
    objective,         // hold the band at the impedance; the request's objective
    widestBand,        // at the impedance, the widest band (its upper edge kept where the envelope allows)
    nearestImpedance,  // hold the band; the impedance nearest the target (the gap free)
};

// The atlas's cutoffs are within 0.06 % of a direct solve's (tiedCutoffShare
// says 0.1 % with a margin): the search holds each margin by this much more,
// so that the direct solve of a design at a band's edge holds it too.
inline constexpr double marginGuard = tiedCutoffShare;

struct Problem {
    const atlas::AtlasView* atlas = nullptr;
    BandRequest request;  // validated
    Goal goal = Goal::objective;
};

// The coordinates a shape is searched in: the atlas's own (the logarithm of
// a ratio on a logarithmic axis), b/a, s/a, d/b.
using Point = std::array<double, atlas::axisCount>;

struct Shape {
    RidgeType ridges = RidgeType::doubleRidge;
    Point x{};  // coordinates
    double heightWidth = 0.0;      // b/a
    double ridgeWidthWidth = 0.0;  // s/a
    double gapHeight = 0.0;        // d/b
};

Shape shapeAt(const atlas::AtlasView& atlas, RidgeType ridges, const Point& x);

// A shape's full-wave figures at a width of 1 m: cutoffs in Hz (Hz·m), the
// peak power at the request's breakdown field in W (W/m²). known() when the
// atlas has every figure the search reads.
struct UnitFigures {
    AtlasSection section;
    bool known() const;
};
UnitFigures unitFigures(const Problem& problem, const Shape& shape);

// The widths (m) a shape may take: the band's margins (each with marginGuard;
// the widest band places its band itself) and the envelope. Empty when
// lowest > highest.
struct WidthRange {
    double lowest = 0.0;
    double highest = 0.0;
};
WidthRange widthRange(const Problem& problem, const Shape& shape, const UnitFigures& unit);

// The width at which the second mode holds the band's upper edge with its margin.
double upperEdgeWidth(const Problem& problem, const UnitFigures& unit);

// The width the goal takes within the range: the largest for the most power
// and the least loss (both improve with the width), the smallest for the
// narrowest guide; for the widest band the one that puts its upper edge at
// the request's, or the nearest the envelope allows.
double chosenWidth(const Problem& problem, const UnitFigures& unit, const WidthRange& range);

// The impedance of the request's definition at its frequency of the shape
// at width a, ohms; +infinity at or below the TE10 cutoff there.
double impedanceAt(const Problem& problem, const UnitFigures& unit, double width);

// The score of a design: lower is better; a tier before its value.
struct Score {
    int tier = 3;  // 0 meets every constraint, 1 the impedance but not the widths, 2 not the impedance, 3 not known
    double value = 0.0;
    bool operator<(const Score& other) const {
        return tier != other.tier ? tier < other.tier : value < other.value;
    }
};

// A shape at a width, scored.
struct Candidate {
    Shape shape;
    UnitFigures unit;
    double width = 0.0;  // m
    // log(lowest / highest width): at most 0 when the widths allow the shape;
    // NaN where not known.
    double slack = 0.0;
    Score score;
};

// The shape scored at the width its goal takes (the gap is the shape's own:
// for the goals that hold the impedance, the caller solved it).
Candidate scored(const Problem& problem, const Shape& shape, const UnitFigures& unit);

// The objective's value of a design that holds the band (lower is better):
// −log of the peak power at F1, log of the largest loss, log of the width.
double objectiveValue(const Problem& problem, const UnitFigures& unit, double width);

// The full wave's figures of the shape at width a in SI (cutoffs / a, peak power · a²).
AtlasSection atWidth(const UnitFigures& unit, double width);

// Peak power at frequency f (W) of the shape at width a, a TE mode's: P∞·√(1 − (fc/f)²).
double peakPowerAt(const UnitFigures& unit, double width, double frequency);

// The conductor loss at f (dB/m), empty without wall integrals.
std::optional<double> lossAt(const Problem& problem, const UnitFigures& unit, double width, double frequency);
// The largest over a band (Hz), sampled at bandLossSamples frequencies.
std::optional<double> largestLoss(const Problem& problem, const UnitFigures& unit, double width, double low,
                                  double high);

// Frequencies the loss is taken at over a band, evenly in the logarithm from
// edge to edge: a TE mode's conductor loss falls from its cutoff to one
// minimum and rises beyond it, so its largest over a band lies at an edge,
// but a rough wall's factor rises with frequency too; the samples between
// keep a bump inside the band from being missed.
inline constexpr int bandLossSamples = 9;

}  // namespace ridgecal::detail::band
