/*
 * Keeps the table of compared figures and the functions that read it. Each row pairs a closed-form
 * getter with a full-wave getter, a unit, a threshold kind and a single-ridge-only flag.
 * compareFigure turns one row into a signed percentage difference, measured against the full wave,
 * and says whether it passes the threshold picked from CheckOptions. closedFormOff runs every
 * applicable row with default options into a set of flags. warningOf turns an exceeding comparison
 * into one sentence, and warningOrder sets the order in which those sentences come.
 */
#include "api/compared_figures.h"

#include <cmath>
#include <stdexcept>

#include "fullwave/formatted.h"
#include "ridgecal/units.h"

namespace ridgecal::detail {
namespace {

using fullwave::formatted;

// Reads one impedance definition through a pointer to member, so a single helper serves every
// impedance row; it is empty when the section has no impedances.
std::optional<double> member(const std::optional<Impedances>& z, double Impedances::*which) {
    if (!z) return std::nullopt;
    return (*z).*which;
}

// A ratio has no unit words and falls through to three bare decimals, as does any value outside
// the enumeration.
std::string valueText(FigureUnit unit, double si) {
    switch (unit) {
        case FigureUnit::frequency: return gigahertz(si);
        case FigureUnit::impedance: return ohms(si);
        case FigureUnit::power: return kilowatts(si);
        case FigureUnit::share: return percentOf(si);
        case FigureUnit::loss: return decibelsPerMetre(si);
        case FigureUnit::ratio: break;
    }
    return fullwave::formatted("%.3f", si);
}

// "TE01-type", or with a tie "TE01-type and TE11-type (degenerate)".
std::string secondModeWords(const AtlasSection& s) {
    // When the full wave names no second mode, the label of ModeType::higher stands in its place.
    std::string words(label(s.secondMode.value_or(ModeType::higher)));
    if (s.secondTiedWith) words += " and " + std::string(label(*s.secondTiedWith)) + " (degenerate)";
    return words;
}

// "1.5424 to 10.7092 GHz".
std::string band(double low, double high) {
    // The unit is printed once, after the high end: 1.5424e9 and 10.7092e9 Hz give "1.5424 to
    // 10.7092 GHz".
    return formatted("%.4f", low / units::hertzPerGigahertz) + " to " + gigahertz(high);
}

// True when the full wave's second mode, or the mode tied with it, is TE20. The closed form's TE20
// band then names the same mode, and warningOf adds no band text.
bool endsAtTe20(const AtlasSection& s) {
    return s.secondMode == ModeType::te20 || s.secondTiedWith == ModeType::te20;
}

}  // namespace

// The flat-wall rows reuse the closed form's ridge-wall impedance but compare it with the full
// wave's flat-wall figure, and only they are single-ridge only. Peak power borrows the impedance
// threshold, while the ridge power share has none and so never exceeds.
const std::array<FigureRule, comparedFigureCount> figureRules{{
    {ComparedFigure::te10Cutoff, "te10_cutoff", "TE10 cutoff", "TE10 cutoff", FigureUnit::frequency, ThresholdKind::cutoff, false,
     "TE10", [](const ComparedSides& c) { return c.closedForm.te10.frequency; },
     [](const ComparedSides& c) { return c.fullWave.te10Cutoff; }},
    {ComparedFigure::secondCutoff, "second_cutoff", "second-mode cutoff", "second-mode cutoff", FigureUnit::frequency,
     ThresholdKind::secondMode, false, "the real second mode, whatever its type",
     [](const ComparedSides& c) { return c.closedForm.te20.frequency; },
     [](const ComparedSides& c) { return c.fullWave.secondCutoff; }},
    {ComparedFigure::powerVoltage, "z_pv", "Z(P,V)", "Z(P,V)", FigureUnit::impedance, ThresholdKind::impedance, false,
     "V across the gap, P through the section",
     [](const ComparedSides& c) { return member(c.closedForm.impedance, &Impedances::powerVoltage); },
     [](const ComparedSides& c) { return member(c.fullWave.impedance, &Impedances::powerVoltage); }},
    {ComparedFigure::voltageCurrent, "z_vi", "Z(V,I)", "Z(V,I) ridge wall", FigureUnit::impedance, ThresholdKind::impedance,
     false, "current on the ridge's broad wall",
     [](const ComparedSides& c) { return member(c.closedForm.impedance, &Impedances::voltageCurrent); },
     [](const ComparedSides& c) { return member(c.fullWave.impedance, &Impedances::voltageCurrent); }},
    {ComparedFigure::powerCurrent, "z_pi", "Z(P,I)", "Z(P,I) ridge wall", FigureUnit::impedance, ThresholdKind::impedance,
     false, "current on the ridge's broad wall",
     [](const ComparedSides& c) { return member(c.closedForm.impedance, &Impedances::powerCurrent); },
     [](const ComparedSides& c) { return member(c.fullWave.impedance, &Impedances::powerCurrent); }},
    {ComparedFigure::voltageCurrentFlatWall, "z_vi_flat_wall", "Z(V,I) flat wall", "Z(V,I) flat wall", FigureUnit::impedance,
     ThresholdKind::impedance, true, "current on the flat broad wall",
     [](const ComparedSides& c) { return member(c.closedForm.impedance, &Impedances::voltageCurrent); },
     [](const ComparedSides& c) { return c.fullWave.voltageCurrentFlatWall; }},
    {ComparedFigure::powerCurrentFlatWall, "z_pi_flat_wall", "Z(P,I) flat wall", "Z(P,I) flat wall", FigureUnit::impedance,
     ThresholdKind::impedance, true, "current on the flat broad wall",
     [](const ComparedSides& c) { return member(c.closedForm.impedance, &Impedances::powerCurrent); },
     [](const ComparedSides& c) { return c.fullWave.powerCurrentFlatWall; }},
    {ComparedFigure::peakPower, "peak_power", "peak power", "peak power", FigureUnit::power, ThresholdKind::impedance, false,
     "gap centre field at breakdown", [](const ComparedSides& c) { return c.closedForm.peakPower; },
     [](const ComparedSides& c) { return c.fullWave.peakPower; }},
    {ComparedFigure::ridgePowerShare, "ridge_power_share", "power under the ridge", "power under the ridge", FigureUnit::share,
     ThresholdKind::none, false,
     "the closed form counts the ridge step's fringing field with the ridge region",
     [](const ComparedSides& c) { return c.closedForm.ridgePowerShare; },
     [](const ComparedSides& c) { return c.fullWave.ridgePowerShare; }},
    {ComparedFigure::loss, "loss", "conductor loss", "conductor loss", FigureUnit::loss, ThresholdKind::loss, false,
     "the walls' currents in the TE10 field, to first order in their surface impedance",
     [](const ComparedSides& c) { return c.closedFormLoss; }, [](const ComparedSides& c) { return c.fullWaveLoss; }},
}};

// Built once during static initialisation from figureRules, which is defined just above. The
// second cutoff comes first and the other rows keep table order; with secondCutoff in the table
// once, n ends at comparedFigureCount.
const std::array<const FigureRule*, comparedFigureCount> warningOrder = [] {
    std::array<const FigureRule*, comparedFigureCount> order{};
    std::size_t n = 0;
    order[n++] = &ruleOf(ComparedFigure::secondCutoff);
    for (const FigureRule& rule : figureRules)
        if (rule.figure != ComparedFigure::secondCutoff) order[n++] = &rule;
    return order;
}();

const FigureRule& ruleOf(ComparedFigure figure) {
    for (const FigureRule& rule : figureRules)
        if (rule.figure == figure) return rule;
    // Reached only when the table lacks the figure, which would be a programming error rather than
    // bad input.
    throw std::logic_error("no rule for a compared figure");
}

std::string_view wordsOf(const FigureRule& rule, RidgeType ridges) {
    // A single-ridge guide takes the row's singleWords and every other guide takes words.
    return ridges == RidgeType::singleRidge ? rule.singleWords : rule.words;
}

std::optional<double> thresholdOf(const FigureRule& rule, const CheckOptions& options) {
    switch (rule.threshold) {
        case ThresholdKind::cutoff: return options.cutoffThreshold;
        case ThresholdKind::secondMode: return options.te20Threshold;
        case ThresholdKind::impedance: return options.impedanceThreshold;
        case ThresholdKind::loss: return options.lossThreshold;
        case ThresholdKind::none: break;
    }
    // ThresholdKind::none gives no threshold, so compareFigure can never set exceeds for that row.
    return std::nullopt;
}

bool appliesTo(const FigureRule& rule, RidgeType ridges) {
    return !rule.singleRidgeOnly || ridges == RidgeType::singleRidge;
}

// The difference is (closed − full) / full × 100, so closed 10.5 GHz against full 10.0 GHz gives
// +5.0 %, which exceeds a threshold of 2. When either side is empty or the full wave is zero,
// difference and exceeds keep their defaults.
Compared compareFigure(const FigureRule& rule, const ComparedSides& sides, const CheckOptions& options) {
    Compared c;
    c.closedForm = rule.closedForm(sides);
    c.fullWave = rule.fullWave(sides);
    c.threshold = thresholdOf(rule, options);
    if (c.closedForm && c.fullWave && *c.fullWave != 0.0) {
        c.difference = (*c.closedForm - *c.fullWave) / *c.fullWave * 100.0;
        c.exceeds = c.threshold && std::fabs(*c.difference) > *c.threshold;
    }
    return c;
}

// Dereferences difference, threshold and both values without checking them, so it needs a
// comparison whose exceeds is true, since compareFigure sets that only when all four hold.
std::string warningOf(const FigureRule& rule, const Compared& c, const ComparedSides& sides) {
    const CrossSection& x = sides.closedForm;
    const AtlasSection& s = sides.fullWave;
    const std::string how = formatted("%.2f %%", std::fabs(*c.difference)) + (*c.difference > 0 ? " above" : " below");
    const std::string threshold = " (threshold " + formatted("%g %%", *c.threshold) + ")";
    if (rule.figure != ComparedFigure::secondCutoff) {
        return std::string(wordsOf(rule, x.guide.ridges)) + ": the closed form's " + valueText(rule.unit, *c.closedForm) +
               " is " + how + " the full-wave " + valueText(rule.unit, *c.fullWave) + threshold;
    }
    std::string text = "second-mode cutoff: the closed form's TE20 at " + gigahertz(*c.closedForm) + " is " + how +
                       " the full-wave " + secondModeWords(s) + " at " + gigahertz(*c.fullWave) + threshold;
    // The band sentence is added only when the full wave's second mode is not TE20, its TE10
    // cutoff is known and the second cutoff lies above it.
    if (endsAtTe20(s) || !s.te10Cutoff || !(*c.fullWave > *s.te10Cutoff)) return text;
    // For example, 10.7092 / 1.5424 GHz gives a ratio of 6.943.
    text += ": the single-mode band is " + band(*s.te10Cutoff, *c.fullWave) + ", ratio " +
            formatted("%.3f", *c.fullWave / *s.te10Cutoff);
    // Compares the widths of the two single-mode bands. A model band 4 GHz wide against a real one
    // 3 GHz wide gives |1 − 0.75| = 25 %, reported as narrower.
    if (x.te10.frequency && *c.closedForm > *x.te10.frequency) {
        const double model = *c.closedForm - *x.te10.frequency;
        const double real = *c.fullWave - *s.te10Cutoff;
        text += ", not " + band(*x.te10.frequency, *c.closedForm) + " (" +
                formatted("%.0f %%", std::fabs(1.0 - real / model) * 100.0) + (real < model ? " narrower)" : " wider)");
    }
    return text;
}

ClosedFormOff closedFormOff(const ComparedSides& sides) {
    ClosedFormOff off;
    const RidgeType ridges = sides.closedForm.guide.ridges;
    off.singleRidge = ridges == RidgeType::singleRidge;
    // Default options rather than the caller's, so the flags always mark the same thresholds
    // whatever a check later asks for.
    const CheckOptions defaults;
    for (const FigureRule& rule : figureRules)
        if (appliesTo(rule, ridges) && compareFigure(rule, sides, defaults).exceeds) off.set(rule.figure);
    return off;
}

std::string gigahertz(double hz) { return formatted("%.4f GHz", hz / units::hertzPerGigahertz); }
std::string ohms(double ohm) { return formatted("%.3f ohm", ohm); }
std::string kilowatts(double watts) { return formatted("%.1f kW", watts / units::wattsPerKilowatt); }
std::string percentOf(double share) { return formatted("%.2f %%", share * 100.0); }
std::string decibelsPerMetre(double loss) {
    // The dB/m figure times metres per foot gives dB per foot, and both are printed side by side.
    return formatted("%.4f dB/m", loss) + formatted(" (%.4f dB/ft)", loss * units::metresPerFoot);
}

}  // namespace ridgecal::detail
