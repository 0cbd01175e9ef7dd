// The closed form against the full wave, one rule per figure: its words,
// its unit, its threshold, and where each side reads it. The `closed form
// off` flags, the warnings of every front end and the check's rows are all
// made from this table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"
#include "ridgecal/check.h"

namespace ridgecal::detail {

// What a figure's threshold is: one of the check's options, or none (a
// difference of definition, shown as a note and never a warning).
enum class ThresholdKind { cutoff, secondMode, impedance, loss, none };

// What a comparison reads: the two sections, and at a frequency the two
// losses (dB/m); a loss empty where there is none (no frequency, below
// cutoff, no wall integrals), and then it is not compared.
struct ComparedSides {
    const CrossSection& closedForm;
    const AtlasSection& fullWave;
    std::optional<double> closedFormLoss;
    std::optional<double> fullWaveLoss;
};

struct FigureRule {
    ComparedFigure figure;
    std::string_view key;          // a program's name for it: "z_vi_flat_wall" (names.h)
    std::string_view words;        // in warnings and flags: "Z(V,I)"
    std::string_view singleWords;  // likewise for a single ridge: "Z(V,I) ridge wall"
    FigureUnit unit;  // ridgecal/check.h
    ThresholdKind threshold;
    bool singleRidgeOnly;          // a single ridge's flat-wall figures
    std::string_view against;      // the check's note: what the full-wave figure is
    std::optional<double> (*closedForm)(const ComparedSides&);
    std::optional<double> (*fullWave)(const ComparedSides&);
};

extern const std::array<FigureRule, comparedFigureCount> figureRules;

// The rules in the order of their warnings: the second mode's first (where
// the single-mode band ends decides whether the guide can be used at all),
// then the table's order.
extern const std::array<const FigureRule*, comparedFigureCount> warningOrder;

const FigureRule& ruleOf(ComparedFigure figure);

// The figure's words for the guide's ridge type.
std::string_view wordsOf(const FigureRule& rule, RidgeType ridges);

// The threshold (percent) a rule takes from the check's options; empty for none.
std::optional<double> thresholdOf(const FigureRule& rule, const CheckOptions& options);

// Whether a rule applies to the ridge type.
bool appliesTo(const FigureRule& rule, RidgeType ridges);

// One figure compared: both sides as known, the difference in percent of the
// full wave's, and whether it passes the threshold.
struct Compared {
    std::optional<double> closedForm;
    std::optional<double> fullWave;
    std::optional<double> difference;  // percent
    std::optional<double> threshold;   // percent
    bool exceeds = false;
};
Compared compareFigure(const FigureRule& rule, const ComparedSides& sides, const CheckOptions& options);

// The sentence of a figure that exceeds its threshold: "Z(P,V): the closed
// form's 50.000 ohm is 3.50 % above the full-wave 48.309 ohm (threshold 3 %)";
// for the second mode it names both modes, and where the full wave's is not
// TE20-type the real band: "second-mode cutoff: the closed form's TE20 at
// 10.9000 GHz is 62.03 % above the full-wave TE01-type at 6.7270 GHz
// (threshold 1 %): the single-mode band is 3.2000 to 6.7270 GHz, ratio 2.102,
// not 3.2000 to 10.9000 GHz (51 % narrower)".
std::string warningOf(const FigureRule& rule, const Compared& c, const ComparedSides& sides);

// Every figure of the closed form that exceeds its threshold against these
// full-wave figures, with the default thresholds.
ClosedFormOff closedFormOff(const ComparedSides& sides);

// Figures as the warnings give them: "15.8821 GHz", "50.000 ohm", "71.4 kW", "59.35 %".
std::string gigahertz(double hz);
std::string ohms(double ohm);
std::string kilowatts(double watts);
std::string percentOf(double share);
std::string decibelsPerMetre(double loss);  // "0.3554 dB/m (0.1083 dB/ft)"

}  // namespace ridgecal::detail
